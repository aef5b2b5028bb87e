// The query frame on a small report window: filter boxes into conditions, the result with
// its totals row and the filters echoed, the panel and the pick.
#include "platform/forms/queryframe.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/scriptedprompter.h"

using kv::db::FilterTag;
using kv::forms::QueryFrame;

namespace {

// Two date boxes, a text box and a combo box over the sales of a few days.
class QueryFrameTest : public ::testing::Test {
 protected:
  // The rows carry the edge cases: amounts of 0.004 that show as 0.00, a customer with a leading
  // space and a NULL quantity. The panel gets three captioned text boxes and a combo box, and
  // three labels outside it take the echo.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    db = kv::db::Database::open(dir.filePath("t.mdb"), kv::db::Database::Mode::CreateIfMissing);
    db->executeScript(
        "CREATE TABLE sale (ddate TEXT, kfname TEXT, lb TEXT, je REAL, sl REAL);"
        "INSERT INTO sale VALUES ('2024-03-01','张三','A',0.004,1),"
        "('2024-03-02',' 李四','B',0.004,NULL),('2024-03-03','张三','A',12.345,2);");
    frame = new QueryFrame(&window, "Picture1");
    QWidget* panel = frame->panel();
    const char* captions[] = {"起始时间：", "终止时间：", "客户："};
    const FilterTag tags[] = {FilterTag::DateFrom, FilterTag::DateTo, FilterTag::Exact};
    for (int i = 0; i < 3; ++i) {
      label2[i] = new QLabel(QString::fromUtf8(captions[i]), panel);
      text1[i] = new QLineEdit(panel);
    }
    label3 = new QLabel(QStringLiteral("分类："), panel);
    combo1 = new QComboBox(panel);
    // Editable, so the tests can type a category without filling the list.
    combo1->setEditable(true);
    // Added out of order: text boxes still come first.
    frame->addFilter(combo1, "lb", FilterTag::Exact, label3);
    frame->addFilter(text1[0], "ddate", tags[0], label2[0]);
    frame->addFilter(text1[1], "ddate", tags[1], label2[1]);
    frame->addFilter(text1[2], "kfname", tags[2], label2[2]);
    for (int i = 0; i < 3; ++i) label4 << new QLabel(QStringLiteral("old"), &window);
    // Handed over after the loop, when the list holds all three labels.
    frame->setEchoLabels(label4);
  }

  // 确定 as a report window runs it.
  bool query() {
    // No value means that a box was refused, so nothing is queried and the panel and grid stay as
    // they were.
    const auto c = frame->conditions();
    if (!c) return false;
    // The recordset is opened inside the callback, so a statement that fails there is reported by
    // showQuery(), which then returns false.
    return frame->showQuery(
        [&] {
          return db->openRecordset(
              c->statement("select kfname as 客户, je as 金额, sl as 数量 from sale",
                           " order by ddate"),
              c->params());
        },
        {1500, 1200}, QStringLiteral("系统提示"));
  }
  // Starts at row 1 to leave out the captions; a totals row and the empty row after it are
  // included when present.
  QStringList column(int col) const {
    QStringList out;
    for (int r = 1; r < frame->grid()->rows(); ++r) out << frame->grid()->textMatrix(r, col);
    return out;
  }
  QStringList echoed() const {
    QStringList out;
    for (QLabel* l : label4) out << l->text();
    return out;
  }

  QTemporaryDir dir;
  kv::db::DatabasePtr db;
  kv::test::ScopedPrompter prompter;
  QWidget window;
  QueryFrame* frame = nullptr;
  QLabel* label2[3] = {};
  QLineEdit* text1[3] = {};
  QLabel* label3 = nullptr;
  QComboBox* combo1 = nullptr;
  QList<QLabel*> label4;
};

