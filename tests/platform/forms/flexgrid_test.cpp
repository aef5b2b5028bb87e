/*
 * Exercises the grid through two numberings: its own, where fixed cells count as row or column 0,
 * and that of its Qt model, which holds just the data cells and answers for fixed ones as header
 * data. Tests write through the grid's calls and read back through the model, the header widgets
 * or signals, so both sides must agree. Sizes are given in twips and checked in pixels. Tests that
 * use keys, the mouse or geometry show the grid first.
 */
#include "platform/forms/flexgrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/casenames.h"

using namespace kv::forms;

namespace {

// Gives each cell a text naming its own position, so a mixed-up row or column shows in the
// failure.
QString cellName(int r, int c) { return QStringLiteral("%1,%2").arg(r).arg(c); }

struct Fixed {
  const char* name;
  int rows, cols;
};
// GoogleTest finds this by argument lookup and prints the layout's name instead of the struct's
// raw bytes.
void PrintTo(const Fixed& f, std::ostream* os) { *os << f.name; }

class FlexGridCoordinates : public ::testing::TestWithParam<Fixed> {};

}  // namespace

// Runs once for each fixed layout. Texts are written by flat index and read back by row and
// column, by flat index and through the model.
TEST_P(FlexGridCoordinates, CellsRoundTripAndFixedCellsAreTheHeaders) {
  const Fixed fixed = GetParam();
  FlexGrid g;
  g.setFixedRows(fixed.rows);
  g.setFixedCols(fixed.cols);
  g.setRows(4);
  g.setCols(3);
  ASSERT_EQ(g.rows(), 4);
  ASSERT_EQ(g.cols(), 3);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) g.setTextArray(g.Fgi(r, c), cellName(r, c));

  QAbstractItemModel* m = g.model();
  // Fixed rows and columns are not part of the model, so 4 rows with one fixed leave 3.
  EXPECT_EQ(m->rowCount(), 4 - fixed.rows);
  EXPECT_EQ(m->columnCount(), 3 - fixed.cols);
  EXPECT_EQ(g.horizontalHeader()->isVisibleTo(&g), fixed.rows == 1);
  EXPECT_EQ(g.verticalHeader()->isVisibleTo(&g), fixed.cols == 1);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) {
      // Flat indexes run row by row: with 3 columns, cell (2, 1) is 2 * 3 + 1 = 7.
      EXPECT_EQ(g.Fgi(r, c), r * 3 + c);
      EXPECT_EQ(g.textMatrix(r, c), cellName(r, c));
      EXPECT_EQ(g.textArray(r * 3 + c), cellName(r, c));
      // Position in the model. A negative value means a fixed cell, so with one fixed row grid row
      // 0 gives -1 and is looked up in the horizontal header.
      const int vr = r - fixed.rows, vc = c - fixed.cols;
      QVariant shown;
      if (vr >= 0 && vc >= 0)
        shown = m->index(vr, vc).data();
      else if (vr < 0 && vc >= 0)
        shown = m->headerData(vc, Qt::Horizontal, Qt::DisplayRole);
      else if (vc < 0 && vr >= 0)
        shown = m->headerData(vr, Qt::Vertical, Qt::DisplayRole);
      else
        continue;  // the corner
      EXPECT_EQ(shown.toString(), cellName(r, c)) << r << "," << c;
    }
  }
  // Reading just past the last row or column gives an empty text.
  EXPECT_EQ(g.textMatrix(4, 0), QString());
  EXPECT_EQ(g.textMatrix(0, 3), QString());

  // Resizing keeps what still fits.
  g.setCols(4);
  g.setRows(3);
  // Cell (2, 2) is in the last remaining row and keeps its text although the added column changes
  // its flat index from 8 to 10.
  EXPECT_EQ(g.textMatrix(2, 2), cellName(2, 2));
  EXPECT_EQ(g.textMatrix(2, 3), QString());
  EXPECT_EQ(g.textMatrix(3, 0), QString());
  EXPECT_EQ(m->rowCount(), 3 - fixed.rows);
  EXPECT_EQ(m->columnCount(), 4 - fixed.cols);
}

INSTANTIATE_TEST_SUITE_P(EveryFixedLayout, FlexGridCoordinates,
                         ::testing::Values(Fixed{"captionRow", 1, 0},
                                           Fixed{"captionRowAndColumn", 1, 1},
                                           Fixed{"noFixedCells", 0, 0},
                                           Fixed{"captionColumn", 0, 1}),
                         kv::test::CaseName());

