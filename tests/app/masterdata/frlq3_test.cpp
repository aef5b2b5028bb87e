/*
 * Tests the customer picker, a modal dialog that lists the kf table and leaves the chosen code,
 * name, telephone and address in the shared state ls(). The tests hand whileModal the actions to
 * run while the dialog is open and read the four results afterwards. Results are preset to "old"
 * where an untouched result must be told from one written as empty.
 */
#include "app/masterdata/frlq3.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/masterdata/customerpicklist.h"
#include "tests/app/masterdata/pickertest.h"

namespace {

using kv::test::grid;
using kv::test::texts;

class CustomerPickerTest : public kv::test::PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    // The rows hold the awkward cases: blanks around a code and after a name, a literal % beside a
    // similar name without it, the code c2 twice, and an empty telephone and address.
    addCustomer(" C1 ", "华东商贸 ", "021-1", "上海路1号");
    addCustomer("c2", "100%纯净", "", "");
    addCustomer("C3", "1000纯净", "0571", "杭州");
    addCustomer("c2", "后来的同码客户", "9", "9");
  }
  // Runs the list query without a dialog; column 1 is the customer name.
  static QStringList names(const QString& part) {
    QStringList out;
    for (auto rs = masterdata::openCustomerPickList(*ls().maindb, part); !rs.eof(); rs.moveNext())
      out << rs.text(1);
    return out;
  }
  static void pick(const std::function<void(QDialog&)>& act, const QString& part = {}) {
    whileModal([&] { ShowCustomerPicker(part); }, act);
  }
  static void typeCode(QDialog& d, const QString& code) {
    auto* box = d.findChild<QLineEdit*>("Text1");
    box->setFocus();
    box->setText(code);
    QTest::keyClick(box, Qt::Key_Return);  // moves on to 退出, leaving the box
  }
  void expectResults(const QString& code, const QString& name, const QString& tel,
                     const QString& address) {
    EXPECT_EQ(ls().selbm, code);
    EXPECT_EQ(ls().selname, name);
    EXPECT_EQ(ls().seltel, tel);
    EXPECT_EQ(ls().seladerr, address);
  }
};

TEST_F(CustomerPickerTest, ListsEveryCustomerInTableOrderWithTheirColumns) {
  pick([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "客户选取");
    auto* g = grid(d);
    EXPECT_EQ(texts(*g).mid(0, 2),
              QStringList({"客户编码|客户名称|客户电话|传真|客户地址|emill|联系人",
                           " C1 |华东商贸 |021-1|F|上海路1号|E|L"}));
    // Four customers and the caption row.
    EXPECT_EQ(g->rows(), 5);
    const int widths[] = {1200, 3400, 1400, 1400, 4400};
    for (int c = 0; c < 5; ++c) EXPECT_NEAR(g->colWidth(c), widths[c], 15) << c;
    EXPECT_TRUE(g->hasFocus());
    d.reject();
  });
}

TEST_F(CustomerPickerTest, NamePartMatchesLiterallyWithWildcardsEscaped) {
  struct Case {
    const char* part;
    QStringList names;
  } cases[] = {{"", {"华东商贸 ", "100%纯净", "1000纯净", "后来的同码客户"}},
               {"  纯净 ", {"100%纯净", "1000纯净"}},
               {"0%", {"100%纯净"}},
               {"0_纯", {}},
               {"*", {}},
               {"?", {}},
               {"商贸 ", {"华东商贸 "}}};  // blanks around the typed text do not count
  // The part is trimmed, then matched as plain text. Unescaped, "0%" would find 1000纯净 as well,
  // and "0_纯" would find both 100%纯净 and 1000纯净, since _ stands for any one character.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    EXPECT_EQ(names(c.part), c.names);
  }
  pick(
      [](QDialog& d) {
        EXPECT_EQ(texts(*grid(d)).mid(1), QStringList({"c2|100%纯净||F||E|L"}));
        d.reject();
      },
      "%纯");
}

