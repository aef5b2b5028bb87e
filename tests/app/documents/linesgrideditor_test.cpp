// The floating cell editor of a lines grid: opening on typed keys and input-method text, Enter
// moving on and appending lines, write-back when the grid leaves the cell, the lookup on focus
// loss, and a commit by a command while the editor is open.
#include "app/documents/linesgrideditor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "platform/forms/flexgrid.h"

namespace {

using documents::LinesGridEditor;
using kv::forms::FlexGrid;

class GridEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&host);
    // The host is the parent of the grid, box, picker and editor and deletes them, so the raw
    // pointers need no cleanup.
    grid = new FlexGrid(&host);
    grid->setCols(10);
    grid->setRows(4);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    layout->addWidget(grid);
    box = new QLineEdit(&host);
    picker = new QPushButton(">>", &host);
    editor = new LinesGridEditor(grid, box, picker, documents::stockDocumentEditSettings(), &host);
    editor->canEdit = [this] { return editing; };
    editor->totals = [this] { ++totalsRuns; };
    // Plays the product search: it notes each call as "row:text", knows only P1 and fills code,
    // name and quantity for it. For other text it returns false and leaves the cells as they are.
    editor->lookup = [this](int row, const QString& text) {
      lookups << QString("%1:%2").arg(row).arg(text);
      if (text != "P1") return false;
      grid->setTextMatrix(row, 1, "P1");
      grid->setTextMatrix(row, 2, "可乐");
      grid->setTextMatrix(row, 4, "1");
      return true;
    };
    host.resize(700, 300);
    host.show();
    host.activateWindow();
    // The lookup depends on focus changes, which need an active window, so a test must not begin
    // before this holds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    grid->setFocus();
    grid->setRow(1);
    grid->setCol(1);
  }

  // Types text on the grid's current cell and presses Enter in the editor.
  void typeCell(const QString& text) {
    QTest::keyClick(grid, text.at(0).toLatin1());
    if (text.size() > 1) QTest::keyClicks(box, text.mid(1));
    QTest::keyClick(box, Qt::Key_Return);
    // Lets the lookup that follows the editor's loss of focus run before the test goes on.
    QApplication::processEvents();
  }
  QPoint at() const { return {grid->row(), grid->col()}; }

  QWidget host;
  FlexGrid* grid = nullptr;
  QLineEdit* box = nullptr;
  QPushButton* picker = nullptr;
  LinesGridEditor* editor = nullptr;
  bool editing = true;
  int totalsRuns = 0;
  QStringList lookups;
};

TEST_F(GridEditorTest, OpensOnlyOnEditableColumnsWhileEntering) {
  struct Case {
    int col;
    bool entering;
    bool opens;
  } cases[] = {{1, true, true},  {4, true, true},  {5, true, true},  {2, true, false},
               {3, true, false}, {6, true, false}, {1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "col " << c.col << " entering " << c.entering);
    // Closes the editor of the previous case; left open, it would be visible in a case that must
    // not open one.
    editor->discard();
    editing = c.entering;
    grid->setCol(c.col);
    QTest::keyClick(grid, '7');
    EXPECT_EQ(box->isVisible(), c.opens);
    // The picker goes with the code column alone: in column 4 the box opens without it.
    EXPECT_EQ(picker->isVisible(), c.opens && c.col == 1);
  }
}

TEST_F(GridEditorTest, ATypedCharacterReplacesTheCellEnterKeepsIt) {
  grid->setTextMatrix(1, 4, "12");
  grid->setCol(4);
  QTest::keyClick(grid, '5');
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(box->text(), "5");
  EXPECT_EQ(box->cursorPosition(), 1);
  // The box is a child of the host, not of the grid, so the cell's corner has to be mapped into
  // host coordinates before the two are compared.
  EXPECT_EQ(box->geometry(),
            QRect(grid->mapTo(&host, grid->cellRect(1, 4).topLeft()), grid->cellRect(1, 4).size()));
  EXPECT_FALSE(picker->isVisible());

  editor->discard();
  // The discarded '5' did not reach the cell, so Enter opens on the old "12" with the cursor
  // behind its two characters.
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(box->text(), "12");
  EXPECT_EQ(box->cursorPosition(), 2);
}

TEST_F(GridEditorTest, InputMethodTextOpensTheEditorWithThatText) {
  // An input method delivers committed text in an event of its own, without a key press, so the
  // grid has to handle this event as well as keys.
  QInputMethodEvent ime;
  ime.setCommitString("可乐");
  QApplication::sendEvent(grid, &ime);
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(box->text(), "可乐");
  EXPECT_TRUE(picker->isVisible());
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(grid->textMatrix(1, 1), "可乐");
}