// Each case gives the four boxes, the customers expected in date order and the echo labels. A date
// typed as 2024-3-2 must work as a date: compared as plain text, 2024-03-03 would sort before it
// and wrongly stay in. The exact filter keeps the leading space of 李四, so without it nothing
// matches, though the echo is trimmed. A box holding only blanks filters nothing and is not
// echoed.
TEST_F(QueryFrameTest, FilledBoxesFilterAndAreEchoedTextBoxesFirst) {
  const struct {
    const char* from;
    const char* to;
    const char* customer;
    const char* category;
    QStringList customers;
    QStringList echo;
  } cases[] = {
      {"", "", "", "", {"张三", " 李四", "张三"}, {"old", "old", "old"}},
      {"", "2024-3-2", "", "", {"张三", " 李四"}, {"终止时间：2024-3-2", "old", "old"}},
      {"", "", " 李四", "", {" 李四"}, {"客户：李四", "old", "old"}},
      {"", "", "李四", "", {}, {"客户：李四", "old", "old"}},
      {"2024-03-02", "", "  ", "A", {"张三"}, {"起始时间：2024-03-02", "分类：A", "old"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.from << "|" << c.to << "|" << c.customer << "|" << c.category);
    // Brings back the panel that the previous query hid. It also empties the echo labels, so they
    // are set to "old" only afterwards; what still reads "old" after the query was not written by
    // it.
    frame->showPanel();
    for (QLabel* l : label4) l->setText(QStringLiteral("old"));
    text1[0]->setText(QString::fromUtf8(c.from));
    text1[1]->setText(QString::fromUtf8(c.to));
    text1[2]->setText(QString::fromUtf8(c.customer));
    combo1->setEditText(QString::fromUtf8(c.category));
    ASSERT_TRUE(query());
    EXPECT_EQ(column(0), c.customers);
    EXPECT_EQ(echoed(), c.echo);
    EXPECT_FALSE(frame->panel()->isVisibleTo(&window));
  }
  EXPECT_EQ(frame->grid()->colWidth(0), 1500);
  // No case may raise a message, not even the one that finds no rows.
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(QueryFrameTest, ADateBoxWithoutADateKeepsThePanelAndTheLastResult) {
  ASSERT_TRUE(query());
  frame->showPanel();
  // Opening the panel cleared the labels.
  EXPECT_EQ(echoed(), QStringList({"", "", ""}));
  text1[1]->setText(QStringLiteral("三月"));
  EXPECT_FALSE(query());
  EXPECT_EQ(prompter->texts(), QStringList({"请输入正确的日期！"}));
  EXPECT_TRUE(frame->panel()->isVisibleTo(&window));
  // The caption row and the three records of the first query are still there.
  EXPECT_EQ(frame->grid()->rows(), 4);
  EXPECT_EQ(text1[1]->text(), "三月");  // the boxes keep what they hold

  // A statement the database refuses: its text, and the panel stays.
  text1[1]->clear();
  // The opener asks for a column that does not exist. The failure becomes a message and a false
  // result, not an exception that reaches the caller.
  EXPECT_FALSE(frame->showQuery([&] { return db->openRecordset("select nope from sale"); }, {},
                                QStringLiteral("系统提示")));
  // The date message from before and the database's message now.
  EXPECT_EQ(prompter->boxes.size(), 2u);
  EXPECT_TRUE(frame->panel()->isVisibleTo(&window));
}

TEST_F(QueryFrameTest, TheTotalsRowAddsTheFiguresAsShown) {
  // Columns count from 0, so these are the amount and the quantity. They are set before the query
  // because the totals row is made with the result.
  frame->setTotals({1, 2});
  ASSERT_TRUE(query());
  kv::forms::DbGrid* grid = frame->grid();
  // The caption row, three records, the totals row and the empty row.
  ASSERT_EQ(grid->rows(), 1 + 3 + 2);
  // 12.345 is shown as 12.35, and the shown figures 0.00 + 0.00 + 12.35 give the total.
  EXPECT_EQ(column(1), QStringList({"0.00", "0.00", "12.35", "12.35", ""}));
  // The NULL adds nothing: 1 + 0 + 2 = 3.
  EXPECT_EQ(column(2), QStringList({"1.00", "0.00", "2.00", "3.00", ""}));  // NULL shows 0.00
  EXPECT_EQ(column(0).at(3), " 合  计 ");

  // An empty result: the captions, the totals row with zeros, the empty row.
  frame->showPanel();
  text1[2]->setText(QStringLiteral("nobody"));
  ASSERT_TRUE(query());
  EXPECT_EQ(column(0), QStringList({" 合  计 ", ""}));
  EXPECT_EQ(column(1), QStringList({"0.00", ""}));
  // The totals row does not count as a row of the result.
  EXPECT_FALSE(frame->hasRows());
}

// A result read in parts whose reading fails on the way: the engine's message, the rows read so
// far, and no totals row, which would sum only those.
TEST_F(QueryFrameTest, AResultWhoseReadingFailsGetsNoTotalsRow) {
  frame->setTotals({1});
  ASSERT_TRUE(frame->showQuery(
      [&] {
        // The first two records take the THEN branch. For the third, sl is 2, so the sum comes to
        // the smallest 64-bit integer, whose abs() SQLite refuses with an integer overflow. The
        // last argument, 1, makes the parts one record long, so opening succeeds and the error
        // comes later.
        return db->openRecordsetInParts(
            "select kfname as 客户, CASE WHEN ddate < '2024-03-03' THEN je "
            "ELSE abs(-9223372036854775807 - 1 + CAST(sl AS INTEGER) - 2) END as 金额 from sale",
            {}, 1);
      },
      {1500, 1200}, QStringLiteral("系统提示")));
  // Only the first part has been read, and there is no totals row yet.
  EXPECT_EQ(column(1), QStringList({"0.00"}));
  // Reads on to the third record, where the error is raised and shown as one message.
  frame->grid()->readAll();
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_TRUE(prompter->boxes[0].text.contains("integer overflow"))
      << prompter->boxes[0].text.toStdString();
  // The second record was added before the failure; no total follows it.
  EXPECT_EQ(column(1), QStringList({"0.00", "0.00"}));
}

TEST_F(QueryFrameTest, DateButtonsWriteWhatThePickerLeaves) {
  auto* button = new QPushButton(frame->panel());
  auto* other = new QPushButton(frame->panel());
  auto* chosenOnly = new QPushButton(frame->panel());
  // Keeps the fallback date of every call, to check what each button hands to the picker.
  std::vector<std::optional<QDate>> fallbacks;
  bool chosen = false;  // what the picker says of the user
  // The picker is shared by all date buttons and this one refers to local variables, so it has to
  // be replaced before the test ends.
  kv::forms::setDatePicker([&](QWidget* parent, const std::optional<QDate>& fallback) {
    // The parent is the window, although the buttons sit on the panel inside it.
    EXPECT_EQ(parent, &window);
    fallbacks.push_back(fallback);
    return kv::forms::PickedDate{QDate(2024, 3, 5), chosen};
  });
  frame->addDateButton(button, text1[0]);
  // This button also brings a function for its fallback date and the widget that gets the focus
  // afterwards.
  frame->addDateButton(
      other, text1[1], [] { return std::optional<QDate>(QDate(2024, 1, 2)); }, text1[1]);
  window.show();
  button->click();
  // chosen is still false: an ordinary button writes the returned date even when the user picked
  // none.
  EXPECT_EQ(text1[0]->text(), "2024-03-05");
  other->click();
  EXPECT_EQ(text1[1]->text(), "2024-03-05");
  EXPECT_EQ(window.focusWidget(), text1[1]);
  ASSERT_EQ(fallbacks.size(), 2u);
  // The first button was given no fallback function, so the picker gets no date.
  EXPECT_EQ(fallbacks[0], std::nullopt);
  EXPECT_EQ(fallbacks[1], QDate(2024, 1, 2));

  // A button for a chosen date only: closed without a choice, the box keeps its text.
  kv::forms::connectDateButton(chosenOnly, text1[2], kv::forms::choiceOnly(text1[0]));
  text1[2]->setText("x");
  chosenOnly->click();
  EXPECT_EQ(text1[2]->text(), "x");
  // The focus moves on even when nothing was chosen.
  EXPECT_EQ(window.focusWidget(), text1[0]);
  chosen = true;
  chosenOnly->click();
  EXPECT_EQ(text1[2]->text(), "2024-03-05");
  // A button for chosen dates only offers no fallback.
  EXPECT_EQ(fallbacks.back(), std::nullopt);

  // An empty function removes the picker, and with it the references to this test's variables.
  kv::forms::setDatePicker({});  // none installed: the box stays as it is
  button->click();
  EXPECT_EQ(text1[0]->text(), "2024-03-05");
}

TEST_F(QueryFrameTest, EnterOrADoubleClickInTheGridPicks) {
  // The grid needs records before anything in it can be picked.
  ASSERT_TRUE(query());
  QSignalSpy picks(frame, &QueryFrame::picked);
  kv::forms::DbGrid* grid = frame->grid();
  // Return picks in the first data row, Down only moves, and the double click picks again, which
  // makes two.
  QTest::keyClick(grid, Qt::Key_Return);
  QTest::keyClick(grid, Qt::Key_Down);
  QWidget* cells = grid->viewport();
  // The cell's centre is mapped from the grid to its viewport, where the mouse events go.
  QTest::mouseDClick(cells, Qt::LeftButton, {},
                     cells->mapFrom(grid, grid->cellRect(2, 0).center()));
  EXPECT_EQ(picks.count(), 2);
  EXPECT_TRUE(frame->hasRows());
}

}  // namespace
