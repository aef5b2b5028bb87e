#include "platform/printing/gridpageprint.h"

#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "platform/forms/gridbase.h"
#include "platform/forms/twips.h"
#include "platform/printing/pagetarget.h"
#include "platform/printing/printerservice.h"

namespace kv::print {

using kv::forms::GridBase;

namespace {

const QString kDefaultJobName = QStringLiteral("Korvane");
// A screen pixel of the windows' layout.
constexpr double kTwipsPerPixel = kv::forms::kTwipsPerPixel;

// Sets the height (twips) of the grid rows first..last.
void setRowHeights(GridBase& grid, int first, int last, int height) {
  for (int r = first; r <= last; ++r) grid.setRowHeight(r, height);
}

// Gives every data row the given height when it goes, however the printing ended.
class RowHeightsRestorer {
 public:
  RowHeightsRestorer(GridBase& grid, int height) : grid_(grid), height_(height) {}
  ~RowHeightsRestorer() { setRowHeights(grid_, grid_.fixedRows(), grid_.rows() - 1, height_); }
  RowHeightsRestorer(const RowHeightsRestorer&) = delete;
  RowHeightsRestorer& operator=(const RowHeightsRestorer&) = delete;

 private:
  GridBase& grid_;
  int height_;
};

void printTexts(PageTarget& printer, const GridPageLayout& layout) {
  printer.setFontName(layout.fontName);
  for (const GridPageText& line : layout.texts) {
    if (line.fontSize > 0) printer.setFontSize(line.fontSize);
    printer.setCurrentX(line.left);
    printer.setCurrentY(line.top);
    printer.print(line.text);
  }
}

void printGridPicture(PageTarget& printer, GridBase& grid, const QPointF& at) {
  grid.setTopRow(grid.fixedRows());
  grid.horizontalScrollBar()->setValue(0);
  const QImage picture = gridPicture(grid);
  const QSizeF size = picture.deviceIndependentSize() * kTwipsPerPixel;
  // A grid wider than the paper would be cut at its edge: it is made smaller to fit.
  const double room = printer.scaleWidth() - at.x();
  const double scale = room > 0 && size.width() > room ? room / size.width() : 1;
  printer.paintPicture(picture, at.x(), at.y(), size.width() * scale, size.height() * scale);
}

// Shows the grid without its current-row mark while it lives: a picture for the paper marks no
// row.
class CurrentRowUnmarked {
 public:
  explicit CurrentRowUnmarked(GridBase& grid) : grid_(grid), palette_(grid.palette()) {
    QPalette plain = palette_;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      plain.setColor(group, QPalette::Highlight, palette_.color(group, QPalette::Base));
      plain.setColor(group, QPalette::HighlightedText, palette_.color(group, QPalette::Text));
    }
    grid.setPalette(plain);
  }
  ~CurrentRowUnmarked() { grid_.setPalette(palette_); }
  CurrentRowUnmarked(const CurrentRowUnmarked&) = delete;
  CurrentRowUnmarked& operator=(const CurrentRowUnmarked&) = delete;

 private:
  GridBase& grid_;
  QPalette palette_;
};

// Prints the pages; a printer failure throws PrintError after the job has been dropped and the
// rows restored.
void printPages(GridBase& grid, const GridPageLayout& layout) {
  const int first = grid.fixedRows();
  const int last = grid.rows() - 1;
  const int perPage = std::max(layout.rowsPerPage, 1);
  const int height = grid.rowHeight(0);
  const RowHeightsRestorer restorer(grid, height);
  // Declared after the restorer: an unfinished job is dropped before the rows come back.
  std::unique_ptr<PageTarget> printer =
      printerService().openPrinter(layout.jobName.isEmpty() ? kDefaultJobName : layout.jobName);
  printer->startDoc(1, 0, 0);
  setRowHeights(grid, first, last, 0);
  for (int top = first; top <= last; top += perPage) {
    const int bottom = std::min(top + perPage - 1, last);
    if (top > first) {
      setRowHeights(grid, top - perPage, top - 1, 0);
      printer->newPage();
    }
    setRowHeights(grid, top, bottom, height);
    printTexts(*printer, layout);
    printGridPicture(*printer, grid, layout.gridAt);
  }
  printer->endDoc();
}

}  // namespace

bool PrintGridPages(GridBase& grid, const GridPageLayout& layout) {
  grid.readAll();  // every row of a result read in parts, and its totals row
  if (grid.rows() <= grid.fixedRows()) return true;
  try {
    printPages(grid, layout);
  } catch (const PrintError& error) {
    reportPrintError(error);
    return false;
  }
  return true;
}

QImage gridPicture(GridBase& grid) {
  // The grid is given the size of its content for the moment of the picture, without scroll
  // bars and whatever its least size, so that the picture holds every row and column and
  // nothing else; then it gets its sizes back.
  const QSize shown = grid.size();
  const QSize least = grid.minimumSize();
  const QSize most = grid.maximumSize();
  const Qt::ScrollBarPolicy horizontal = grid.horizontalScrollBarPolicy();
  const Qt::ScrollBarPolicy vertical = grid.verticalScrollBarPolicy();
  grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The caption row and column take the room the table view gives them.
  const QHeaderView* captions = grid.horizontalHeader();
  const QHeaderView* rowCaptions = grid.verticalHeader();
  const int captionHeight =
      captions->isHidden() ? 0 : std::max(captions->minimumHeight(), captions->sizeHint().height());
  const int captionWidth = rowCaptions->isHidden() ? 0
                                                   : std::max(rowCaptions->minimumWidth(),
                                                              rowCaptions->sizeHint().width());
  const int frame = 2 * grid.frameWidth();
  grid.setMinimumSize(0, 0);
  grid.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  grid.resize(frame + captionWidth + captions->length(),
              frame + captionHeight + rowCaptions->length());
  const QPixmap picture = [&grid] {
    const CurrentRowUnmarked unmarked(grid);
    return grid.grab();
  }();
  grid.setMinimumSize(least);
  grid.setMaximumSize(most);
  grid.resize(shown);
  grid.setHorizontalScrollBarPolicy(horizontal);
  grid.setVerticalScrollBarPolicy(vertical);
  return picture.toImage();
}

}  // namespace kv::print
