#pragma once
// What the customer sales statistics read: the quantity and amount of the sales lines under
// the filter, per customer, sales method and product, by customer (in the shop's name order)
// and product code.
#include "platform/db/conditions.h"
#include "platform/db/recordset.h"

namespace reports {

// The rows, read in parts: each customer's rows are one short ordered read, so that the first
// customers' rows come at once and no read sorts the whole period; firstRows are read now,
// the others as the grid asks (Recordset::fetch). Every read sees the database as one moment.
kv::db::Recordset openCustomerStatistics(kv::db::Database& db, const kv::db::Conditions& filter,
                                         int firstRows);

}  // namespace reports
