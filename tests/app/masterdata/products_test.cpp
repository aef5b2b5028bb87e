/*
 * Exercises the product list of one category, its delete, its write and the reading of the product
 * card. The fixture gives each line table a row of both products, so a delete can be judged by
 * what it removes and what it leaves. Delete tests hand deleteProduct a recordset standing on A1
 * and a callback that plays the user: it may note the question or book stock through a second
 * connection, then returns the answer. The card test needs no database.
 */
#include "app/masterdata/products.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "tests/app/masterdata/masterdatafixture.h"

namespace {

using masterdata::DeleteOutcome;

// The first, xpmxk, is the stock ledger. The delete tests empty it before booking their own rows,
// which leaves a product 5 lines, one in each other table.
const char* const kLineTables[] = {"xpmxk", "xsdk1", "tbdk1", "jhdk1", "pddk1", "csdk1"};

class ProductsTest : public kv::test::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    addCategory("01", "食品");
    addProduct("A1", "苹果", "01", 2.5, 1.2);
    addProduct("B2", "香蕉", "01");
    // Every line table holds one row of each product; the headers hold one row.
    for (const char* t : kLineTables) {
      for (const char* code : {"A1", "B2"})
        ls().maindb->execute(QStringLiteral("insert into %1 (cinvcode) values (?)").arg(t), {code});
    }
    ls().maindb->execute("insert into xsdk (xsdh) values ('XSD0000001')");
  }

  // Deletes product A1 from the list of category 01, answering the question with answer.
  DeleteOutcome deleteA1(int answer, QStringList* asked = nullptr) {
    // openProducts has to find the category in spite of the blanks. moveFirst makes A1 current,
    // and deleteProduct works on the current row.
    auto rs = masterdata::openProducts(*ls().maindb, " 01 ");
    rs.moveFirst();
    return masterdata::deleteProduct(*ls().maindb, rs, [&](const QString& q) {
      if (asked) *asked << q;
      return answer;
    });
  }
  // Deletes A1 answering Yes, after meanwhile has run while the question waits.
  DeleteOutcome deleteA1WhileAsked(const std::function<void()>& meanwhile) {
    auto rs = masterdata::openProducts(*ls().maindb, "01");
    rs.moveFirst();
    // meanwhile runs inside the callback, so its bookings fall between the stock check behind the
    // question and the delete itself.
    return masterdata::deleteProduct(*ls().maindb, rs, [&](const QString&) {
      meanwhile();
      return 6;
    });
  }
  // Sums the product's rows over the six tables. The stock change test relies on cinvcode
  // comparing without regard to case, since its 'a1' booking must count under A1.
  static int linesOf(const char* code) {
    int n = 0;
    for (const char* t : kLineTables)
      n += static_cast<int>(
          ls().maindb
              ->scalar(QStringLiteral("select count(*) from %1 where cinvcode = ?").arg(t), {code})
              .toInt());
    return n;
  }
};

TEST_F(ProductsTest, ListShowsTheCategorysProductsUnderTheirCaptions) {
  auto rs = masterdata::openProducts(*ls().maindb, "01");
  EXPECT_EQ(rs.fieldNames(), masterdata::kProductCaptions);
  EXPECT_EQ(rs.recordCount(), 2);
  EXPECT_TRUE(rs.updatable());
}

TEST_F(ProductsTest, DeleteRemovesTheLedgerAndDocumentLinesOfTheProductOnly) {
  // Stock came in and went out again: rows exist, all zero.
  ls().maindb->execute("delete from xpmxk");
  // 5 in and 5 out net to zero, so the delete is not refused but asks, and the question mentions
  // the earlier use.
  addLedger("A1", "W1", 5, 5);
  addLedger("B2", "W1", 3, 0);
  QStringList asked;
  EXPECT_EQ(deleteA1(6, &asked), DeleteOutcome::Deleted);
  EXPECT_EQ(asked, QStringList({"此商品编码已开始使用，但库存数为零！是否删除[A1] 商品信息！"}));
  EXPECT_EQ(linesOf("A1"), 0);
  EXPECT_EQ(linesOf("B2"), 6);
  EXPECT_EQ(rows("select xpbm from xpml"), QStringList({"B2"}));
  EXPECT_EQ(count("xsdk"), 1);
  EXPECT_FALSE(ls().maindb->inTransaction());
}

