#pragma once
// The short lists of master data that document windows offer in their list boxes: warehouses,
// suppliers, customers and sales methods, each read whole, in the order the table returns them,
// with the values' outer blanks removed.
#include <QStringList>
#include <vector>

#include "app/masterdata/categorytree.h"
#include "platform/db/database.h"

namespace masterdata {

std::vector<CodeRow> warehouseList(kv::db::Database& db);    // cwhcode, cwhname
std::vector<CodeRow> supplierList(kv::db::Database& db);     // cvencode, cvenname
QStringList salesMethodNames(kv::db::Database& db);          // xsname
std::vector<CodeRow> customerList(kv::db::Database& db);     // kfbm, kfname
std::vector<CodeRow> salesMethodList(kv::db::Database& db);  // xsbm, xsname

}  // namespace masterdata
