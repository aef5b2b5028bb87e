// A form made of a Qt host's own widgets: a long QTableWidget prints as a flexible grid across
// pages with its caption row on each, a QFrame line as a line, and a check box below them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/printpreview/printpreview.h"
#include "controls/printpreview/windows.h"
#include "gridhost.h"
#include "hostform.h"

using namespace printpreview;
using pptest::place;

namespace {

// Keeps what was drawn on a recorded page once the run let the page go.
struct KeptPage : RecordingSurface {
  KeptPage(std::shared_ptr<std::vector<std::vector<DrawOp>>> store)
      : RecordingSurface(8, 13), store_(std::move(store)), index_(store_->size()) {
    store_->emplace_back();
  }
  ~KeptPage() override { (*store_)[index_] = ops; }

 private:
  std::shared_ptr<std::vector<std::vector<DrawOp>>> store_;
  size_t index_;
};

struct HostWidgets : ::testing::TestWithParam<short> {
  pptest::HostForm h;
  std::shared_ptr<std::vector<std::vector<DrawOp>>> pages =
      std::make_shared<std::vector<std::vector<DrawOp>>>();

  void SetUp() override {
    runState().surfaceFactory = [pages = pages](Page&) {
      return std::make_unique<KeptPage>(pages);
    };
  }

  // Previews or prints the form and lets its pages go.
  void run() {
    if (GetParam() == 0)
      h.control->Preview();
    else
      h.control->LVPrint();
    delete previewWindow();
    runState().PageImages.clear();
  }
  // The texts drawn on a page, blank ones and page numbers left out.
  QStringList texts(size_t page) const {
    QStringList out;
    for (const DrawOp& o : pages->at(page))
      if ((o.op == "text" || o.op == "wrap") && !o.text.trimmed().isEmpty() &&
          !o.text.startsWith(QLatin1String("Page")))
        out << o.text;
    return out;
  }
};

QTableWidget* tableOf(QWidget* form, int rows) {
  auto* table = place<QTableWidget>(form, "Table1", 20, 40, 400, 200);
  table->setColumnCount(3);
  table->setRowCount(rows);
  table->setHorizontalHeaderLabels({"Code", "Name", "Qty"});
  table->verticalHeader()->hide();
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < 3; ++c)
      table->setItem(r, c, new QTableWidgetItem(QStringLiteral("R%1C%2").arg(r).arg(c)));
  return table;
}

}  // namespace

TEST_P(HostWidgets, EveryRowOfALongTableIsDrawnOnceWithItsCaptionsOnEachPageThenTheLineAndBox) {
  tableOf(&h.form, 150);
  auto* line = place<QFrame>(&h.form, "Line1", 20, 250, 400, 3);
  line->setFrameShape(QFrame::HLine);
  auto* box = place<QCheckBox>(&h.form, "Check1", 20, 270, 200, 20);
  box->setText("Counted");
  box->setChecked(true);
  run();

  ASSERT_GE(pages->size(), 3u);
  QStringList rows;
  for (size_t p = 0; p < pages->size(); ++p) {
    const QStringList t = texts(p);
    const qsizetype before = rows.size();
    for (const QString& s : t)
      if (s.endsWith(QLatin1String("C0"))) rows << s;
    if (rows.size() > before) {
      EXPECT_EQ(t.count("Code"), 1) << "page " << p;
    }
  }
  QStringList want;
  for (int r = 0; r < 150; ++r) want << QStringLiteral("R%1C0").arg(r);
  EXPECT_EQ(rows, want);

  // The line and the check box follow the last row, in that order.
  std::pair<size_t, int> lastRow{0, -1}, lineAt{0, -1}, boxAt{0, -1};
  for (size_t p = 0; p < pages->size(); ++p)
    for (const DrawOp& o : pages->at(p)) {
      const int top = o.op == "text" ? o.y : o.box.t;
      if (o.text == "R149C0") lastRow = {p, top};
      if (o.text == "Counted") boxAt = {p, top};
      if (o.op == "line" && o.box.t == o.box.b && o.box.r - o.box.l > 100) lineAt = {p, top};
    }
  EXPECT_NE(lastRow.second, -1);
  EXPECT_GT(lineAt, lastRow);
  EXPECT_GT(boxAt, lineAt);
}