TEST_F(ProductsTest, StockInAnyWarehouseRefusesTheDeleteWithoutAQuestion) {
  ls().maindb->execute("delete from xpmxk");
  addLedger("A1", "W1", 5, 5);
  // W1 nets to 0 but W2 holds 1, and one such warehouse is enough to refuse. The 7 lines are 5
  // from SetUp and these two.
  addLedger("A1", "W2", 1, 0);
  QStringList asked;
  EXPECT_EQ(deleteA1(6, &asked), DeleteOutcome::Refused);
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_EQ(linesOf("A1"), 7);
  EXPECT_EQ(count("xpml"), 2);
  EXPECT_FALSE(ls().maindb->inTransaction());
}

TEST_F(ProductsTest, AnyAnswerButYesDeletesNothing) {
  ls().maindb->execute("delete from xpmxk");
  // 7 is No and 2 is Cancel. The second round can reuse A1 because the first deleted nothing.
  for (int answer : {7, 2}) {
    QStringList asked;
    EXPECT_EQ(deleteA1(answer, &asked), DeleteOutcome::Declined);
    EXPECT_EQ(asked, QStringList({"是否删除[A1] 商品信息！"}));  // no stock rows: no prefix
  }
  EXPECT_EQ(linesOf("A1"), 5);
  EXPECT_EQ(count("xpml"), 2);
}

TEST_F(ProductsTest, AFailingStepUndoesTheWholeDelete) {
  ls().maindb->execute("delete from xpmxk");
  // Makes the delete in csdk1 abort. Lines already deleted by then must come back, and the error
  // must reach the caller with the transaction closed.
  ls().maindb->execute(
      "create trigger refuse before delete on csdk1 begin select raise(abort, 'locked'); end");
  EXPECT_THROW(deleteA1(6), kv::db::Error);
  EXPECT_EQ(linesOf("A1"), 5);
  EXPECT_EQ(count("xpml"), 2);
  EXPECT_FALSE(ls().maindb->inTransaction());
}

// Another workstation on the same file: it waits for no lock, so a write fails at once while
// this connection holds one.
kv::db::DatabasePtr otherWorkstation() {
  auto other = kv::db::Database::open(ls().maindb->path());
  sqlite3_busy_timeout(other->handle(), 0);
  return other;
}

TEST_F(ProductsTest, TheQuestionWaitsWithoutATransactionSoOthersCanSave) {
  ls().maindb->execute("delete from xpmxk");
  addLedger("A1", "W1", 5, 5);
  auto other = otherWorkstation();
  bool asked = false;
  auto rs = masterdata::openProducts(*ls().maindb, "01");
  rs.moveFirst();
  const auto outcome = masterdata::deleteProduct(*ls().maindb, rs, [&](const QString&) {
    asked = true;
    EXPECT_FALSE(ls().maindb->inTransaction());
    // This insert would fail at once if a write lock were held during the question. It books B2,
    // so A1's stock is still as asked about and the delete goes through.
    other->execute(
        "insert into xpmxk (dh, cwhcode, cinvcode, sl1) values ('XSD0000002', 'W1', 'B2', 1)");
    return 6;
  });
  EXPECT_TRUE(asked);
  EXPECT_EQ(outcome, DeleteOutcome::Deleted);
  EXPECT_EQ(linesOf("A1"), 0);
  EXPECT_EQ(rows("select cinvcode from xpmxk"), QStringList({"B2"}));
}

// The question describes the stock at the moment it is asked, so deleteProduct has to look again
// after Yes.
TEST_F(ProductsTest, AStockChangeBetweenQuestionAndDeleteRefusesTheDelete) {
  struct Case {
    bool rowsWhenAsked;  // stock rows, all zero, when the question is asked
    double in, out;      // what another workstation books meanwhile (code in other case)
  };
  const Case cases[] = {
      {false, 1, 0},  // a first receipt
      {false, 2, 2},  // in and out again: stock rows now, and the question said there were none
      {true, 3, 0},   // stock now
  };
  for (const Case& c : cases) {
    ls().maindb->execute("delete from xpmxk");
    if (c.rowsWhenAsked) addLedger("A1", "W1", 4, 4);
    // 5 without a ledger row, 6 with the zero one. The booking adds one and a Changed outcome
    // removes none, which also keeps A1 for the next case.
    const int before = linesOf("A1");
    auto other = otherWorkstation();
    const auto outcome = deleteA1WhileAsked([&] {
      other->execute(
          "insert into xpmxk (dh, cwhcode, cinvcode, sl, sl1) values ('X', 'W2', 'a1', ?, ?)",
          {c.in, c.out});
    });
    EXPECT_EQ(outcome, DeleteOutcome::Changed) << c.rowsWhenAsked << " " << c.in;
    EXPECT_EQ(linesOf("A1"), before + 1);
    EXPECT_EQ(count("xpml"), 2);
    EXPECT_FALSE(ls().maindb->inTransaction());
  }

  // A zero row booked meanwhile leaves the stock as it was asked about: the delete goes on.
  ls().maindb->execute("delete from xpmxk");
  // 4 - 4 and 1 - 1 both net to zero. The row booked during the question is deleted along with the
  // older one.
  addLedger("A1", "W1", 4, 4);
  auto other = otherWorkstation();
  EXPECT_EQ(deleteA1WhileAsked([&] {
              other->execute(
                  "insert into xpmxk (dh, cwhcode, cinvcode, sl, sl1) values ('X', 'W2', 'A1', "
                  "1, 1)");
            }),
            DeleteOutcome::Deleted);
  EXPECT_EQ(linesOf("A1"), 0);
}

