/*
 * Checks the pickers that show a query's records in a modal window and hand back the first two
 * columns of the chosen row through ls().selbm and ls().selname. ShowList runs a query fixed in
 * the program; ShowRefer looks one up by the name of its kind. whileModal opens a picker and runs
 * the test's steps on it. Results are preset to "old", which tells a picker that empties them from
 * one that leaves them alone.
 */
#include "app/masterdata/listpickers.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <string>
#include <type_traits>

#include "app/masterdata/frmlq1.h"
#include "platform/db/error.h"
#include "tests/app/masterdata/pickertest.h"

namespace {

using kv::forms::GridBase;
using kv::test::grid;
using kv::test::texts;
using masterdata::FixedSql;

// Only texts written into the program become list queries.
static_assert(!std::is_constructible_v<FixedSql, QString>);
// A literal still converts, as the ShowList calls below show, but a pointer to text does not.
// Typed text therefore has to travel as a query parameter.
static_assert(!std::is_constructible_v<FixedSql, const char*>);
static_assert(!std::is_constructible_v<FixedSql, std::string>);

// The ways of picking the current row of a picker.
enum class Way { Enter, DoubleClick, Button };

void pickBy(Way way, QDialog& d, int row) {
  GridBase* g = grid(d);
  ASSERT_NE(g, nullptr);
  if (way == Way::Enter) {
    g->setRow(row);
    QTest::keyClick(g, Qt::Key_Return);
  } else if (way == Way::DoubleClick) {
    // The position is shifted to viewport coordinates. No setRow is needed, because the click
    // itself makes the row current.
    const QPoint at = g->cellRect(row, 0).center() - g->viewport()->pos();
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
  } else {
    g->setRow(row);
    d.findChild<QPushButton*>("Command2")->click();
  }
}

class ListPickerTest : public kv::test::PickerTest {
 protected:
  static void addBrand(const QString& code, const QString& name) {
    addRow("insert into lp (lpbm, lpname) values (?, ?)", {code, name});
  }
  static void showBrands(const std::function<void(QDialog&)>& act) {
    whileModal([] { ShowList(masterdata::kBrandListSql, masterdata::kBrandListCaption); }, act);
  }
};

TEST_F(ListPickerTest, ReferKindsMatchTrimmedAndRegardlessOfCase) {
  // The kind must match as a whole once trimmed: "Persons" finds nothing although it begins with a
  // known kind.
  struct Case {
    const char* kind;
    const char* caption;  // nullptr: no list
  } cases[] = {{"Person", "人员选定"},
               {"person", "人员选定"},
               {"  PERSON  ", "人员选定"},
               {"Warehouse", "仓库选定"},
               {"warehouse ", "仓库选定"},
               {"customer", nullptr},
               {"", nullptr},
               {"Persons", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto list = masterdata::referList(c.kind);
    ASSERT_EQ(list.has_value(), c.caption != nullptr);
    if (list) {
      EXPECT_EQ(list->caption, c.caption);
    }
  }
}

TEST_F(ListPickerTest, BrandListIsSortedByNameAndEveryWayPicksTheCurrentRow) {
  addBrand("03", "次");  // in code page order 阿 < 波 < 次, the reverse of their code points
  addBrand("01", "阿");
  addBrand("02", "波 ");
  for (Way way : {Way::Enter, Way::DoubleClick, Way::Button}) {
    SCOPED_TRACE(static_cast<int>(way));
    // Preset again for each way, so a pick left over from the previous pass cannot satisfy the
    // checks.
    setResults("old");
    showBrands([&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), "品牌选择");
      EXPECT_EQ(texts(*grid(d)),
                QStringList({"品牌编码|品牌名称", "01|阿", "02|波", "03|次", "|"}));
      // Row 0 is the caption, so row 2 is brand 02. Its stored name "波 " is shown and returned
      // without the blank.
      pickBy(way, d, 2);
    });
    EXPECT_EQ(ls().selbm, "02");
    EXPECT_EQ(ls().selname, "波");
    EXPECT_EQ(ls().seltel, "old");  // a list picker writes code and name only
  }
}

TEST_F(ListPickerTest, EnterAtOnceTakesTheFirstRecord) {
  addBrand("01", "阿");
  addBrand("02", "波");
  // No row is set first: the picker opens with its first record current.
  showBrands([](QDialog& d) { QTest::keyClick(grid(d), Qt::Key_Return); });
  EXPECT_EQ(ls().selbm, "01");
  EXPECT_EQ(ls().selname, "阿");
}

TEST_F(ListPickerTest, PickingNoRecordGivesEmptyResults) {
  showBrands([](QDialog& d) {  // empty table: the caption row and one empty row
    EXPECT_EQ(texts(*grid(d)), QStringList({"品牌编码|品牌名称", "|"}));
    // Preset while the window is already open, so the emptying seen afterwards comes from Enter
    // and not from opening.
    setResults("old");
    QTest::keyClick(grid(d), Qt::Key_Return);
  });
  EXPECT_EQ(ls().selbm, "");
  EXPECT_EQ(ls().selname, "");

  addBrand("01", "阿");
  setResults("old");
  // With one brand the caption is row 0, the brand row 1 and the empty closing row 2.
  showBrands([](QDialog& d) { pickBy(Way::Button, d, 2); });  // the empty last row
  EXPECT_EQ(ls().selbm, "");
  EXPECT_EQ(ls().selname, "");
}

