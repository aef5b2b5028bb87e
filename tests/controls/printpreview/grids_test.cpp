// The grid renderers through the recording surface: cell geometry from the worked examples,
// which rows are drawn, page breaks with the caption row on top, and the grid's colours.
#include "controls/printpreview/grids.h"

#include <gtest/gtest.h>

#include "controls/printpreview/celltext.h"
#include "controls/printpreview/gridsource.h"
#include "controls/printpreview/windows.h"
#include "gridhost.h"
#include "recordedrun.h"

using namespace printpreview;
using pptest::Cell;
using pptest::cells;
using pptest::pageTexts;

namespace {

int either(int quillon, int brannock) { return KORVANE_BRANNOCK ? brannock : quillon; }

// A recorded run on a page wide enough for any grid here.
struct GridRun : pptest::RecordedRun {
  explicit GridRun(short mode, double twipsPerPx = 14.7, double zoom = 1) : RecordedRun(mode) {
    st.TwipsPerPx = st.TwipsPerPxX = st.TwipsPerPxY = twipsPerPx;
    st.ZoomFactor = zoom;
    st.PageWidthPx = st.ViewWidth = 5000;
  }
  // A short page: rows break across pages early.
  void shortPages(int height) {
    st.PageHeightPx = height;
    st.TopMarginPx = 10;
  }
  // The first column's texts of every page, one list a page.
  std::vector<QStringList> rowsByPage() {
    std::vector<QStringList> out;
    for (size_t i = 0; i < st.PageImages.size(); ++i) {
      QStringList first;
      for (const QString& t : pageTexts(st, i))
        if (t.endsWith(QLatin1String("C0")) || t.startsWith(QLatin1String("Code")) ||
            (t.startsWith('R') && t.size() == 3))
          first << t;
      out.push_back(first);
    }
    return out;
  }
};

struct GeometryCase {
  const char* name;
  short mode;
  double twipsPerPx, zoom;
  Cell quillon, brannock;
};
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class FlexGridGeometry : public ::testing::TestWithParam<GeometryCase> {};

}  // namespace

// A 1200-twip column and a 240-twip row: 82 x 17 on a preview page; 510 x 102 (the earlier
// build 500 x 102) on a printer of 600 dots an inch.
TEST_P(FlexGridGeometry, CellsOfTheWorkedExamples) {
  const GeometryCase& c = GetParam();
  GridRun r(c.mode, c.twipsPerPx, c.zoom);
  r.use(pptest::flexGrid(&r.form, 2, 2, c.mode != 0));
  FlexGridOut(r.st, {});
  const std::vector<Cell> drawn = cells(r.st, 0);
  ASSERT_EQ(drawn.size(), 4u);
  const Cell want = KORVANE_BRANNOCK ? c.brannock : c.quillon;
  EXPECT_EQ(drawn[0], want);
  EXPECT_EQ(drawn[1], (Cell{want.x + want.w, want.y, want.w, want.h}));
  EXPECT_EQ(drawn[2], (Cell{want.x, want.y + want.h, want.w, want.h}));
  EXPECT_EQ(r.st.CurY, 100 + 2 * want.h);
}