TEST_F(ProductsTest, WriteAddsOrChangesThroughTheList) {
  auto rs = masterdata::openProducts(*ls().maindb, "01");
  // true adds a row, false changes the current one. The last two values are price, then cost: 3
  // lands in dj and 1.5 in jj. Blanks round code, name and brand are cut.
  masterdata::writeProduct(rs, true, {" C3 ", " 梨 ", " 牌子 ", "公斤", "01", 3, 1.5});
  EXPECT_EQ(rs.text(0), "C3");  // the new product is current
  // The add left C3 current; without this step the change would overwrite the new product.
  rs.moveFirst();
  masterdata::writeProduct(rs, false, {"A1", "红苹果", "牌", "个", "01", 2.75, 1.2});
  EXPECT_EQ(rows("select xpbm, xpname, lp, pb, dw, dj, jj from xpml order by xpbm"),
            QStringList({"A1|红苹果|牌|01|个|2.75|1.2", "B2|香蕉|牌|01|个|0|0",
                         "C3|梨|牌子|01|公斤|3|1.5"}));
  EXPECT_TRUE(masterdata::productCodeExists(*ls().maindb, " c3 "));
  EXPECT_FALSE(masterdata::productCodeExists(*ls().maindb, "C4"));
}

TEST(ProductCard, RefusesTheFirstFaultyBoxOrReadsTheProduct) {
  using masterdata::ProductBox;
  // Here cost comes before price, the reverse of ProductEntry: " 1.5 " is the cost and the empty
  // text the price.
  const masterdata::ProductCard good{" P2 ", "梨", "牌", "台", true, "03", " 1.5 ", ""};
  struct Case {
    const char* what;
    std::function<void(masterdata::ProductCard&)> spoil;
    ProductBox box;
    const char* message;
  };
  // Cases with two faults pin the order of the checks: code before name, category before cost,
  // cost before price.
  const Case cases[] = {
      {"blank code and name", [](auto& c) { c.code = c.name = "  "; }, ProductBox::Code,
       "商品编码不能为空!"},
      {"blank name", [](auto& c) { c.name = " "; }, ProductBox::Name, "商品名称不能缺少"},
      {"blank brand", [](auto& c) { c.brand = ""; }, ProductBox::Brand, "品牌不能缺少"},
      {"unlisted category, bad cost",
       [](auto& c) {
         c.categoryListed = false;
         c.cost = "x";
       },
       ProductBox::Category, "请从列表中选择商品分类!"},
      {"bad cost and price",
       [](auto& c) {
         c.cost = "1,5";
         c.price = "y";
       },
       ProductBox::Cost, "商品进价必须是数字!"},
      {"bad price", [](auto& c) { c.price = "二"; }, ProductBox::Price, "销售价格必须是数字!"},
  };
  masterdata::ProductEntry e;
  for (const Case& k : cases) {
    masterdata::ProductCard card = good;
    k.spoil(card);
    const auto refusal = masterdata::readProductCard(card, &e);
    // Must stop the test on failure, because the next lines dereference the refusal.
    ASSERT_TRUE(refusal) << k.what;
    EXPECT_EQ(refusal->box, k.box) << k.what;
    EXPECT_EQ(refusal->message, k.message) << k.what;
  }
  ASSERT_FALSE(masterdata::readProductCard(good, &e));
  EXPECT_EQ(e.code, " P2 ");  // written as typed; the write trims
  EXPECT_EQ(e.category, "03");
  EXPECT_EQ(e.unit, "台");
  EXPECT_DOUBLE_EQ(e.cost, 1.5);
  EXPECT_DOUBLE_EQ(e.price, 0);  // a blank price reads 0
}

}  // namespace