TEST_P(HostWidgets, ATableViewOverAModelPrintsItsHeaderAndRowsAsShown) {
  QStandardItemModel model(2, 2);
  model.setHorizontalHeaderLabels({"Item", "Amount"});
  model.setItem(0, 0, new QStandardItem("Tea"));
  model.setData(model.index(0, 1), 19000.5);
  model.setItem(1, 0, new QStandardItem("Rice"));
  model.setData(model.index(1, 1), 7);
  auto* view = place<QTableView>(&h.form, "View1", 20, 40, 300, 120);
  view->setModel(&model);
  run();
  ASSERT_EQ(pages->size(), 1u);
  const QStringList t = texts(0);
  // Row numbers stand in a caption column, as the view shows them.
  for (const char* s : {"Item", "Amount", "1", "2", "Tea", "Rice", "7"})
    EXPECT_TRUE(t.contains(s)) << s << " in " << t.join('|').toStdString();
  EXPECT_TRUE(t.contains(QLocale().toString(19000.5))) << t.join('|').toStdString();
}

// A cell without an alignment of its own prints at the left, where the view shows it; one
// the host aligned keeps its alignment.
TEST_P(HostWidgets, ATableCellLiesWhereTheViewShowsIt) {
  auto* table = tableOf(&h.form, 1);
  table->item(0, 2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  run();
  ASSERT_EQ(pages->size(), 1u);
  std::map<QString, int> format;
  for (const DrawOp& o : pages->at(0))
    if (o.op == "wrap") format[o.text] = o.format;
  EXPECT_EQ(format["R0C0"], kWrapLeft);
  EXPECT_EQ(format["R0C2"], kWrapRight);
}

TEST_P(HostWidgets, ACheckBoxMarkHasTheReferenceSizeOnPaper) {
  auto* box = place<QCheckBox>(&h.form, "Check1", 20, 40, 200, 20);
  box->setText("Counted");
  run();
  ASSERT_EQ(pages->size(), 1u);
  QSize mark;
  for (const DrawOp& o : pages->at(0))
    if (o.op == "rect") mark = {o.box.r - o.box.l, o.box.b - o.box.t};
  // A preview's pixels; a PDF printer's 1200 dots an inch, twice the reference printer's.
  EXPECT_EQ(mark, GetParam() == 0 ? QSize(12, 13) : QSize(44, 46));
}

namespace {

// The geometry of what a run drew, page by page: every fill, frame, line and box, without the
// texts.
std::vector<QStringList> shapes(const std::vector<std::vector<DrawOp>>& pages) {
  std::vector<QStringList> out;
  for (const auto& page : pages) {
    out.emplace_back();
    for (const DrawOp& o : page)
      if (o.op == "fill" || o.op == "frame" || o.op == "line" || o.op == "rect")
        out.back() << QStringLiteral("%1 %2,%3,%4,%5")
                          .arg(o.op)
                          .arg(o.box.l)
                          .arg(o.box.t)
                          .arg(o.box.r)
                          .arg(o.box.b);
  }
  return out;
}

// A grid of a host's form: a QTableWidget, or the platform's flexible or data-bound grid.
struct GridKind {
  const char* name;
  std::function<QTableView*(QWidget* form, int rows)> make;
};

}  // namespace

// Rows and columns the host hides are left out as the view shows them: none of their texts,
// no sliver where they stood, and the pages break as for a grid of the shown rows alone.
TEST_P(HostWidgets, HiddenRowsAndColumnsAreLeftOut) {
  std::vector<std::unique_ptr<pptest::DbHost>> databases;
  const GridKind kinds[] = {
      {"QTableWidget", [](QWidget* form, int rows) { return tableOf(form, rows); }},
      {"FlexGrid", [](QWidget* form, int rows) { return pptest::flexGrid(form, rows + 1, 3); }},
      {"DbGrid",
       [&databases](QWidget* form, int rows) {
         databases.push_back(std::make_unique<pptest::DbHost>(form, rows));
         return databases.back()->grid;
       }},
  };
  constexpr int kShown = 100;
  for (const GridKind& kind : kinds) {
    // The grid of the shown rows alone, with the same column hidden.
    QTableView* plain = kind.make(&h.form, kShown);
    plain->setColumnHidden(1, true);
    run();
    const auto expected = shapes(*pages);
    delete plain;
    pages->clear();

    // Every other row hidden, and a column.
    QTableView* grid = kind.make(&h.form, 2 * kShown);
    QStringList hiddenTexts;
    const QAbstractItemModel* m = grid->model();
    for (int r = 0; r < m->rowCount(); ++r)
      for (int c = 0; c < m->columnCount(); ++c)
        if (r % 2 == 1 || c == 1) hiddenTexts << m->index(r, c).data().toString();
    hiddenTexts << m->headerData(1, Qt::Horizontal).toString();
    for (int r = 1; r < m->rowCount(); r += 2) grid->setRowHidden(r, true);
    grid->setColumnHidden(1, true);
    run();
    ASSERT_GE(pages->size(), 2u) << kind.name;
    for (size_t p = 0; p < pages->size(); ++p)
      for (const QString& t : texts(p))
        EXPECT_FALSE(t.size() > 2 && hiddenTexts.contains(t))
            << kind.name << ": " << t.toStdString() << " on page " << p;
    const auto drawn = shapes(*pages);
    ASSERT_EQ(drawn.size(), expected.size()) << kind.name << ": pages";
    for (size_t p = 0; p < drawn.size(); ++p) {
      const auto [got, want] =
          std::mismatch(drawn[p].begin(), drawn[p].end(), expected[p].begin(), expected[p].end());
      EXPECT_TRUE(got == drawn[p].end() && want == expected[p].end())
          << kind.name << ", page " << p << ": "
          << (got == drawn[p].end() ? QString("(none)") : *got).toStdString() << " drawn, "
          << (want == expected[p].end() ? QString("(none)") : *want).toStdString() << " wanted";
    }
    delete grid;
    pages->clear();
  }
}

// A print run alone: a preview page has no unprintable edge.
struct PrintedPage : HostWidgets {};

namespace {

// A printer that cannot print the given width at the paper's right edge, twips.
struct WideEdgePrinter : QPrinterBackend {
  WideEdgePrinter(const QString& pdf, double rightTwips)
      : QPrinterBackend(pdf), rightTwips_(rightTwips) {}
  QMarginsF unprintableTwips() const override { return {360, 360, rightTwips_, 360}; }

 private:
  double rightTwips_;
};

}  // namespace

// The printed title's box ends at the right margin or at the printer's right edge, whichever
// is further in, so a title aligned to the right stays inside what the printer can print.
TEST_P(PrintedPage, TheTitleEndsAtTheRightMarginOrThePrintersEdgeWhicheverIsFurtherIn) {
  // The PDF printer's 1200 dots an inch: 1.2 twips a dot, twice the reference printer's dots.
  struct Case {
    const char* name;
    double rightMarginCm;
    double edgeTwips;
    int end;  // dots left of the paper's right edge
  };
  const Case cases[] = {
      {"an edge wider than the margin", 0.5, 1440, 1200},
      {"a margin wider than the edge", 3, 360, 1417},
  };
  for (const Case& c : cases) {
    setPrinterBackend(std::make_unique<WideEdgePrinter>(h.pdfPath(), c.edgeTwips));
    h.control->setTopTitle("Daily stock of the shop");
    h.control->setTopFootAlignTxt(Tessadel::RRight);
    h.control->setRightMargin(c.rightMarginCm);
    run();
    ASSERT_EQ(pages->size(), 1u) << c.name;
    const int width = runState().PageWidthPx;
    // A cell's text ends 5 reference pixels in from its box (8 in the earlier build's one-line
    // text), and one line of the recording page's font is 8 dots a letter.
    const int boxEnd = width - c.end;
    int titleRight = -1;
    for (const DrawOp& o : pages->at(0)) {
      if (o.text != "Daily stock of the shop") continue;
      titleRight = o.op == "wrap" ? o.box.r : o.x + 8 * static_cast<int>(o.text.size());
    }
    EXPECT_EQ(titleRight, boxEnd - (KORVANE_BRANNOCK ? 2 * 12 : 2 * 5)) << c.name;
    pages->clear();
  }
}

TEST_P(PrintedPage, TitlesAndPageNumbersLieInsideThePrintableArea) {
  h.control->setTopTitle("Daily stock");
  h.control->setTopMargin(0.5);
  h.control->setFootMargin(0);
  place<QLabel>(&h.form, "Label1", 20, 40, 200, 20)->setText("Stock");
  run();
  ASSERT_EQ(pages->size(), 1u);
  // A quarter inch is 300 dots of the PDF printer; the A4 page is 14032 dots high.
  int titleTop = -1, footBottom = -1;
  for (const DrawOp& o : pages->at(0)) {
    if (o.op != "wrap" && o.op != "text") continue;
    if (o.text == "Daily stock") titleTop = o.box.t;
    if (o.text.startsWith(QLatin1String("Page"))) footBottom = o.box.b;
  }
  EXPECT_GE(titleTop, 300);
  EXPECT_GT(footBottom, 0);
  EXPECT_LE(footBottom, 14032 - 300);
}

namespace {

// A case is named after its run.
std::string runName(const ::testing::TestParamInfo<short>& info) {
  return info.param ? "Print" : "Preview";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(BothRuns, HostWidgets, ::testing::Values(0, 1), runName);
INSTANTIATE_TEST_SUITE_P(PrintRun, PrintedPage, ::testing::Values(1), runName);