TEST(FlexGrid, AddItemSplitsTabsAndInsertsBeforeAnIndexRemoveItemTakesTheRowOut) {
  FlexGrid g;
  g.setRows(1);
  g.setCols(3);
  g.addItem(QStringLiteral("甲\t1\t2"));
  g.addItem(QStringLiteral("丙\t5"));
  // Index 2 puts this row before 丙, which moves to row 3. The fourth field has no column in a grid
  // of 3 and is dropped, while 丙 with too few fields gets an empty last cell.
  g.addItem(QStringLiteral("乙\t3\t4\textra"), 2);
  ASSERT_EQ(g.rows(), 4);
  EXPECT_EQ(g.model()->rowCount(), 3);
  const QStringList expected = {"甲|1|2", "乙|3|4", "丙|5|"};
  for (int r = 1; r < 4; ++r) {
    QStringList cells;
    for (int c = 0; c < 3; ++c) cells << g.textMatrix(r, c);
    EXPECT_EQ(cells.join('|'), expected[r - 1]);
  }
  g.removeItem(1);
  ASSERT_EQ(g.rows(), 3);
  EXPECT_EQ(g.textMatrix(1, 0), QStringLiteral("乙"));
  // Model row 1 is grid row 2, because the caption row is not counted.
  EXPECT_EQ(g.model()->index(1, 0).data().toString(), QStringLiteral("丙"));

  // Clears the texts but keeps the rows.
  g.clearTexts();
  EXPECT_EQ(g.rows(), 3);
  EXPECT_EQ(g.textMatrix(1, 0), QString());
}

TEST(FlexGrid, CurrentCellMovesByCodeKeysAndMouseAndSignalsEnterCell) {
  FlexGrid g;
  g.setRows(6);
  g.setCols(3);
  g.resize(400, 300);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  // Created before the first move, so the counts below are running totals.
  QSignalSpy entered(&g, &GridBase::enterCell);
  EXPECT_EQ(g.row(), 1);  // before any move: the first data cell
  EXPECT_EQ(g.col(), 0);

  g.setRow(3);
  EXPECT_EQ(g.row(), 3);
  EXPECT_EQ(entered.count(), 1);
  g.setCol(2);
  EXPECT_EQ(g.col(), 2);
  EXPECT_EQ(entered.count(), 2);
  g.setRow(3);  // no change, no signal
  EXPECT_EQ(entered.count(), 2);
  g.setRow(0);  // the caption row cannot be current
  EXPECT_EQ(g.row(), 3);

  g.setFocus();
  // A move by key raises enterCell just as a move by code does.
  QTest::keyClick(&g, Qt::Key_Down);
  EXPECT_EQ(g.row(), 4);
  EXPECT_EQ(entered.count(), 3);

  // A receiver that accepts the key keeps the grid from moving.
  QList<int> keys;
  auto c = QObject::connect(&g, &GridBase::keyDown, [&](QKeyEvent* e) {
    keys << e->key();
    if (e->key() == Qt::Key_Up) e->accept();
  });
  QTest::keyClick(&g, Qt::Key_Up);
  // The row stays at 4 because the receiver accepted Up; the Down after it is not accepted and
  // moves on to 5.
  EXPECT_EQ(g.row(), 4);
  QTest::keyClick(&g, Qt::Key_Down);
  EXPECT_EQ(g.row(), 5);
  EXPECT_EQ(keys, (QList<int>{Qt::Key_Up, Qt::Key_Down}));
  // Disconnected before the next handler is attached, since this one writes into keys on every
  // key.
  QObject::disconnect(c);

  // Text from an input method reaches the same handler, so Chinese typing can open an editor.
  QString typed;
  c = QObject::connect(&g, &GridBase::keyDown, [&](QKeyEvent* e) { typed = e->text(); });
  QInputMethodEvent ime;
  ime.setCommitString(QStringLiteral("张"));
  QApplication::sendEvent(&g, &ime);
  EXPECT_EQ(typed, QStringLiteral("张"));
  QObject::disconnect(c);

  // The floating editor's rectangle is where the mouse finds the cell.
  QSignalSpy dbl(&g, &GridBase::dblClick);
  // cellRect() is in the grid's coordinates but mouse events go to the viewport, so the centre is
  // mapped before clicking.
  const QRect r = g.cellRect(2, 1);
  QWidget* vp = g.viewport();
  const QPoint atCell = vp->mapFrom(&g, r.center());
  QTest::mouseClick(vp, Qt::LeftButton, {}, atCell);
  EXPECT_EQ(g.row(), 2);
  EXPECT_EQ(g.col(), 1);
  QTest::mouseDClick(vp, Qt::LeftButton, {}, atCell);
  EXPECT_EQ(dbl.count(), 1);
  // QRect::bottom() is top + height - 1, so one more pixel is where the first data row must begin.
  EXPECT_EQ(g.horizontalHeader()->geometry().bottom() + 1, g.cellRect(1, 0).top());
}