TEST_F(GridEditorTest, EnterMovesCodeQuantityPriceThenFirstColumnOfTheNextLine) {
  typeCell("xx");
  EXPECT_EQ(grid->textMatrix(1, 1), "xx");
  EXPECT_EQ(at(), QPoint(1, 4));
  EXPECT_FALSE(box->isVisible());
  EXPECT_FALSE(picker->isVisible());
  typeCell("3");
  EXPECT_EQ(at(), QPoint(1, 5));
  typeCell("60");
  EXPECT_EQ(grid->textMatrix(1, 5), "60");
  EXPECT_EQ(at(), QPoint(2, 1));
  EXPECT_EQ(grid->rows(), 4);  // not the last line: nothing appended
  // At least one run for each of the three Enters; further runs are allowed, so the count is only
  // a lower bound.
  EXPECT_GE(totalsRuns, 3);
}

TEST_F(GridEditorTest, EnterInThePriceOfTheLastLineAppendsExactlyOneLine) {
  grid->setRow(3);
  grid->setCol(5);
  typeCell("9");
  EXPECT_EQ(grid->rows(), 5);
  EXPECT_EQ(at(), QPoint(4, 1));
  // Enter on an earlier line's price appends nothing more.
  grid->setRow(2);
  grid->setCol(5);
  typeCell("8");
  EXPECT_EQ(grid->rows(), 5);
  EXPECT_EQ(at(), QPoint(3, 1));
}

TEST_F(GridEditorTest, LeavingTheCellWritesTheEditorIntoTheCellLeft) {
  grid->setCol(4);
  QTest::keyClick(grid, '4');
  // The text belongs to the cell the editor was opened on, (1, 4), although the grid's current row
  // is 2 from here on.
  grid->setRow(2);
  EXPECT_EQ(grid->textMatrix(1, 4), "4");
  EXPECT_EQ(grid->textMatrix(2, 4), "");
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(totalsRuns, 1);
}

TEST_F(GridEditorTest, TheLookupRunsAfterEnterOnTheEditedLineAndHasTheLastWord) {
  typeCell("P1");
  EXPECT_EQ(lookups, QStringList({"1:P1"}));
  EXPECT_EQ(grid->textMatrix(1, 2), "可乐");

  // A one-character code is written as typed and never looked up.
  grid->setRow(2);
  grid->setCol(1);
  typeCell("Q");
  EXPECT_EQ(grid->textMatrix(2, 1), "Q");
  EXPECT_EQ(lookups.size(), 1);

  // Focus moving elsewhere looks the text up; a later write-back keeps the product's code.
  grid->setRow(3);
  grid->setCol(1);
  QTest::keyClick(grid, 'P');
  QTest::keyClicks(box, "1");
  picker->setFocus();  // another control
  QApplication::processEvents();
  EXPECT_EQ(lookups.last(), "3:P1");
  grid->setRow(1);
  EXPECT_EQ(grid->textMatrix(3, 1), "P1");
}

TEST_F(GridEditorTest, CommitWritesTheOpenEditorAndLooksUpAtOnce) {
  grid->setCol(4);
  QTest::keyClick(grid, '2');
  QTest::keyClicks(box, "5");
  // Column 4 is written without a lookup: the list checked further down holds only the code
  // committed later.
  editor->commit();
  EXPECT_EQ(grid->textMatrix(1, 4), "25");
  EXPECT_FALSE(box->isVisible());

  grid->setRow(2);
  grid->setCol(1);
  QTest::keyClick(grid, 'P');
  QTest::keyClicks(box, "1");
  editor->commit();
  EXPECT_EQ(lookups, QStringList({"2:P1"}));  // before commit() returns
  // Closing the editor also takes the focus from it; turning the event loop here would bring out a
  // second lookup caused by that.
  QApplication::processEvents();
  EXPECT_EQ(lookups.size(), 1);  // and only once
}

TEST_F(GridEditorTest, EscUpAndDownOfTheSharedKeyRoutine) {
  grid->setTextMatrix(2, 4, "old");
  grid->setRow(2);
  grid->setCol(4);
  QTest::keyClick(grid, '9');
  editor->EditKeyCode(*grid, *box, LinesGridEditor::kKeyEsc, 0);
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(grid->textMatrix(2, 4), "old");

  QTest::keyClick(grid, '8');
  editor->EditKeyCode(*grid, *box, LinesGridEditor::kKeyUp, 0);
  EXPECT_EQ(at(), QPoint(1, 4));
  EXPECT_EQ(grid->textMatrix(2, 4), "8");
  editor->EditKeyCode(*grid, *box, LinesGridEditor::kKeyUp, 0);  // first line: stays
  EXPECT_EQ(at(), QPoint(1, 4));

  grid->setRow(3);
  editor->EditKeyCode(*grid, *box, LinesGridEditor::kKeyDown, 0);  // last line: appends
  EXPECT_EQ(grid->rows(), 5);
  // The column stays 4 on the appended line, whereas Enter in the price column goes on to column
  // 1.
  EXPECT_EQ(at(), QPoint(4, 4));
}

}  // namespace
