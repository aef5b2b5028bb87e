/*
 * Works out what a slip still owes and decides whether it may be saved as cash or credit.
 * outstandingOf turns the box texts into a PaymentOutcome, which decideSale needs as its input and
 * whose refusal it passes on unchanged. partUnpaid stands apart and compares only total and cash.
 */
#include "app/counter/counterpayment.h"

#include <cmath>

#include "app/counter/counterslip.h"
#include "platform/text/titles.h"
#include "platform/text/vb.h"

namespace counter {

using kv::text::IsNumeric;
using kv::text::kSystemTitle;
using kv::text::Trim;
using kv::text::Val;

PaymentOutcome outstandingOf(const QString& total, const QString& cash, const QString& card,
                             const QString& voucher) {
  PaymentOutcome out;
  for (const QString* box : {&total, &cash, &card, &voucher}) {
    const QString t = Trim(*box);
    if (!t.isEmpty() && !IsNumeric(t)) {
      out.status = PaymentOutcome::Status::Refused;
      out.refusal = Refusal{QStringLiteral("发现错误!"), kSystemTitle, SlipBox::Cash, false};
      return out;
    }
  }
  // Whole cents keep binary residue out of the subtraction: 100.10 less 100 leaves exactly 10
  // cents.
  const qint64 totalCents = kv::text::ToCents(Val(total));
  const qint64 owedCents = totalCents - kv::text::ToCents(Val(cash)) -
                           kv::text::ToCents(Val(card)) - kv::text::ToCents(Val(voucher));
  const double outstanding = static_cast<double>(owedCents) / 100.0;
  out.outstanding = kv::text::Format2(outstanding);
  // For a return of -50.00 with no cash entered, outstanding is -50.00 but owed is 50, so the
  // credit question is still asked.
  out.owed = totalCents > 0 ? outstanding : -outstanding;
  return out;
}

bool partUnpaid(const QString& total, const QString& cash) {
  return std::fabs(Val(total)) > std::fabs(Val(cash));
}

SaleDecision decideSale(const PaymentOutcome& payment, const QString& customerCode,
                        const QString& customerName, const std::function<bool()>& askCredit) {
  SaleDecision d;
  if (payment.refusal) {
    d.refusal = payment.refusal;
    return d;
  }
  if (!payment.needsCreditAnswer()) {
    d.kind = SaleKind::Cash;
    return d;
  }
  d.asked = true;
  // A missing callback counts as the answer No.
  if (!askCredit || !askCredit()) {
    d.refusal = Refusal{QStringLiteral("请收款后再保存！"), kSystemTitle, SlipBox::Cash, false};
    return d;
  }
  const QString code = Trim(customerCode);
  const QString name = Trim(customerName);
  if (code == kWalkInCode || name == kWalkInName || name.isEmpty()) {
    d.refusal =
        Refusal{QStringLiteral("必须录入客户名称"), kSystemTitle, SlipBox::CustomerName, true};
    return d;
  }
  d.kind = SaleKind::Credit;
  return d;
}

}  // namespace counter
