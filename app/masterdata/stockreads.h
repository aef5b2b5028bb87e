#pragma once
// Stock of one product or one category, read from the ledger xpmxk through its covering index
// (product, warehouse, quantities, name). The grouped stock views total the whole ledger before
// they filter, so they serve whole lists only; these reads give the same figures as the views.
#include <QString>
#include <vector>

#include "platform/db/database.h"

namespace masterdata {

// One warehouse's stock of a product, as the stock view xpzk gives it.
struct WarehouseStock {
  QString warehouse;    // cwhcode
  QString name;         // cinvname (the greatest of the ledger rows)
  double quantity = 0;  // sum of sl minus sum of sl1
};

// The product's stock in every warehouse that has ledger rows of it, by warehouse code: the
// rows of xpzk for the code. Codes compare without regard to ASCII case, as in the views.
std::vector<WarehouseStock> stockByWarehouse(kv::db::Database& db, const QString& productCode);

// Whether the stock view vvxpzk lists the category: a product of it (existing, with the
// category existing) has ledger rows, whatever its stock.
bool categoryInStock(kv::db::Database& db, const QString& categoryCode);

}  // namespace masterdata
