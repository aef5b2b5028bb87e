// The stock ledger of one product on the movements the documents wrote: every kind of
// movement with its running balance, in one warehouse or over all of them.
#include "app/reports/stockledger.h"

#include <gtest/gtest.h>

#include "tests/app/reports/stockfixture.h"

namespace {

class StockLedgerTest : public reports::test::StockShopTest {
 protected:
  QStringList shown(const QString& product, const std::optional<QString>& warehouse) {
    const reports::StockLedger l = reports::readStockLedger(db(), product, warehouse);
    QStringList out{l.captions.join('|')};
    for (const QStringList& row : l.rows) out << row.join('|');
    return out;
  }
};

TEST_F(StockLedgerTest, EveryMovementWithTheRunningBalance) {
  const struct {
    const char* warehouse;  // "" for all
    QStringList rows;
  } cases[] = {
      // Over all warehouses the transfer's two rows are left out; the return raises the stock.
      {"",
       {"日期|摘要|仓库|单号|进货数量|单价|销货数量|销货价格|结存数",
        "2024-02-01|期初库存|02|CSD0000001|12.00|2.50|||12.00",
        "2024-03-01|进货|01|JHD0000001|24.00|2.50|||36.00",
        "2024-03-05|盘点增减|01|PDD0000001|-2.00|2.50|||34.00",
        "2024-03-10|销售|01|XSD0000001|||5.00|2.50|29.00",
        "2024-03-11|销售|01|XSD0000002|||-1.00|2.50|30.00"}},
      // The issuing warehouse: the transfer out, after the stocktaking of the same day.
      {"01",
       {"日期|摘要|单号|进货数量|单价|销货数量|销货价格|结存数",
        "2024-03-01|进货|JHD0000001|24.00|2.50|||24.00",
        "2024-03-05|盘点增减|PDD0000001|-2.00|2.50|||22.00",
        "2024-03-05|内部调拔|TBD0000001|-12.00|2.50|||10.00",
        "2024-03-10|销售|XSD0000001|||5.00|2.50|5.00",
        "2024-03-11|销售|XSD0000002|||-1.00|2.50|6.00"}},
      // The receiving warehouse.
      {"02",
       {"日期|摘要|单号|进货数量|单价|销货数量|销货价格|结存数",
        "2024-02-01|期初库存|CSD0000001|12.00|2.50|||12.00",
        "2024-03-05|内部调拔|TBD0000001|12.00|2.50|||24.00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warehouse);
    const std::optional<QString> warehouse =
        *c.warehouse ? std::optional<QString>(c.warehouse) : std::nullopt;
    EXPECT_EQ(shown("C01", warehouse), c.rows);
  }
  // A product without movements there: the captions only.
  EXPECT_EQ(shown("J01", QString("02")).size(), 1);
}

TEST_F(StockLedgerTest, EachRowsNetQuantityIsRoundedBeforeItJoinsTheBalance) {
  db().execute(
      "INSERT INTO xpmxk (dh, ddate, lp, cwhcode, cinvcode, sl, dj, sl1, dj1) VALUES "
      "('X1', '2024-04-01', '09', '03', 'Z9', 0.333, 0, 0, 0),"
      "('X2', '2024-04-01', '09', '03', 'Z9', 0.333, 0, 0, 0),"
      "('X3', '2024-04-02', '09', '03', 'Z9', 0, 0, 0.666, 0.005)");
  EXPECT_EQ(shown("Z9", QString("03")),
            QStringList({"日期|摘要|单号|进货数量|单价|销货数量|销货价格|结存数",
                         "2024-04-01|09|X1|0.33||||0.33", "2024-04-01|09|X2|0.33||||0.66",
                         "2024-04-02|09|X3|||0.67|0.01|-0.01"}));
}

}  // namespace
