// The checks of a document save, made by the store alone in their order: the party rules, the
// first line, the date, the number cells line by line and the totals cell. Each refusal names
// what to put the cursor on and writes nothing, for a new document and for a change; the party
// rules read what is stored once the write transaction has begun.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/documents/documentstore.h"
#include "tests/app/documents/documentbuilder.h"
#include "tests/app/documents/testkind.h"
#include "tests/support/atbegin.h"
#include "tests/support/shelltest.h"

namespace {

using documents::DocumentStore;
using documents::EnteredDocument;
using documents::GridCell;
using documents::HeaderField;
using documents::LineField;

// The test kind with the grid slip's checks: a customer by name, a warehouse of the list, and
// a first line that must hold a product.
const documents::DocumentKind& checkedKind() {
  static const documents::DocumentKind kind = [] {
    documents::DocumentKind k = kv::test::testSlipKind();
    k.parties.push_back({HeaderField::WarehouseCode, HeaderField::WarehouseName,
                         QStringLiteral("warehouse"), QStringLiteral("cwhcode"),
                         QStringLiteral("cwhname"), QStringLiteral("发货仓库必须录入！"),
                         QStringLiteral("发货仓库不在仓库列表中，请从列表中选择！")});
    k.firstLineMissing = QStringLiteral("没有商品销售明细！不须保存 ");
    return k;
  }();
  return kind;
}

int col(LineField f) { return checkedKind().lines.column(f); }

class SaveChecks : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db().execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓')");
    store.emplace(db(), checkedKind());
  }
  static kv::db::Database& db() { return *ls().maindb; }

  // A document that passes: customer, warehouse, date and two lines of 3 x 2.5.
  static EnteredDocument entered() {
    EnteredDocument e;
    e.header = kv::test::documentHeader(QDate(2024, 3, 15))
                   .customer("王五")
                   .warehouse("01", "总仓")
                   .total(15);
    e.rows.assign(4, QStringList(checkedKind().lines.count()));  // captions, two lines, a blank
    for (int r : {1, 2}) {
      QStringList& cells = e.rows[static_cast<size_t>(r)];
      cells[col(LineField::Code)] = "P100";
      cells[col(LineField::Name)] = "可乐";
      cells[col(LineField::Quantity)] = "3";
      cells[col(LineField::Price)] = "2.5";
      cells[col(LineField::Amount)] = "7.5";
    }
    e.totalCell = "15";
    return e;
  }
  static void setCell(EnteredDocument& e, int row, LineField f, const QString& text) {
    e.rows[static_cast<size_t>(row)][col(f)] = text;
  }
  // What the saves write: headers, lines, ledger rows and the counter.
  static QString stored() {
    return db()
        .scalar(
            "SELECT (SELECT count(*) FROM xsdk) || ',' || (SELECT count(*) FROM xsdk1) || ',' || "
            "(SELECT count(*) FROM xpmxk) || ',' || (SELECT group_concat(ja1) FROM xsdk) || ',' "
            "|| (SELECT maxdh FROM maxdh WHERE lp = '商品销售单')")
        .toString();
  }

  std::optional<DocumentStore> store;
};