TEST_F(ListPickerTest, LeavingWithoutAPickEmptiesCodeAndName) {
  addBrand("01", "阿");
  // The leave button, closing the window and Escape must all end the same way.
  const std::function<void(QDialog&)> leaves[] = {
      [](QDialog& d) { d.findChild<QPushButton*>("Command1")->click(); },
      [](QDialog& d) { d.close(); }, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }};
  for (const auto& leave : leaves) {
    setResults("old");
    showBrands(leave);
    EXPECT_EQ(ls().selbm, "");
    EXPECT_EQ(ls().selname, "");
    EXPECT_EQ(ls().seltel, "old");
  }
}

TEST_F(ListPickerTest, TypedTextReachesTheFixedQueryAsAParameter) {
  addBrand("01", "100%纯");
  addBrand("02", "1000纯");
  // The percent sign is typed text, not a wildcard. Unescaped, the pattern %0%% would match both
  // brands; escaped as %0\%% it matches just 100%纯.
  const QString typed = "0%";
  whileModal(
      [&] {
        // The column aliases become the grid's captions, and the escape clause names the character
        // that likeEscape puts before a wildcard.
        ShowList(
            " select lpbm as 品牌编码,lpname as 品牌名称 from lp "
            "where lpname like ? escape '\\' order by lpbm",
            "品牌", {"%" + kv::db::likeEscape(typed) + "%"});
      },
      [](QDialog& d) {
        EXPECT_EQ(texts(*grid(d)), QStringList({"品牌编码|品牌名称", "01|100%纯", "|"}));
        d.reject();
      });
}

TEST_F(ListPickerTest, AQueryThatFailsReachesTheCallerWithoutAWindow) {
  // The error must leave ShowList before a window appears, so the caller can report it.
  expectNoWindow(
      [] { EXPECT_THROW(ShowList("select x from nosuchtable", "品牌选择"), kv::db::Error); });
}

class ReferPickerTest : public kv::test::PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    // The blanks around this name must survive, because the staff list shows and returns names
    // untrimmed, unlike the brand list.
    addRow("insert into zrbm (zrbm, zrname) values (?, ?)", {"Z1", " 张三 "});
    addRow("insert into zrbm (zrbm, zrname) values (?, ?)", {"Z2", "李四"});
    addRow("insert into warehouse (cwhcode, cwhname, cwhaddress) values (?, ?, ?)",
           {"W1", "总库", "东街1号"});
    addRow("insert into warehouse (cwhcode, cwhname, cwhaddress) values (?, ?, ?)",
           {"W2", "分库", "西街2号"});
  }
};

TEST_F(ReferPickerTest, StaffListShowsTheRecordsAsTheyAreAndPicksCodeAndName) {
  for (Way way : {Way::Enter, Way::DoubleClick, Way::Button}) {
    SCOPED_TRACE(static_cast<int>(way));
    setResults("old");
    whileModal([] { ShowRefer(ls().maindb, " person "); },
               [&](QDialog& d) {
                 EXPECT_EQ(d.windowTitle(), "人员选定");
                 // Compares the caption and the two records, leaving aside whatever rows follow
                 // them.
                 EXPECT_EQ(texts(*grid(d)).mid(0, 3),
                           QStringList({"职员编号|职员名称", "Z1| 张三 ", "Z2|李四"}));
                 pickBy(way, d, 1);
               });
    EXPECT_EQ(ls().selbm, "Z1");
    EXPECT_EQ(ls().selname, " 张三 ");
  }
}

TEST_F(ReferPickerTest, WarehouseListShowsThreeColumnsAndReturnsTwo) {
  whileModal([] { ShowRefer(ls().maindb, "WAREHOUSE"); },
             [](QDialog& d) {
               EXPECT_EQ(d.windowTitle(), "仓库选定");
               EXPECT_EQ(texts(*grid(d)).mid(0, 3),
                         QStringList(
                             {"仓库代码|仓库名称|仓库地址", "W1|总库|东街1号", "W2|分库|西街2号"}));
               // The address is there to help choosing; the pick returns code and name.
               pickBy(Way::Enter, d, 2);
             });
  EXPECT_EQ(ls().selbm, "W2");
  EXPECT_EQ(ls().selname, "分库");
}

TEST_F(ReferPickerTest, UnknownKindsOpenNothingAndLeaveTheResults) {
  for (const char* kind : {"customer", "", "Persons"}) {
    SCOPED_TRACE(kind);
    setResults("old");
    expectNoWindow([&] { ShowRefer(ls().maindb, kind); });
    // An unknown kind keeps the old results, whereas leaving an opened picker empties them.
    EXPECT_EQ(ls().selbm, "old");
    EXPECT_EQ(ls().selname, "old");
  }
}

TEST_F(ReferPickerTest, LeavingEmptiesAndAnEmptyListPicksNothing) {
  setResults("old");
  whileModal([] { ShowRefer(ls().maindb, "Warehouse"); },
             [](QDialog& d) { d.findChild<QPushButton*>("Command1")->click(); });
  EXPECT_EQ(ls().selbm, "");
  EXPECT_EQ(ls().selname, "");

  // With no staff left, Enter lands on an empty row and returns empty texts, just as in the brand
  // list.
  ls().maindb->execute("delete from zrbm");
  setResults("old");
  whileModal([] { ShowRefer(ls().maindb, "Person"); },
             [](QDialog& d) { QTest::keyClick(grid(d), Qt::Key_Return); });
  EXPECT_EQ(ls().selbm, "");
  EXPECT_EQ(ls().selname, "");
}

}  // namespace
