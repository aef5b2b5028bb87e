#pragma once
// Supplier payables: the purchase receipts with an amount still payable (jhdk's ja1 total,
// ja2 paid, ja3 open) and the payments posted against them.
#include <QString>
#include <optional>

#include "app/reports/openamounts.h"

namespace reports {

// The receipts whose payable amount is not zero: of the supplier of exactly that name, by
// number, or of every supplier (nullopt) by supplier and number.
OpenAmountList listPayables(kv::db::Database& db, const std::optional<QString>& supplier);

// Posts a payment of amount cents against the listed receipt: paid goes up and open goes down
// by it, in one transaction. Any amount is taken (zero, negative, more than is open). False,
// with nothing written, when no receipt has the row's number any more; a database error is
// thrown, nothing written.
bool postPayment(kv::db::Database& db, const OpenAmount& receipt, qint64 amount);

}  // namespace reports
