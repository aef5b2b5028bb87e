#include "app/countervariants/slipresave.h"

#include <exception>

#include "platform/db/recordset.h"
#include "platform/db/transaction.h"
#include "platform/text/titles.h"
#include "platform/text/vb.h"

namespace countervariants {

using counter::Refusal;
using counter::SaleKind;
using counter::SaveResult;
using counter::SlipBox;
using kv::text::kSystemTitle;
using kv::text::RoundCents;
using kv::text::ToCents;
using kv::text::Trim;

namespace {

SaveResult refusedWith(Refusal r) {
  SaveResult out;
  out.outcome = SaveResult::Outcome::Refused;
  out.refusal = std::move(r);
  return out;
}

void deleteSlipRows(kv::db::Database& db, const QString& number) {
  db.execute(QStringLiteral("DELETE FROM xsdk WHERE xsdh = ?"), {number});
  db.execute(QStringLiteral("DELETE FROM xsdk1 WHERE xsdh = ?"), {number});
  db.execute(QStringLiteral("DELETE FROM ap_bill WHERE cvouchid = ?"), {number});
  db.execute(QStringLiteral("DELETE FROM ap_billmx WHERE cvouchid = ?"), {number});
  db.execute(QStringLiteral("DELETE FROM xpmxk WHERE lp = '02' AND dh = ?"), {number});
}

// What is still open on the slip once the receipts booked against it are taken off it, or
// the refusal when they do not fit the slip as it would be saved: a slip with receipts stays a
// credit slip, and they may not run past what it now asks.
struct OpenAmount {
  std::optional<Refusal> refusal;
  double stillOpen = 0;
};
OpenAmount openAmount(SaleKind kind, double outstanding, const SlipReceipts& receipts) {
  OpenAmount out;
  if (receipts.any && kind == SaleKind::Cash) {
    out.refusal = Refusal{kReceiptsKeepCredit, kSystemTitle, SlipBox::Cash, false};
    return out;
  }
  const qint64 openCents = ToCents(outstanding) - ToCents(receipts.amount);
  if (openCents != 0 && (openCents > 0) != (ToCents(outstanding) > 0)) {
    out.refusal = Refusal{kReceivedTooMuch, kSystemTitle, SlipBox::Cash, false};
    return out;
  }
  out.stillOpen = static_cast<double>(openCents) / 100.0;
  return out;
}

}  // namespace

SlipReceipts receiptsOf(kv::db::Database& db, const QString& number) {
  kv::db::Recordset rs =
      db.openRecordset(QStringLiteral("SELECT count(*), coalesce(sum(ismoney), 0) FROM ap_billmx "
                                      "WHERE cvouchtype = '04' AND trim(cvouch) = ?"),
                       {Trim(number)});
  SlipReceipts r;
  r.any = rs.number(0) > 0;
  r.amount = RoundCents(rs.number(1));
  return r;
}

SaveResult resaveSlip(kv::db::Database& db, counter::CounterSlip& slip, const QString& number,
                      const std::function<bool()>& askCredit, const QTime& now) {
  const QString slipNumber = Trim(number);
  if (!slip.editable() || slipNumber.isEmpty()) return {};
  if (slip.lineCount() == 0)
    return refusedWith({counter::kNothingEntered, kSystemTitle, SlipBox::ProductCode, false});
  slip.RecalcPosTotals();

  counter::SlipHeader& h = slip.header;
  const counter::PaymentOutcome payment =
      counter::outstandingOf(h.total, h.cash, h.card, h.voucher);
  if (payment.refusal) return refusedWith(*payment.refusal);
  h.outstanding = payment.outstanding;

  SaveResult result;
  try {
    // A save the receipts refuse is refused before the credit question is asked: the kind
    // the payment leads to is known, the answer can only refuse it otherwise. The receipts read
    // inside the transaction decide.
    const double outstanding = RoundCents(counter::slipNumber(h.outstanding));
    const SaleKind expected = payment.needsCreditAnswer() ? SaleKind::Credit : SaleKind::Cash;
    if (const OpenAmount early = openAmount(expected, outstanding, receiptsOf(db, slipNumber));
        early.refusal)
      return refusedWith(*early.refusal);

    const counter::SaleDecision decision =
        counter::decideSale(payment, h.customerCode, h.customerName, askCredit);
    if (decision.refusal) {
      if (decision.refusal->clearCustomerCode) h.customerCode.clear();
      return refusedWith(*decision.refusal);
    }
    const SaleKind kind = *decision.kind;

    counter::SlipRows v;
    v.number = slipNumber;
    v.date = h.date;
    v.cashier = h.cashier;
    v.customerCode = Trim(h.customerCode);
    v.customerName = Trim(h.customerName);
    v.telephone = Trim(h.telephone);
    v.address = Trim(h.address);
    v.total = RoundCents(counter::slipNumber(h.total));
    v.cash = RoundCents(counter::slipNumber(h.cash));
    v.outstanding = outstanding;

    kv::db::Transaction tx(db);
    // Receipts another till books meanwhile wait for this transaction or are counted here.
    const OpenAmount open = openAmount(kind, v.outstanding, receiptsOf(db, slipNumber));
    if (open.refusal) return refusedWith(*open.refusal);
    v.stillOpen = open.stillOpen;
    deleteSlipRows(db, slipNumber);
    counter::writeSlipHeader(db, v, now);
    if (kind == SaleKind::Credit) counter::writeSlipReceivable(db, v);
    counter::writeSlipLines(db, v, slip.posLines());
    tx.commit();

    slip.markSaved(slipNumber);
    result.outcome = SaveResult::Outcome::Saved;
    result.number = slipNumber;
    result.kind = kind;
    return result;
  } catch (const std::exception& e) {
    result.outcome = SaveResult::Outcome::Failed;
    result.refusal = Refusal{counter::kSaveFailed, kSystemTitle, SlipBox::None, false};
    result.detail = QString::fromUtf8(e.what());
    return result;
  }
}

}  // namespace countervariants