TEST(FlexGrid, ColumnWidthsAreTwipsAndSurviveNewColumns) {
  // 15 twips make a pixel here: 1500 / 15 = 100, and 1000 / 15 = 66.7 is rounded to 67.
  EXPECT_EQ(GridBase::twipsToPixels(1500), 100);
  EXPECT_EQ(GridBase::twipsToPixels(1000), 67);
  EXPECT_EQ(GridBase::pixelsToTwips(100), 1500);

  FlexGrid g;
  g.setRows(4);
  g.setCols(3);
  g.setColWidth(1, 1500);
  // A width of 0 hides the column, and colWidth() then reports 0.
  g.setColWidth(2, 0);
  EXPECT_EQ(g.columnWidth(1), 100);
  EXPECT_EQ(g.colWidth(1), 1500);
  EXPECT_TRUE(g.isColumnHidden(2));
  EXPECT_EQ(g.colWidth(2), 0);

  g.setCols(5);  // widths given before stay
  EXPECT_EQ(g.columnWidth(1), 100);
  EXPECT_TRUE(g.isColumnHidden(2));

  // Column -1 stands for all columns: each becomes 900 / 15 = 60 pixels, and the hidden one is
  // shown again.
  g.setColWidth(-1, 900);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(g.columnWidth(c), 60) << c;
  EXPECT_FALSE(g.isColumnHidden(2));

  g.setRowHeight(2, 450);
  EXPECT_EQ(g.rowHeight(2), 450);

  // The first column now lives in the vertical header, so its width of 600 / 15 = 40 is read
  // there.
  g.setFixedCols(1);
  g.setColWidth(0, 600);
  EXPECT_EQ(g.verticalHeader()->width(), 40);
}

TEST(FlexGrid, GeneralAlignmentPutsNumbersRightUnlessTheColumnSaysOtherwise) {
  FlexGrid g;
  g.setRows(3);
  g.setCols(2);
  g.setTextMatrix(1, 0, QStringLiteral("12.50"));
  g.setTextMatrix(2, 0, QStringLiteral("苹果"));
  g.setTextMatrix(1, 1, QStringLiteral("7"));
  g.setColAlignment(1, Qt::AlignCenter);
  auto align = [&](int r, int c) {
    // The role also carries a vertical flag; the mask leaves the horizontal part to compare. Grid
    // row r is model row r - 1.
    return g.model()->index(r - 1, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
           Qt::AlignHorizontal_Mask;
  };
  EXPECT_EQ(align(1, 0), Qt::AlignRight);
  EXPECT_EQ(align(2, 0), Qt::AlignLeft);
  // The text 7 is a number, but the column's own alignment wins.
  EXPECT_EQ(align(1, 1), Qt::AlignHCenter);
}

TEST(FlexGrid, CellFontsAndColoursAreAnsweredThroughTheRolesOfCellsAndHeaders) {
  FlexGrid g;
  g.setRows(3);
  g.setCols(2);
  QFont bold = g.font();
  bold.setBold(true);
  g.setCellFont(2, 1, bold);
  g.setCellBackColor(2, 1, Qt::yellow);
  g.setCellForeColor(0, 1, Qt::red);
  // Attached after the first styles are set, so it counts the change of one cell only.
  QSignalSpy changed(g.model(), &QAbstractItemModel::dataChanged);
  g.setCellForeColor(2, 1, Qt::blue);
  EXPECT_EQ(changed.count(), 1);
  const QModelIndex cell = g.model()->index(1, 1);
  EXPECT_TRUE(cell.data(Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
  EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
  // The caption cell answers in the header; a cell without its own answers nothing.
  EXPECT_EQ(g.model()->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
            QColor(Qt::red));
  EXPECT_FALSE(g.model()->index(0, 0).data(Qt::FontRole).isValid());
  EXPECT_FALSE(g.model()->headerData(0, Qt::Horizontal, Qt::BackgroundRole).isValid());
}

// A cell's own look belongs to the cell: it moves with its row when rows are added above it
// or removed, and a row or column shed and grown again comes back plain.
TEST(FlexGrid, CellStylesMoveWithTheirRows) {
  FlexGrid g;
  g.setRows(4);
  g.setCols(3);
  g.setCellBackColor(2, 1, Qt::yellow);
  g.setCellForeColor(3, 2, Qt::red);
  const auto back = [&](int row, int col) {
    return g.model()->index(row - 1, col).data(Qt::BackgroundRole).value<QColor>();
  };
  const auto fore = [&](int row, int col) {
    return g.model()->index(row - 1, col).data(Qt::ForegroundRole).value<QColor>();
  };
  // Inserting at row 1 pushes yellow from row 2 to 3 and red from row 3 to 4.
  g.addItem("new", 1);
  EXPECT_EQ(back(3, 1), QColor(Qt::yellow));
  EXPECT_FALSE(back(2, 1).isValid());
  EXPECT_EQ(fore(4, 2), QColor(Qt::red));
  // Undoes the insertion, so yellow is in row 2 and red in row 3 again. The next removal takes
  // yellow away and moves red up to row 2.
  g.removeItem(1);
  g.removeItem(2);  // the yellow cell's row
  for (int r = 1; r < g.rows(); ++r) EXPECT_FALSE(back(r, 1).isValid()) << r;
  EXPECT_EQ(fore(2, 2), QColor(Qt::red));
  // Only rows 0 and 1 survive this, so the red of row 2 must not return when the grid grows.
  g.setRows(2);
  g.setRows(4);
  EXPECT_FALSE(fore(2, 2).isValid());
  g.setCellBackColor(1, 2, Qt::green);
  g.setCols(2);
  g.setCols(3);
  EXPECT_FALSE(back(1, 2).isValid());
}
