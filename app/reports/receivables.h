#pragma once
// Customer receivables: the credit sales with an amount still open (table ap_bill) and the
// receipts posted against them, each logged in ap_billmx.
#include <QDate>
#include <QString>
#include <optional>

#include "app/reports/openamounts.h"

namespace reports {

struct ReceivableFilter {
  // One customer's sales: the name as typed, its * and ? standing for any text and any one
  // character; nullopt lists every customer.
  std::optional<QString> customer;
  std::optional<QDate> from, to;  // sale dates, both bounds included
};

// The sales whose open amount is not zero: for one customer by number, for all by customer
// and number.
OpenAmountList listReceivables(kv::db::Database& db, const ReceivableFilter& filter);

// Posts a receipt of amount cents against the listed sale, dated workdate: the sale's open
// amount goes down by it and one log row records it under the sale's customer, both in one
// transaction. Any amount is taken (zero, negative, more than is open). False, with nothing
// written, when no sale has the row's number any more; a database error is thrown, nothing
// written.
bool postReceipt(kv::db::Database& db, const OpenAmount& sale, qint64 amount,
                 const QDate& workdate);

// The listed row once the receipt is posted: received so far grows by the amount, open is
// what the sale's total leaves.
OpenAmount afterReceipt(OpenAmount sale, qint64 amount);

}  // namespace reports
