#pragma once
// The stock on hand per category, product, unit and price (库存查询), summed over one warehouse
// or over all of them, with the stock value. The ledger is totalled per product through its
// covering index; a category, product-code, brand or warehouse filter is applied while the
// ledger is read, so the grouped stock views are never totalled whole first. A product name is
// matched, as in the stock views, against the name of the product's ledger rows in each
// warehouse.
// Products without a category are listed under an empty category name, unless a category is
// asked for.
#include <QString>
#include <optional>

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace reports {

// The product conditions of a query, each as the user gave it (outer blanks removed); an
// empty one adds nothing. Typed * and ? are wildcards, % and _ match themselves.
struct StockFilter {
  // The chosen category's code as stored: it and every category whose code begins with it.
  std::optional<QString> category;
  QString codePrefix;  // the first characters of the product code
  QString name;        // the product name as a whole (no wildcard is added)
  QString brand;       // the brand name as a whole
};

enum class StockUnit { Base, Package };

// The stock list: 分类, 商品编码, 商品名称, 单位, 单价, 库存量, 库存额, by category name
// then product code. warehouse: a warehouse code, or empty for all warehouses. In package
// units the unit, price and quantity are those of the package.
kv::db::Recordset openStockList(kv::db::Database& db, const StockFilter& filter,
                                const QString& warehouse, StockUnit unit);

}  // namespace reports