TEST_F(CustomerPickerTest, EveryWayOfPickingReturnsAllFourTrimmed) {
  const std::function<void(QDialog&)> ways[] = {
      [](QDialog& d) { QTest::keyClick(grid(d), Qt::Key_Return); },  // Enter at once: row 1
      [](QDialog& d) {
        // cellRect is relative to the grid but the event goes to its viewport, so the viewport's
        // offset is subtracted.
        auto* g = grid(d);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {},
                           g->cellRect(1, 1).center() - g->viewport()->pos());
      },
      [](QDialog& d) { d.findChild<QPushButton*>("Command2")->click(); },
      [](QDialog& d) {
        // With C3 as the current row, a result of C1 can only come from the typed code. It is
        // stored as " C1 " and typed with two blanks on each side, so blanks around either do not
        // count.
        grid(d)->setRow(3);
        typeCode(d, "  C1  ");
      },
      [](QDialog& d) {  // a typed code wins over the current row when 选定 is clicked
        grid(d)->setRow(3);
        auto* box = d.findChild<QLineEdit*>("Text1");
        box->setFocus();
        box->setText("C1");
        // A simulated mouse click takes the focus from the box, as a user's click does; calling
        // click() would leave the focus where it is.
        QTest::mouseClick(d.findChild<QPushButton*>("Command2"), Qt::LeftButton);
      }};
  for (const auto& way : ways) {
    setResults("old");
    pick(way);
    expectResults("C1", "华东商贸", "021-1", "上海路1号");
  }
  setResults("old");
  pick([](QDialog& d) {
    grid(d)->setRow(2);
    d.findChild<QPushButton*>("Command2")->click();
  });
  // The empty values must replace "old", so a missing telephone or address does not leave that of
  // an earlier pick.
  expectResults("c2", "100%纯净", "", "");  // no telephone, no address
}

TEST_F(CustomerPickerTest, TypedCodeIsExactAndTheFirstListedWins) {
  // Two customers have this code, and the one inserted first is returned.
  pick([](QDialog& d) { typeCode(d, "c2"); });
  expectResults("c2", "100%纯净", "", "");

  // None of these matches: c1 differs from C1 in case, and C is only the beginning of a code. The
  // dialog then stays open with the typed text, and the results are not touched.
  for (const char* code : {"c1", "", "C"}) {  // letter case counts; an empty code is searched
    SCOPED_TRACE(code);
    setResults("old");
    prompter->boxes.clear();
    pick([&](QDialog& d) {
      typeCode(d, code);
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(d.findChild<QLineEdit*>("Text1")->text(), code);
      d.reject();
    });
    ASSERT_EQ(prompter->boxes.size(), 1u);
    EXPECT_EQ(prompter->boxes[0].text, "无此客户编码");
    EXPECT_EQ(prompter->boxes[0].title, "系统提示");
    expectResults("old", "old", "old", "old");
  }
}

TEST_F(CustomerPickerTest, LeavingWritesNothing) {
  const std::function<void(QDialog&)> leaves[] = {
      [](QDialog& d) { d.findChild<QPushButton*>("Command1")->click(); },
      [](QDialog& d) { d.close(); }, [](QDialog& d) { QTest::keyClick(grid(d), Qt::Key_Escape); }};
  for (const auto& leave : leaves) {
    setResults("old");
    pick(leave);
    expectResults("old", "old", "old", "old");
  }
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(CustomerPickerTest, AnEmptyTablePicksNothing) {
  // With no customers, Enter still counts as a pick and writes four empty results, whereas leaving
  // the dialog writes none.
  ls().maindb->execute("delete from kf");
  setResults("old");
  pick([](QDialog& d) { QTest::keyClick(grid(d), Qt::Key_Return); });
  expectResults("", "", "", "");
}

}  // namespace
