/*
 * Reads one product's movements and turns them into display rows with a running balance.
 * readStockLedger picks one of two statements by whether a warehouse is given, and counts the
 * figure columns from the end so that one loop serves both.
 */
#include "app/reports/stockledger.h"

#include "platform/db/fixedsql.h"
#include "platform/db/query.h"
#include "platform/text/vb.h"

namespace reports {

namespace {

const kv::db::FixedSql kAllWarehouses =
    "SELECT ddate AS 日期, lp AS 摘要, cwhcode AS 仓库, dh AS 单号, sl AS 进货数量, dj AS 单价, "
    "sl1 AS 销货数量, dj1 AS 销货价格 FROM xpmxk WHERE cinvcode = ? AND lp <> '05' "
    "ORDER BY ddate, dh";
// Transfers stay in here: one warehouse has only its own side of them, and its balance needs it.
const kv::db::FixedSql kOneWarehouse =
    "SELECT ddate AS 日期, lp AS 摘要, dh AS 单号, sl AS 进货数量, dj AS 单价, "
    "sl1 AS 销货数量, dj1 AS 销货价格 FROM xpmxk WHERE cinvcode = ? AND cwhcode = ? "
    "ORDER BY ddate, dh";

// A quantity or price cell: empty for 0.
QString figure(double v) { return v == 0 ? QString() : kv::text::Format2(v); }

}  // namespace

QString movementName(const QString& code) {
  static const char* const kNames[][2] = {
      {"01", "进货"}, {"02", "销售"}, {"03", "期初库存"}, {"04", "盘点增减"}, {"05", "内部调拔"}};
  for (const auto& n : kNames)
    if (code == QLatin1String(n[0])) return QString::fromUtf8(n[1]);
  return code;
}

StockLedger readStockLedger(kv::db::Database& db, const QString& product,
                            const std::optional<QString>& warehouse) {
  kv::db::Query q(db, (warehouse ? kOneWarehouse : kAllWarehouses).text(),
                  warehouse ? kv::db::Params{product, *warehouse} : kv::db::Params{product});
  StockLedger out;
  const int fields = q.fieldCount();
  for (int c = 0; c < fields; ++c) out.captions << q.fieldName(c);
  out.captions << QStringLiteral("结存数");
  // Over all warehouses there are 8 fields, so the document number is column 3 and the figures
  // start at 4; for one warehouse there are 7, giving 2 and 3.
  out.numberColumn = fields - 5;
  const int in = fields - 4;  // 进货数量, then 单价, 销货数量, 销货价格
  qint64 balance = 0;         // cents: each row's net quantity is rounded before it is added
  while (q.next()) {
    QStringList row;
    row.reserve(fields + 1);
    row << q.text(0) << movementName(q.text(1));
    for (int c = 2; c < in; ++c) row << q.text(c);
    for (int c = in; c < fields; ++c) row << figure(q.number(c));
    // 5 in and 2.5 out add 250; whole cents keep binary fractions from piling up over many rows.
    balance += kv::text::ToCents(q.number(in) - q.number(in + 2));
    row << kv::text::Format2(static_cast<double>(balance) / 100.0);
    out.rows.push_back(std::move(row));
  }
  return out;
}

}  // namespace reports
