// The purchase statistics on two receipts saved by the purchase document store: the groupings'
// quantities and amounts as the database sums them, without a totals row, the supplier filter,
// and the title of the brand grouping.
#include "app/reports/frmjhtj.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "app/documents/documentstore.h"
#include "app/purchase/purchasekind.h"
#include "app/shell/loginstate.h"
#include "platform/forms/gridbase.h"
#include "tests/app/documents/documentbuilder.h"
#include "tests/app/reports/gridrows.h"
#include "tests/support/shelltest.h"

namespace {

using documents::DocumentHeader;
using kv::test::documentLine;

class FrmjhtjTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    addUser("clerk", "pw", {0});
    loginAs("clerk");
    kv::db::Database& db = *ls().maindb;
    db.execute("INSERT INTO vendor (cvencode, cvenname) VALUES ('V1', '东方'), ('V2', '南方')");
    db.execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓')");
    db.execute("INSERT INTO pb (pbbm, pbname) VALUES ('01', '饮料'), ('02', '食品')");
    db.execute(
        "INSERT INTO xpml (xpbm, xpname, dw, dw1, sl, flag, jj, pb, lp) VALUES "
        "('P1', '可乐', '瓶', '箱', 12, 1, 50, '01', '百事'),"
        " ('P2', '饼干', '包', '', 1, 0, 3, '02', '百事')");
    documents::DocumentStore store(db, purchase::purchaseKind());
    // 03-15 from 东方 for cash: 2 cases of cola (24 bottles, 120.00), 5 packs of biscuits
    // (12.50).
    const std::vector<documents::DocumentLine> cashLines = {
        documentLine("P1", "可乐", "箱", 2, 60).packedBy(12).packageProduct().byPackage(),
        biscuits(5)};
    ASSERT_TRUE(
        store.saveNew(header(QDate(2024, 3, 15), "V1", "东方", "现金", 132.5), cashLines).ok());
    // 03-16 from 南方 on credit: 3 packs of biscuits (7.50).
    ASSERT_TRUE(
        store.saveNew(header(QDate(2024, 3, 16), "V2", "南方", "赊购", 7.5), {biscuits(3)}).ok());
  }
  static DocumentHeader header(const QDate& date, const QString& code, const QString& name,
                               const QString& method, double total) {
    return kv::test::documentHeader(date)
        .handler("张三")
        .maker("admin")
        .supplier(code, name)
        .method(method)
        .warehouse("01", "总仓")
        .total(total);
  }
  // Packs of biscuits at 2.50.
  static documents::DocumentLine biscuits(double packs) {
    return documentLine("P2", "饼干", "包", packs, 2.5).packedBy(1);
  }
  static QStringList shown(Frmjhtj& w) { return reports::test::gridRows(w); }
};

TEST_F(FrmjhtjTest, EachGroupingSumsTheSavedLinesWithoutATotalsRow) {
  const struct {
    int grouping;
    const char* supplier;
    QStringList rows;
  } cases[] = {
      // Biscuits 5 + 3 = 8 packs, 12.50 + 7.50 = 20.00.
      {Frmjhtj::ByCategory, "", {"商品分类|数量|金额", "食品|8|20", "饮料|24|120"}},
      {Frmjhtj::BySupplier, "", {"供商名称|数量|金额", "东方|29|132.5", "南方|3|7.5"}},
      // A typed ? stands for any one character.
      {Frmjhtj::BySupplier, "南?", {"供商名称|数量|金额", "南方|3|7.5"}},
      {Frmjhtj::ByProductAndMethod,
       "南方",
       {"商品编码|商品名称|进货方式|数量|金额", "P2|饼干|赊购|3|7.5"}},
      {Frmjhtj::ByBrand, "", {"品牌|数量|金额", "百事|32|140"}},
      // By name as the shop reads them: 饼 (bing) before 可 (ke).
      {Frmjhtj::ByProduct, "", {"商品编码|商品名称|数量|金额", "P2|饼干|8|20", "P1|可乐|24|120"}},
  };
  Frmjhtj w;  // one window: each grouping follows another one's result
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grouping);
    w.choose(c.grouping);
    w.findChild<QComboBox*>("Combo1_1")->setEditText(c.supplier);
    ASSERT_TRUE(w.runQuery());
    EXPECT_EQ(shown(w), c.rows);
  }
  EXPECT_EQ(w.findChild<QLabel*>("Label1")->text(), "商品进货统计（按商品）");
  w.choose(Frmjhtj::ByBrand);
  EXPECT_EQ(w.findChild<QLabel*>("Label1")->text(), "商品进货统计（品牌）");
  auto* suppliers = w.findChild<QComboBox*>("Combo1_1");
  ASSERT_EQ(suppliers->count(), 2);
  EXPECT_EQ(suppliers->itemText(0), "东方");
  EXPECT_FALSE(w.findChild<QComboBox*>("Combo1_2")->isVisibleTo(&w));
}

}  // namespace
