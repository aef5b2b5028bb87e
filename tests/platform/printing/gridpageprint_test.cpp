/*
 * Checks printing a grid as a series of pages, each with the layout's texts and one picture of the
 * caption row plus up to 45 data rows. Output goes to a recording printer service, whose journal
 * of text lines is compared with the expected operations, and message boxes go to a scripted
 * prompter. Printing works on the live grid, so the tests also check that its row heights, scroll
 * position, current row and palette are right afterwards. Positions and sizes are in twips, 15 to
 * a pixel.
 */
#include "platform/printing/gridpageprint.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "platform/forms/flexgrid.h"
#include "platform/printing/recordingprinterservice.h"
#include "tests/support/scriptedprompter.h"

using kv::forms::FlexGrid;
using namespace kv::print;

namespace {

class GridPagePrintTest : public ::testing::Test {
 protected:
  // A grid of n data rows under a caption row, in a window far too small to show them all,
  // though too large for a few.
  FlexGrid& makeGrid(int n) {
    // This destroys the window of an earlier call together with its grid, so a reference returned
    // before must not be used again.
    window_ = std::make_unique<QWidget>();
    auto* grid = new FlexGrid(window_.get());
    grid->setMinimumSize(280, 180);
    new QVBoxLayout(window_.get());
    window_->layout()->addWidget(grid);
    grid->setCols(3);
    grid->setRows(n + 1);
    for (int c = 0; c < 3; ++c) grid->setTextMatrix(0, c, QStringLiteral("列%1").arg(c));
    for (int r = 1; r <= n; ++r) grid->setTextMatrix(r, 0, QString::number(r));
    window_->resize(300, 200);
    // Qt applies the layout when the window is shown, so the grid has its real, too small size
    // from here on.
    window_->show();
    return *grid;
  }

  static GridPageLayout layout() {
    GridPageLayout l;
    l.fontName = QStringLiteral("宋体");
    l.texts = {{3200, 100, QStringLiteral("标题"), 14}, {500, 600, QStringLiteral("条件"), 9}};
    l.gridAt = QPointF(30, 810);
    return l;
  }

  // The heights (twips) of the pictures printed, in order.
  QList<double> pictureHeights() {
    // Only whole numbers match. A picture of fractional size would be left out of the list, and
    // the caller's check of the page count would then fail.
    static const QRegularExpression picture(QStringLiteral("^picture 30,810 (\\d+)x(\\d+)$"));
    QList<double> out;
    for (const QString& line : printers->journal) {
      const auto m = picture.match(line);
      if (m.hasMatch()) out << m.captured(2).toDouble();
    }
    return out;
  }

  // A failed ASSERT leaves only this helper; the calling test goes on.
  static void expectRowsAt(const FlexGrid& grid, int height) {
    for (int r = 1; r < grid.rows(); ++r) ASSERT_EQ(grid.rowHeight(r), height) << "row " << r;
  }