INSTANTIATE_TEST_SUITE_P(
    BothRuns, FlexGridGeometry,
    ::testing::Values(
        GeometryCase{"PreviewAt100", 0, 14.7, 1, {50, 100, 82, 17}, {50, 100, 82, 17}},
        GeometryCase{"PreviewAt80", 0, 14.7, 0.8, {50, 100, 65, 15}, {50, 100, 70, 15}},
        GeometryCase{"PrintAt100", 1, 2.4, 1, {211, 100, 510, 102}, {211, 100, 500, 102}},
        GeometryCase{"PrintAt80", 1, 2.4, 0.8, {211, 100, 330, 66}, {211, 100, 388, 80}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintPreviewGrids, ColumnAlignmentsGiveTheCellAlignment) {
  struct Case {
    int al;
    bool rtl, print;
    int quillon, brannock;
  };
  const Case cases[] = {
      {0, false, false, 0, 0},  {1, false, false, 0, 0}, {4, false, false, 2, 2},
      {7, false, false, 1, 1},  {9, false, false, 0, 1}, {9, true, false, 1, 1},
      {10, false, false, 1, 1}, {-1, true, false, 1, 1}, {1, false, true, 0, 0},
      {4, false, true, 2, 4},   {5, false, true, 2, 2},  {7, false, true, 1, 1},
      {8, false, true, 1, 8},   {9, false, true, 0, 9},  {9, true, true, 1, 9},
  };
  for (const Case& c : cases)
    EXPECT_EQ(flexAlignCode(c.al, c.rtl, c.print), either(c.quillon, c.brannock))
        << c.al << (c.rtl ? " rtl" : "") << (c.print ? " print" : " preview");
}

TEST(PrintPreviewGrids, AFlexGridIsDrawnUpToItsLastRowWithText) {
  for (short mode : {0, 1}) {
    GridRun r(mode);
    auto* g = pptest::flexGrid(&r.form, 7, 2, mode != 0);
    for (int row : {3, 5, 6})
      for (int c = 0; c < 2; ++c) g->setTextMatrix(row, c, QString());
    r.use(g);
    FlexGridOut(r.st, {});
    // The empty row 3 stands between rows with text and is drawn; rows 5 and 6 are not.
    EXPECT_EQ(pageTexts(r.st, 0),
              QStringList({"R0C0", "R0C1", "R1C0", "R1C1", "R2C0", "R2C1", "R4C0", "R4C1"}));
    EXPECT_EQ(cells(r.st, 0).size(), 10u) << mode;

    g->clearTexts();
    r.use(g);
    const int before = r.st.CurY;
    FlexGridOut(r.st, {});
    EXPECT_TRUE(r.page->ops.empty());
    EXPECT_EQ(r.st.CurY, before);
  }
}

TEST(PrintPreviewGrids, ALongFlexGridBreaksAcrossPagesWithRowZeroOnTopWhenAsked) {
  for (short mode : {0, 1}) {
    for (bool repeat : {true, false}) {
      GridRun r(mode, mode ? 2.4 : 14.7);
      r.shortPages(mode ? 1200 : 200);
      r.use(pptest::flexGrid(&r.form, 40, 2, mode != 0));
      RunProps p;
      p.RepeatHeader = repeat;
      FlexGridOut(r.st, p);
      const auto pages = r.rowsByPage();
      ASSERT_GT(pages.size(), 3u);
      QStringList all;
      for (size_t i = 0; i < pages.size(); ++i) {
        ASSERT_FALSE(pages[i].isEmpty());
        // A continuation page starts with row 0 only when asked, and never holds it alone.
        if (i > 0) {
          EXPECT_EQ(pages[i].first() == "R0C0", repeat) << i;
        }
        if (pages[i].first() == "R0C0") {
          EXPECT_GT(pages[i].size(), 1) << i;
        }
        for (const QString& t : pages[i])
          if (i == 0 || t != "R0C0") all << t;
      }
      QStringList expected;
      for (int row = 0; row < 40; ++row) expected << QStringLiteral("R%1C0").arg(row);
      EXPECT_EQ(all, expected) << mode << repeat;
    }
  }
}

TEST(PrintPreviewGrids, ARowTallerThanAPageIsCutThereAndTheGridGoesOn) {
  GridRun r(0);
  r.shortPages(200);
  auto* g = pptest::flexGrid(&r.form, 12, 1);
  g->setRowHeight(4, 6000);  // 409 pixels
  r.use(g);
  FlexGridOut(r.st, {});
  QStringList all;
  for (const QStringList& page : r.rowsByPage()) all += page;
  // Row 0 heads the page after the tall row's, not the tall row alone on its page.
  EXPECT_EQ(all.count("R0C0"), 2);
  all.removeAll("R0C0");
  EXPECT_EQ(all.size(), 11);
  EXPECT_EQ(all.last(), "R11C0");
}

TEST(PrintPreviewGrids, RowZeroIsNotRepeatedWhenItAndTheNextRowDoNotFitTogether) {
  GridRun r(0);
  r.shortPages(150);
  auto* g = pptest::flexGrid(&r.form, 20, 1);
  g->setRowHeight(0, 2000);  // 137 pixels: with a row under it, past the page's foot
  r.use(g);
  r.st.CurY = 10;
  FlexGridOut(r.st, {});
  const auto pages = r.rowsByPage();
  ASSERT_GT(pages.size(), 2u);
  for (size_t i = 1; i < pages.size(); ++i) EXPECT_NE(pages[i].first(), "R0C0") << i;
}

TEST(PrintPreviewGrids, FlexGridColoursFramesAndHiddenColumns) {
  GridRun r(0);
  auto* g = pptest::flexGrid(&r.form, 3, 3);
  g->setColWidth(1, 0);
  g->setCellBackColor(1, 2, Qt::yellow);
  g->setCellForeColor(2, 0, Qt::blue);
  r.use(g);
  FlexGridOut(r.st, {});
  const auto drawn = cells(r.st, 0);
  ASSERT_EQ(drawn.size(), 6u);
  // The hidden column leaves no gap.
  EXPECT_EQ(drawn[1].x, drawn[0].x + drawn[0].w);
  std::vector<QColor> backs, frames, texts;
  for (const DrawOp& op : r.page->ops) {
    if (op.op == "fill") backs.push_back(op.color);
    if (op.op == "frame") frames.push_back(op.color);
    if (op.op == "text") texts.push_back(op.color);
  }
  EXPECT_EQ(backs[3], QColor(Qt::yellow));
  EXPECT_EQ(backs[2], hostColor(kSysWindow));
  EXPECT_EQ(backs[0], hostColor(kSysButtonFace));
  EXPECT_EQ(texts[4], QColor(Qt::blue));
  EXPECT_EQ(frames[0], QColor(Qt::black));
  EXPECT_EQ(frames[2], QColor(0xC0, 0xC0, 0xC0));

  // In black and white, and without grid lines: white cells, black text, no frames.
  r.st.PageColors = 0;
  r.use(g);
  RunProps p;
  p.GridLines = false;
  FlexGridOut(r.st, p);
  const QColor frame = KORVANE_BRANNOCK ? QColor(Qt::black) : QColor(Qt::white);
  for (const DrawOp& op : r.page->ops) {
    const QColor want = op.op == "fill"   ? QColor(Qt::white)
                        : op.op == "text" ? QColor(Qt::black)
                                          : frame;
    EXPECT_EQ(op.color, want) << op.op.toStdString();
  }
}

TEST(PrintPreviewGrids, GridsSideBySideStartLevelWhenTheControlSaysSo) {
  GridRun r(0);
  auto* first = pptest::flexGrid(&r.form, 3, 1);
  r.use(first);
  CtlRec second = r.st.CtlList[0];
  second.TypeName = QStringLiteral("DBGrid");
  r.st.CtlList.push_back(second);
  RunProps p;
  p.SideBySide = true;
  FlexGridOut(r.st, p);
  // The earlier build has no side by side.
  EXPECT_EQ(r.st.CurY, either(100, 100 + 3 * 17));
  r.st.CurY = 100;
  p.SideBySide = false;
  FlexGridOut(r.st, p);
  EXPECT_EQ(r.st.CurY, 100 + 3 * 17);
}

TEST(PrintPreviewGrids, DataBoundGridCellsCaptionRowAndRecords) {
  struct Case {
    short mode;
    double twipsPerPx;
    Cell caption, record;
    int quillonX, brannockX;
  };
  // Preview: rows 16, the caption row 18, columns 86 (the earlier build 82, from the margin);
  // print: rows 101, the caption row R(0.8 x 101 + 8) = 89, columns 500 - 11.
  const Case cases[] = {
      {0, 14.7, {0, 100, 86, 18}, {0, 118, 86, 16}, 55, 24},
      {1, 2.4, {0, 100, 489, 89}, {0, 189, 489, 101}, 211, 211},
  };
  for (const Case& c : cases) {
    GridRun r(c.mode, c.twipsPerPx);
    pptest::DbHost host(&r.form, 3, c.mode != 0);
    host.grid->setTopRow(3);  // scrolled down: drawn from the first record all the same
    r.use(host.grid);
    DBGridOut(r.st, {});
    EXPECT_EQ(pageTexts(r.st, 0), QStringList({"Code", "Name", "Qty", "R01", "item 01", "1", "R02",
                                               "item 02", "2", "R03", "item 03", "3"}));
    auto drawn = cells(r.st, 0);
    ASSERT_EQ(drawn.size(), 12u);
    const int x = either(c.quillonX, c.brannockX);
    Cell caption = c.caption, record = c.record;
    caption.x = record.x = x;
    if (KORVANE_BRANNOCK && c.mode == 0) caption.w = record.w = 82;
    EXPECT_EQ(drawn[0], caption) << c.mode;
    EXPECT_EQ(drawn[3], record) << c.mode;
    EXPECT_EQ(drawn[4].x, x + record.w);
    EXPECT_EQ(r.st.CurY, caption.y + caption.h + 3 * record.h);
  }
}

TEST(PrintPreviewGrids, ALongDataBoundGridRepeatsItsCaptionsOnEveryPage) {
  for (short mode : {0, 1}) {
    GridRun r(mode, mode ? 2.4 : 14.7);
    r.shortPages(mode ? 1400 : 200);
    pptest::DbHost host(&r.form, 25, mode != 0);
    host.grid->setTrailingRows({{"", "", ""}});  // an empty row after the records
    r.use(host.grid);
    RunProps p;
    p.RepeatHeader = false;  // not the data-bound grid's concern
    DBGridOut(r.st, p);
    const auto pages = r.rowsByPage();
    ASSERT_GT(pages.size(), 2u);
    QStringList records;
    for (const QStringList& page : pages) {
      ASSERT_GT(page.size(), 1);
      EXPECT_EQ(page.first(), "Code");
      records += page.mid(1);
    }
    QStringList expected;
    for (int i = 1; i <= 25; ++i) expected << QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(records, expected) << mode;
  }
}

TEST(PrintPreviewGrids, AnEmptyDataBoundGridDrawsItsCaptionRow) {
  GridRun r(0);
  pptest::DbHost host(&r.form, 0);
  r.use(host.grid);
  DBGridOut(r.st, {});
  EXPECT_EQ(pageTexts(r.st, 0), QStringList({"Code", "Name", "Qty"}));
  EXPECT_EQ(r.st.CurY, 118);
}

TEST(PrintPreviewGrids, AFormWithALongGridIsPreviewedAndPrintedPageByPage) {
  pptest::HostForm h;
  pptest::flexGrid(&h.form, 200, 3);
  pptest::DbHost stock(&h.form, 60);
  stock.grid->move(30, 220);
  h.control->Preview();
  const size_t previewPages = runState().PageImages.size();
  EXPECT_GE(previewPages, 4u);
  delete previewWindow();
  h.control->LVPrint();
  EXPECT_GE(h.printer->pagesPrinted, 4);
}
