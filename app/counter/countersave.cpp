/*
 * Stores the slip on the counter as a sale. SavePosSlip runs the checks, gathers the trimmed and
 * rounded values in one SlipRows, and passes that to the row writers inside a single transaction,
 * so the rows of a sale agree on number, date and customer. The writers open no transaction
 * themselves and report trouble by throwing, which SavePosSlip turns into a Failed result. The
 * slip is marked saved after the commit and not before.
 */
#include "app/counter/countersave.h"

#include <exception>
#include <stdexcept>

#include "app/documents/documentnumber.h"
#include "platform/db/transaction.h"
#include "platform/text/titles.h"
#include "platform/text/vb.h"

namespace counter {

using kv::db::Value;
using kv::text::IsNumeric;
using kv::text::kSystemTitle;
using kv::text::RoundCents;
using kv::text::Trim;
using kv::text::Val;

namespace {

const QString kMemo = QStringLiteral("销售");
const QString kVouchType = QStringLiteral("03");

// Quantity text that is not a number throws from slipNumber here; it does not count as a line to
// skip.
bool lineIsWritten(const CounterLine& l) {
  return !Trim(l.quantity).isEmpty() && slipNumber(l.quantity) != 0;
}

// With the extra blank, the code stored for a new credit customer is one character longer than the
// code in the slip's own header row, which gets v.customerCode without it.
void writeCustomer(kv::db::Database& db, const SlipRows& v, SaleKind kind) {
  const QString blank = kind == SaleKind::Credit ? QStringLiteral(" ") : QString();
  db.execute(QStringLiteral("INSERT INTO kf (kfbm, kfname, tel, aderr) VALUES (?, ?, ?, ?)"),
             {v.telephone + blank, v.customerName + blank, v.telephone + blank, v.address + u' '});
}

SaveResult refusedWith(Refusal r) {
  SaveResult out;
  out.outcome = SaveResult::Outcome::Refused;
  out.refusal = std::move(r);
  return out;
}

}  // namespace

// The test comes before Val so that text which is no number ends the save, and is not stored as
// whatever Val makes of it. " 12.50 " is trimmed and gives 12.5.
double slipNumber(const QString& text) {
  const QString t = Trim(text);
  if (t.isEmpty()) return 0;
  if (!IsNumeric(t)) throw std::runtime_error("not a number: " + t.toStdString());
  return Val(t);
}

void writeSlipHeader(kv::db::Database& db, const SlipRows& v, const QTime& now) {
  db.execute(QStringLiteral("INSERT INTO xsdk (xsdh, ddate, kfbm, kfname, makeer, ja1, ja2, ja3, "
                            "xsname, ttime, tel1, kfderr) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {v.number, v.date, v.customerCode, v.customerName,
              Trim(v.cashier) + QStringLiteral("  "), v.total, v.cash, v.outstanding, kMemo,
              now.toString(QStringLiteral("HH:mm:ss")), v.telephone + u' ', v.address + u' '});
}

void writeSlipReceivable(kv::db::Database& db, const SlipRows& v) {
  db.execute(QStringLiteral("INSERT INTO ap_bill (cvouchid, cvouchtype, ddate, cdwcode, cdwname, "
                            "cmemo, imoney, irmoney, cflag, tel1) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {v.number, kVouchType, v.date, v.customerCode + u' ', v.customerName, kMemo, v.total,
              v.stillOpen, QStringLiteral("AR"), v.telephone + QStringLiteral("  ")});
  // ismoney is the part already paid: a total of 100.00 with 30.00 outstanding writes 70.00.
  // RoundCents removes the binary remainder the subtraction can leave.
  db.execute(QStringLiteral("INSERT INTO ap_billmx (cvouchid, cvouchtype, ddate, cdwcode, "
                            "cdwname, cmemo, imoney, ismoney, cvouch) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {v.number, kVouchType, v.date, v.customerCode + u' ', v.customerName, kMemo, v.total,
              RoundCents(v.total - v.outstanding), v.number + QStringLiteral("  ")});
}

void writeSlipLines(kv::db::Database& db, const SlipRows& v,
                    const std::vector<CounterLine>& lines) {
  const QString insertLine = QStringLiteral(
      "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, sl, dj, dw, ja, whcode, whname, jj, flag, gk, "
      "sz, sl1, dj1, d1, d2, d3, d4) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
      "?)");
  const QString insertLedger = QStringLiteral(
      "INSERT INTO xpmxk (dh, ddate, lp, cwhcode, cinvcode, cinvname, sl1, dj1, dj2, memo) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  // A bad number in a later line throws after earlier lines have been inserted, so this must run
  // inside the caller's transaction.
  for (const CounterLine& l : lines) {
    if (!lineIsWritten(l)) continue;
    const QString code = Trim(l.code);
    const QString warehouse = Trim(l.warehouseCode);
    const double cost = slipNumber(l.cost);
    // The slip row and the ledger row take the same base quantity and base price, computed once,
    // so the two tables cannot differ for a line.
    const double baseQuantity = l.baseQuantity();
    const double basePrice = l.basePrice();
    db.execute(insertLine,
               {v.number, code, l.name, slipNumber(l.quantity), slipNumber(l.price), l.unit,
                slipNumber(l.amount), warehouse, l.warehouseName, cost, slipNumber(l.flag),
                slipNumber(l.unitsPerPackage), slipNumber(l.byPackage), baseQuantity, basePrice,
                slipNumber(l.discount), slipNumber(l.invoicedPrice), slipNumber(l.invoicedAmount),
                slipNumber(l.listPrice)});
    db.execute(insertLedger, {v.number, v.date, salesSlipKind().movement, warehouse, code, l.name,
                              baseQuantity, basePrice, cost, kMemo});
  }
}

// likeEscape keeps a % or _ in the name from acting as a wildcard. With "ABC Trading" stored,
// typing "ABC" finds it and is not new, while "ABC Trading Ltd" is new.
bool isNewCustomer(kv::db::Database& db, const QString& customerName) {
  const QString name = Trim(customerName);
  if (name.isEmpty() || name == kWalkInName) return false;
  return db
      .scalar(QStringLiteral("SELECT 1 FROM kf WHERE kfname LIKE ? ESCAPE '\\' LIMIT 1"),
              {u'%' + kv::db::likeEscape(name) + u'%'})
      .isNull();
}

SaveResult SavePosSlip(kv::db::Database& db, CounterSlip& slip,
                       const std::function<bool()>& askCredit, const QTime& now) {
  if (!slip.editable()) return {};
  // The payment check below reads header.total, so the totals are brought up to date first.
  slip.RecalcPosTotals();
  if (slip.lineCount() == 0)
    return refusedWith({kNothingEntered, kSystemTitle, SlipBox::None, false});

  SlipHeader& h = slip.header;
  const PaymentOutcome payment = outstandingOf(h.total, h.cash, h.card, h.voucher);
  if (payment.refusal) return refusedWith(*payment.refusal);
  h.outstanding = payment.outstanding;

  SaveResult result;
  try {
    // The credit question is asked before the transaction opens, so no database lock is held while
    // the user makes up their mind. It stands inside the try so that an exception from it also
    // ends as Failed.
    const SaleDecision decision = decideSale(payment, h.customerCode, h.customerName, askCredit);
    if (decision.refusal) {
      if (decision.refusal->clearCustomerCode) h.customerCode.clear();
      return refusedWith(*decision.refusal);
    }
    const SaleKind kind = *decision.kind;

    SlipRows v;
    v.date = h.date;
    v.cashier = h.cashier;
    v.customerName = Trim(h.customerName);
    v.telephone = Trim(h.telephone);
    v.address = Trim(h.address);
    v.total = RoundCents(slipNumber(h.total));
    v.cash = RoundCents(slipNumber(h.cash));
    v.outstanding = RoundCents(slipNumber(h.outstanding));
    // A fresh sale has no later receipts, so all that is outstanding is still open.
    v.stillOpen = v.outstanding;

    // Whether the customer is new is read inside the transaction: another till may have
    // added the same name a moment ago.
    kv::db::Transaction tx(db);
    const bool newCustomer = isNewCustomer(db, h.customerName);
    // A name already stored keeps the code from the customer box; the lookup does not fetch the
    // stored customer's code.
    v.customerCode = newCustomer ? v.telephone : Trim(h.customerCode);
    v.number = documents::takeNumber(db, salesSlipKind());
    if (kind == SaleKind::Cash) {
      if (newCustomer) writeCustomer(db, v, kind);
      writeSlipHeader(db, v, now);
      writeSlipLines(db, v, slip.posLines());
    } else {
      writeSlipHeader(db, v, now);
      writeSlipReceivable(db, v);
      writeSlipLines(db, v, slip.posLines());
      if (newCustomer) writeCustomer(db, v, kind);
    }
    tx.commit();

    // The slip is changed after the commit, so a failing statement or commit leaves it editable
    // under its provisional number.
    if (newCustomer) h.customerCode = v.customerCode;
    slip.markSaved(v.number);
    result.outcome = SaveResult::Outcome::Saved;
    result.number = v.number;
    result.kind = kind;
    result.newCustomer = newCustomer;
    return result;
  } catch (const std::exception& e) {
    // tx was destroyed when the exception left the try block, so the transaction has ended before
    // this result is built.
    result.outcome = SaveResult::Outcome::Failed;
    result.refusal = Refusal{kSaveFailed, kSystemTitle, SlipBox::None, false};
    result.detail = QString::fromUtf8(e.what());
    return result;
  }
}

}  // namespace counter
