/*
 * Reads a table view as one grid of cells, where shown headers take the first row and column, with
 * sizes in twips and colours as host values. When the view is the platform's own grid, grid_
 * answers for counts, texts and most sizes; otherwise the model, the headers and the delegate do.
 * cellData turns grid indexes into model or header lookups, and the alignment, font and colour
 * getters fall back to a default when it gives nothing. The view does not repaint between
 * constructor and destructor, so an object should live only as long as the reading takes.
 */
#include "controls/printpreview/gridsource.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

#include "platform/forms/gridbase.h"
#include "platform/forms/twips.h"

namespace printpreview {

namespace {

// The host value of a palette colour: the system colour when it is the application's own.
qint64 paletteValue(const QWidget* w, QPalette::ColorRole role, qint64 system) {
  const QColor c = w->palette().color(role);
  // The comparison is by colour value, so a widget palette set explicitly to the application's
  // colour also yields the system value.
  return c == QApplication::palette().color(role) ? system : hostColorValue(c);
}

// Across counts in threes (left 0, centre 3, right 6) and down adds 0 to 2, so right with bottom
// gives 6 + 2 = 8. Missing flags mean left and middle: a bare AlignLeft gives 1.
int alignmentCode(Qt::Alignment a) {
  const int across = a & Qt::AlignRight ? 6 : (a & Qt::AlignHCenter ? 3 : 0);
  const int down = a & Qt::AlignTop ? 0 : (a & Qt::AlignBottom ? 2 : 1);
  return across + down;
}

}  // namespace

qint64 hostColorValue(const QColor& c) {
  // Red sits in the lowest byte and alpha is dropped: red 255, green 128, blue 0 becomes &H0080FF.
  return c.red() | (c.green() << 8) | (qint64(c.blue()) << 16);
}

HostGrid::HostGrid(QTableView* view)
    : view_(view),
      grid_(view->inherits("kv::forms::GridBase") ? static_cast<kv::forms::GridBase*>(view)
                                                  : nullptr),
      updates_(view->updatesEnabled()) {
  // The earlier state is kept in updates_ and put back by the destructor, so a view whose updates
  // were already off stays off.
  view_->setUpdatesEnabled(false);
}

HostGrid::~HostGrid() { view_->setUpdatesEnabled(updates_); }

int HostGrid::rows() const {
  if (grid_) return grid_->rows();
  // Model rows do not include the header, so it is added here: 5 model rows under a shown header
  // make 6 grid rows, and a view without a model still has its caption row.
  return (view_->model() ? view_->model()->rowCount() : 0) + fixedRows();
}
int HostGrid::cols() const {
  if (grid_) return grid_->cols();
  return (view_->model() ? view_->model()->columnCount() : 0) + fixedCols();
}
int HostGrid::fixedRows() const {
  if (grid_) return grid_->fixedRows();
  return view_->horizontalHeader()->isHidden() ? 0 : 1;
}
int HostGrid::fixedCols() const {
  if (grid_) return grid_->fixedCols();
  return view_->verticalHeader()->isHidden() ? 0 : 1;
}
int HostGrid::gridLines() const { return view_->showGrid() ? 1 : 0; }
bool HostGrid::wordWrap() const { return view_->wordWrap(); }
bool HostGrid::rightToLeft() const { return view_->layoutDirection() == Qt::RightToLeft; }
int HostGrid::headLines() const { return view_->horizontalHeader()->isHidden() ? 0 : 1; }
int HostGrid::left() const { return kv::forms::pixelsToTwips(view_->x()); }
int HostGrid::width() const { return kv::forms::pixelsToTwips(view_->width()); }
QFont HostGrid::font() const { return view_->font(); }
QFont HostGrid::headFont() const { return view_->horizontalHeader()->font(); }

QString HostGrid::text(int row, int col) const {
  if (grid_) return grid_->textMatrix(row, col);
  const QVariant v = cellData(row, col, Qt::DisplayRole);
  // Header cells and a view without a model have no index to ask a delegate for, so they take the
  // plain text.
  if (!view_->model() || row < fixedRows() || col < fixedCols()) return v.toString();
  // A value as the view shows it (numbers and dates in the view's locale).
  const QAbstractItemDelegate* d =
      view_->itemDelegateForIndex(view_->model()->index(row - fixedRows(), col - fixedCols()));
  // displayText belongs to QStyledItemDelegate; the class check is what makes the static cast
  // valid.
  if (d && d->inherits("QStyledItemDelegate"))
    return static_cast<const QStyledItemDelegate*>(d)->displayText(v, view_->locale());
  return v.toString();
}

int HostGrid::colWidth(int col) const {
  // Negative for a row header column, which is why the hidden test below asks for c >= 0 first.
  const int c = col - fixedCols();
  // A column the view hides has no width, whatever width the platform's grid keeps for it.
  if (c >= 0 && view_->isColumnHidden(c)) return 0;
  if (grid_) return grid_->colWidth(col);
  if (col < fixedCols()) {
    const QHeaderView* h = view_->verticalHeader();
    // A header not yet on screen may not have its laid out width, so its size hint stands in.
    return kv::forms::pixelsToTwips(h->isVisible() ? h->width() : h->sizeHint().width());
  }
  return kv::forms::pixelsToTwips(view_->columnWidth(c));
}

int HostGrid::rowHeight(int row) const {
  if (row >= fixedRows()) {
    if (grid_) return grid_->rowHeight(row);
    const int r = row - fixedRows();
    return view_->isRowHidden(r) ? 0 : kv::forms::pixelsToTwips(view_->rowHeight(r));
  }
  // The caption row as the grid lays it out, also before it is shown.
  const QHeaderView* h = view_->horizontalHeader();
  if (h->isHidden()) return 0;
  // The size hint is held between the header's minimum and maximum, so a header fixed at 30 pixels
  // gives 30 whatever its hint says.
  return kv::forms::pixelsToTwips(
      std::clamp(h->sizeHint().height(), h->minimumHeight(), h->maximumHeight()));
}
int HostGrid::dataRowHeight() const {
  return kv::forms::pixelsToTwips(view_->verticalHeader()->defaultSectionSize());
}
bool HostGrid::colVisible(int col) const { return colWidth(col) > 0; }
// Caption rows count as shown without asking for a height; fixedRows has already left out a hidden
// header in a plain view.
bool HostGrid::rowVisible(int row) const { return row < fixedRows() || rowHeight(row) > 0; }

QVariant HostGrid::cellData(int row, int col, int role) const {
  const QAbstractItemModel* m = view_->model();
  const int fr = fixedRows(), fc = fixedCols();
  // Without this test a negative index would pass as a header cell, since it is below the fixed
  // counts.
  if (!m || row < 0 || col < 0) return {};
  // Fixed rows are tested before fixed columns, so the corner cell is empty instead of taking a
  // row caption. With one fixed row and column, grid cell (3, 2) is model cell (2, 1), and cell
  // (0, 2) is the caption of model column 1.
  if (row < fr) return col < fc ? QVariant() : m->headerData(col - fc, Qt::Horizontal, role);
  if (col < fc) return m->headerData(row - fr, Qt::Vertical, role);
  return m->index(row - fr, col - fc).data(role);
}

int HostGrid::cellAlignment(int row, int col) const {
  const QVariant a = cellData(row, col, Qt::TextAlignmentRole);
  // The cell's own alignment wins over every default below; the platform's grid then centres, and
  // another view follows its headers.
  if (a.isValid()) return alignmentCode(a.value<Qt::Alignment>());
  if (grid_) return alignmentCode(Qt::AlignCenter);
  // Another view shows a cell without an alignment of its own as its header lays captions
  // out, or at the left.
  if (row < fixedRows()) return alignmentCode(view_->horizontalHeader()->defaultAlignment());
  if (col < fixedCols()) return alignmentCode(view_->verticalHeader()->defaultAlignment());
  return alignmentCode(Qt::AlignLeft | Qt::AlignVCenter);
}

QFont HostGrid::cellFont(int row, int col) const {
  const QVariant f = cellData(row, col, Qt::FontRole);
  if (f.isValid()) return f.value<QFont>();
  // Only caption rows fall back to the header font; a row header cell without a font takes the
  // view's font.
  return row < fixedRows() ? headFont() : font();
}

qint64 HostGrid::cellBackColor(int row, int col) const {
  const QVariant c = cellData(row, col, Qt::BackgroundRole);
  return c.isValid() ? hostColorValue(c.value<QColor>()) : 0;
}

qint64 HostGrid::cellForeColor(int row, int col) const {
  const QVariant c = cellData(row, col, Qt::ForegroundRole);
  return c.isValid() ? hostColorValue(c.value<QColor>()) : 0;
}

qint64 HostGrid::backColor() const { return paletteValue(view_, QPalette::Base, kSysWindow); }
qint64 HostGrid::foreColor() const { return paletteValue(view_, QPalette::Text, kSysWindowText); }
qint64 HostGrid::backColorFixed() const {
  // Both fixed colours come from the horizontal header's palette, so row header cells share the
  // caption row's colours.
  return paletteValue(view_->horizontalHeader(), QPalette::Button, kSysButtonFace);
}
qint64 HostGrid::foreColorFixed() const {
  return paletteValue(view_->horizontalHeader(), QPalette::ButtonText, kSysButtonText);
}
qint64 HostGrid::gridColor() const { return 0xC0C0C0; }
qint64 HostGrid::gridColorFixed() const { return 0; }

}  // namespace printpreview
