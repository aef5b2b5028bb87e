// The sales slip query: which slips the filled boxes find (the number matched whole, typed % and
// _ matching themselves, dates included at both ends), and the pick that stays disabled until
// a slip editor is installed.
#include "app/counter/frmlslq.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/shell/loginstate.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/gridbase.h"
#include "tests/support/shelltest.h"

namespace {

// Runs the slip query window against four slips stored afresh for each test, going in through the
// three boxes and coming out through the result grid. A test fills number, from date and to date,
// starts the query by the button or by runQuery, and reads the grid back. The pick tests depend on
// two pieces of state outside the window: the login state's selxsdh, which carries the picked
// number, and the slip editor opener, which is static and so must be cleared after each test.
class FrmlslqTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    addUser("clerk", "pw", {3});
    loginAs("clerk");
    ls().maindb->execute(
        "INSERT INTO xsdk (xsdh, ddate, kfname, ja1) VALUES "
        "('XSD0000042', '2024-03-10', '张三', 50),"
        "('XSD0000043', '2024-03-12', '客户', 20.5),"
        "('XSD0000044', '2024-03-20', '李四', 80),"
        "('XSD%0042', '2024-03-11', '王五', 1)");
  }
  void TearDown() override {
    // The opener outlives the window, and the one installed below captures a local list by
    // reference. Left in place it would dangle and make pickEnabled true for the next test.
    Frmlslq::setSlipEditorOpener(nullptr);
    ShellTest::TearDown();
  }

  static kv::forms::GridBase* grid(Frmlslq& q) {
    return q.findChild<kv::forms::GridBase*>("MSFlexGrid1");
  }
  static QStringList listed(Frmlslq& q) {
    QStringList out;
    // Row 0 holds the captions, so slips start at row 1.
    for (int r = 1; r < grid(q)->rows(); ++r) out << grid(q)->textMatrix(r, 0);
    // Sorting frees the cases from the grid's order; expected lists must be sorted too, with
    // XSD%0042 first because % sorts before 0.
    out.sort();
    return out;
  }
  static void doubleClick(Frmlslq& q, int row) {
    QWidget* cells = grid(q)->viewport();
    QTest::mouseDClick(cells, Qt::LeftButton, {},
                       cells->mapFrom(grid(q), grid(q)->cellRect(row, 1).center()));
  }
  static void fill(Frmlslq& q, const char* number, const char* from, const char* to) {
    q.findChild<QLineEdit*>("Text1_0")->setText(number);
    q.findChild<QLineEdit*>("Text1_1")->setText(from);
    q.findChild<QLineEdit*>("Text1_2")->setText(to);
  }
};

TEST_F(FrmlslqTest, TheFilledBoxesFindTheSlips) {
  // Read as a LIKE pattern, XSD_000042 would find XSD0000042 and XSD% all four slips; both must
  // find nothing.
  const struct {
    const char* number;
    const char* from;
    const char* to;
    QStringList expected;
  } cases[] = {
      {"", "", "", {"XSD%0042", "XSD0000042", "XSD0000043", "XSD0000044"}},
      {"", "2024-03-10", "2024-03-12", {"XSD%0042", "XSD0000042", "XSD0000043"}},
      {"", "", "2024-03-11", {"XSD%0042", "XSD0000042"}},
      {"", "2024-03-12", "", {"XSD0000043", "XSD0000044"}},
      {"XSD0000042", "2024-03-10", "2024-03-12", {"XSD0000042"}},
      {"XSD0000042", "2024-03-11", "2024-03-12", {}},
      {" XSD0000043 ", "", "", {"XSD0000043"}},
      {"42", "", "", {}},
      {"XSD%0042", "", "", {"XSD%0042"}},
      {"XSD%", "", "", {}},
      {"XSD_000042", "", "", {}},
      {"XSD00000__", "", "", {}},
      {"", "2024-03-12", "2024-03-10", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << "|" << c.from << "|" << c.to);
    Frmlslq q;
    fill(q, c.number, c.from, c.to);
    q.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(listed(q), c.expected);
    EXPECT_FALSE(q.findChild<QWidget*>("Frame1")->isVisibleTo(&q));
  }
  // Queries that find nothing, even with the dates reversed, raise no message.
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(FrmlslqTest, ListsNumberAmountAndCustomerAndRefusesADateThatIsNone) {
  Frmlslq q;
  EXPECT_EQ(q.windowTitle(), "销售单查询");
  fill(q, "", "2024-13-01", "");
  EXPECT_FALSE(q.runQuery());
  EXPECT_EQ(prompter->texts(), QStringList({"请输入正确的日期！"}));
  EXPECT_TRUE(q.findChild<QWidget*>("Frame1")->isVisibleTo(&q));

  fill(q, "XSD0000043", "", "");
  ASSERT_TRUE(q.runQuery());
  const QStringList captions = {"销售单号", "销售金额", "客户名称"};
  const int widths[] = {1600, 1600, 2600};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(grid(q)->textMatrix(0, c), captions[c]);
    EXPECT_EQ(grid(q)->colWidth(c), widths[c]);
  }
  EXPECT_EQ(grid(q)->textMatrix(1, 1), "20.50");
  EXPECT_EQ(grid(q)->textMatrix(1, 2), "客户");
}

TEST_F(FrmlslqTest, ThePickWaitsForTheSlipEditorThenHandsItTheNumber) {
  Frmlslq q;
  fill(q, "", "2024-03-12", "");
  ASSERT_TRUE(q.runQuery());
  grid(q)->setRow(2);
  grid(q)->setCol(1);
  // A marker value: if a disabled pick wrote its number anyway, this would change.
  ls().selxsdh = "before";
  EXPECT_FALSE(Frmlslq::pickEnabled());
  QTest::keyClick(grid(q), Qt::Key_Return);
  doubleClick(q, 2);
  EXPECT_EQ(ls().selxsdh, "before");

  QStringList opened;
  // The opener reads selxsdh when called, so the number must be set before it runs.
  Frmlslq::setSlipEditorOpener([&opened] { opened << ls().selxsdh; });
  EXPECT_TRUE(Frmlslq::pickEnabled());
  grid(q)->setRow(2);
  QTest::keyClick(grid(q), Qt::Key_Return);
  doubleClick(q, 1);
  EXPECT_EQ(opened, QStringList({"XSD0000044", "XSD0000043"}));
  EXPECT_EQ(grid(q)->col(), 0);
}

}  // namespace
