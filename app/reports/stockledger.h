#pragma once
// The stock ledger of one product (商品库存明细表): every movement of the product in one
// warehouse or in all of them, by date and document number, with the running balance. Over
// all warehouses the transfers are left out, since each one's two rows cancel.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/database.h"

namespace reports {

struct StockLedger {
  // 日期, 摘要, [仓库,] 单号, 进货数量, 单价, 销货数量, 销货价格, 结存数.
  QStringList captions;
  // The rows as shown: the movement's name for its code, quantities and prices with two
  // decimals (empty for 0), the balance after the row with two decimals.
  std::vector<QStringList> rows;
  int numberColumn = 0;  // the column of 单号
};

// The movements of the product; warehouse: one warehouse's code, nullopt for all of them.
// Each row's net quantity (in less out) is rounded to cents before it joins the balance.
StockLedger readStockLedger(kv::db::Database& db, const QString& product,
                            const std::optional<QString>& warehouse);

// The name of a movement code ("01" 进货 ... "05" 内部调拔); any other code as it is.
QString movementName(const QString& code);

}  // namespace reports