TEST_F(SaveChecks, EachRefusalInItsOrderNamesWhereToGoAndWritesNothing) {
  const QString dateMessage = QStringLiteral("请输入正确的日期！");
  const QString notANumber = QStringLiteral("请输入正确的数字！");
  const QString outOfRange = QStringLiteral("数字超出范围！");
  const struct Case {
    const char* name;
    std::function<void(EnteredDocument&)> spoil;
    QString message;
    QString title;
    std::optional<HeaderField> focus;
    std::optional<GridCell> cell;
  } cases[] = {
      {"blank customer before everything else",
       [](EnteredDocument& e) {
         e.header.customerName = "  ";
         e.header.warehouseName.clear();
         setCell(e, 1, LineField::Code, "");
         e.header.date = QDate();
       },
       "客户必须录入！", "", HeaderField::CustomerName, std::nullopt},
      {"blank warehouse", [](EnteredDocument& e) { e.header.warehouseName = " "; },
       "发货仓库必须录入！", "", HeaderField::WarehouseName, std::nullopt},
      {"warehouse not in the list before the first line",
       [](EnteredDocument& e) {
         e.header.warehouseCode = "09";
         setCell(e, 1, LineField::Code, "");
       },
       "发货仓库不在仓库列表中，请从列表中选择！", "", HeaderField::WarehouseName, std::nullopt},
      {"no product in line 1 (line 2 has one) before the date",
       [](EnteredDocument& e) {
         setCell(e, 1, LineField::Code, " ");
         e.header.date = QDate();
       },
       "没有商品销售明细！不须保存 ", "", std::nullopt, std::nullopt},
      {"no date before the cells",
       [](EnteredDocument& e) {
         e.header.date = QDate();
         setCell(e, 1, LineField::Quantity, "abc");
       },
       dateMessage, "系统提示", HeaderField::Date, std::nullopt},
      {"the first line's cells before the second's",
       [](EnteredDocument& e) {
         setCell(e, 1, LineField::Amount, "1e400");
         setCell(e, 2, LineField::Quantity, "abc");
       },
       outOfRange, "系统提示", std::nullopt, GridCell{1, col(LineField::Amount)}},
      {"quantity before price in a line",
       [](EnteredDocument& e) {
         setCell(e, 2, LineField::Quantity, "12,5");
         setCell(e, 2, LineField::Price, "x");
       },
       notANumber, "系统提示", std::nullopt, GridCell{2, col(LineField::Quantity)}},
      {"the totals cell", [](EnteredDocument& e) { e.totalCell = "1e400"; }, outOfRange, "系统提示",
       std::nullopt, std::nullopt},
  };

  EnteredDocument kept = entered();
  const DocumentStore::Result first = store->saveNew(kept);
  ASSERT_TRUE(first.ok()) << first.detail.toStdString();
  kept.header.number = first.number;
  const QString before = stored();

  for (const Case& c : cases) {
    for (bool isNew : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (isNew ? ", new" : ", change"));
      EnteredDocument e = kept;
      c.spoil(e);
      const DocumentStore::Result r = isNew ? store->saveNew(e) : store->saveChange(e);
      ASSERT_EQ(r.outcome, DocumentStore::Outcome::Refused) << r.detail.toStdString();
      EXPECT_EQ(r.message, c.message);
      EXPECT_EQ(r.title, c.title);
      EXPECT_EQ(r.focus, c.focus);
      EXPECT_EQ(r.cell.has_value(), c.cell.has_value());
      if (r.cell && c.cell) {
        EXPECT_EQ(r.cell->row, c.cell->row);
        EXPECT_EQ(r.cell->col, c.cell->col);
      }
      EXPECT_EQ(stored(), before);
    }
  }

  // A row without a product is not looked at, whatever its cells hold.
  EnteredDocument e = kept;
  setCell(e, 3, LineField::Quantity, "abc");
  EXPECT_TRUE(store->saveChange(e).ok());
}

// Another workstation removes the warehouse as the save begins its transaction: the save sees
// that and is refused, with nothing written.
TEST_F(SaveChecks, TheListsAreReadInsideTheWriteTransaction) {
  kv::db::DatabasePtr other = kv::db::Database::open(db().path());
  const QString before = stored();
  DocumentStore::Result r;
  {
    kv::test::AtBegin removing(
        db(), [&] { other->execute("DELETE FROM warehouse WHERE cwhcode = '01'"); });
    r = store->saveNew(entered());
    ASSERT_TRUE(removing.fired());
  }
  ASSERT_EQ(r.outcome, DocumentStore::Outcome::Refused);
  EXPECT_EQ(r.message, "发货仓库不在仓库列表中，请从列表中选择！");
  EXPECT_EQ(stored(), before);
}

}  // namespace