  kv::test::ScopedPrompter prompter;
  ScopedPrinterService<RecordingPrinterService> printers;
  std::unique_ptr<QWidget> window_;
};

TEST_F(GridPagePrintTest, PrintsTheTextsAndAPictureOfUpToRowsPerPageDataRowsOnEachPage) {
  struct Case {
    int rows;
    int pages;
    int lastPageRows;
  };
  // The counts sit on both sides of a page break: 45 rows fill one page, 46 leave one row for a
  // second, and 91 make 45 + 45 + 1.
  for (const Case c :
       {Case{1, 1, 1}, Case{45, 1, 45}, Case{46, 2, 1}, Case{90, 2, 45}, Case{91, 3, 1}}) {
    SCOPED_TRACE(c.rows);
    printers->journal.clear();
    FlexGrid& grid = makeGrid(c.rows);
    grid.setRowHeight(2, 900);  // a row of its own height gets the caption row's at the end
    const int h = grid.rowHeight(0);

    ASSERT_TRUE(PrintGridPages(grid, layout()));

    QStringList expected{QStringLiteral("startdoc 11907x16832")};
    for (int p = 1; p <= c.pages; ++p) {
      if (p > 1) expected << QStringLiteral("newpage");
      expected << QStringLiteral(R"(text 3200,100 宋体 14 "标题")")
               << QStringLiteral(R"(text 500,600 宋体 9 "条件")") << QStringLiteral("picture");
    }
    expected << QStringLiteral("enddoc");
    QStringList journal = printers->journal;
    // Picture sizes depend on the row height on this machine, so they are cut off here and checked
    // separately below.
    for (QString& line : journal)
      if (line.startsWith(QStringLiteral("picture "))) line = QStringLiteral("picture");
    EXPECT_EQ(journal, expected);

    // Every picture shows the caption row and its page's rows, wherever the grid was scrolled.
    const QList<double> heights = pictureHeights();
    ASSERT_EQ(heights.size(), c.pages);
    // What remains of the last picture after its rows is the grid's frame, at most 4 pixels or 60
    // twips. With 46 rows the last page holds h * 2 + frame, so the first must hold h * 46 +
    // frame.
    const double frame = heights.back() - h * (1 + c.lastPageRows);
    EXPECT_GE(frame, 0);
    EXPECT_LE(frame, 4 * 15);
    for (int p = 0; p + 1 < c.pages; ++p) EXPECT_EQ(heights[p], frame + h * (1 + 45));

    expectRowsAt(grid, h);
    EXPECT_EQ(grid.topRow(), 1);
  }
}

TEST_F(GridPagePrintTest, AGridWithoutDataRowsPrintsNothing) {
  FlexGrid& grid = makeGrid(0);
  EXPECT_TRUE(PrintGridPages(grid, layout()));
  EXPECT_TRUE(printers->jobNames.isEmpty());
  EXPECT_TRUE(printers->journal.isEmpty());
}

TEST_F(GridPagePrintTest, APrinterErrorIsReportedAndTheRowsComeBack) {
  struct Case {
    const char* what;
    // A pointer to member lets one loop plant the error in either field: one refuses the job at
    // the start, the other fails it at the end.
    QString RecordingPrinterService::*error;
  };
  for (const Case c : {Case{"refused job", &RecordingPrinterService::openError},
                       Case{"failed job", &RecordingPrinterService::endError}}) {
    SCOPED_TRACE(c.what);
    prompter->boxes.clear();
    printers->journal.clear();
    printers.get().*c.error = QStringLiteral("打印机脱机");
    // Fifty rows need two pages, so the heights must also come back after a job of several pages
    // fails.
    FlexGrid& grid = makeGrid(50);
    const int h = grid.rowHeight(0);

    EXPECT_FALSE(PrintGridPages(grid, layout()));

    ASSERT_EQ(prompter->boxes.size(), 1u);
    EXPECT_TRUE(prompter->boxes[0].text.contains(QStringLiteral("打印机脱机")));
    EXPECT_FALSE(printers->journal.contains(QStringLiteral("enddoc")));
    expectRowsAt(grid, h);
    // Cleared so that the next case meets only its own error.
    printers.get().*c.error = QString();
  }
}

TEST_F(GridPagePrintTest, AGridWiderThanThePaperIsMadeSmallerToFitIt) {
  FlexGrid& grid = makeGrid(3);
  // Printing gives every data row the caption row's height, so the rows get it beforehand;
  // otherwise the natural size measured below would differ from the printed one.
  for (int r = 1; r <= 3; ++r) grid.setRowHeight(r, grid.rowHeight(0));  // as printed
  const double room = printers->page->scaleWidth - 30;                   // from the grid's left
  struct Case {
    const char* what;
    int columnWidth;  // twips, each of the three columns
  };
  // Three columns of 1500 make 4500 twips and fit; three of 6000 make 18000, more than the paper's
  // 11907.
  for (const Case c : {Case{"narrow", 1500}, Case{"wider than the paper", 6000}}) {
    SCOPED_TRACE(c.what);
    printers->journal.clear();
    for (int col = 0; col < 3; ++col) grid.setColWidth(col, c.columnWidth);
    // The device-independent size is in pixels whatever the picture's resolution, so times 15 it
    // gives twips.
    const QSizeF natural = gridPicture(grid).deviceIndependentSize() * 15;
    ASSERT_TRUE(PrintGridPages(grid, layout()));
    // Scaling can give fractional sizes, so this pattern accepts a decimal point.
    static const QRegularExpression picture(QStringLiteral("^picture 30,810 ([\\d.]+)x([\\d.]+)$"));
    const QStringList pictures = printers->journal.filter(picture);
    ASSERT_EQ(pictures.size(), 1);
    const auto m = picture.match(pictures[0]);
    const double width = m.captured(1).toDouble(), height = m.captured(2).toDouble();
    if (natural.width() <= room) {
      EXPECT_NEAR(width, natural.width(), 1);
      EXPECT_NEAR(height, natural.height(), 1);
    } else {
      EXPECT_NEAR(width, room, 1);  // the whole grid, every column, within the paper
      // The height shrinks by the same factor as the width, which keeps the proportions.
      EXPECT_NEAR(height, natural.height() * room / natural.width(), 1);
    }
  }
}

TEST_F(GridPagePrintTest, ThePictureMarksNoCurrentRow) {
  FlexGrid& grid = makeGrid(3);
  grid.setFocus();
  // Taken before the picture is made, so the last check can tell whether the grid's palette was
  // left as it was.
  const QColor mark = grid.palette().color(QPalette::Highlight);
  grid.setRow(2);
  const QImage picture = gridPicture(grid);
  int marked = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixelColor(x, y) == mark) ++marked;
  EXPECT_EQ(marked, 0);
  EXPECT_EQ(grid.row(), 2);  // the grid keeps its current row and its mark on screen
  EXPECT_EQ(grid.palette().color(QPalette::Highlight), mark);
}

}  // namespace
