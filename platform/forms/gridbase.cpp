// GridBase: the coordinates, current cell, sizes and signals every grid shares.
#include "platform/forms/gridbase.h"

#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

#include "platform/forms/gridmodel.h"
#include "platform/forms/twips.h"

namespace kv::forms {

GridBase::GridBase(QWidget* parent) : QTableView(parent) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Scrolling by item makes the vertical scroll bar count rows, which setTopRow() relies on.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setTabKeyNavigation(false);  // Tab leaves the grid, as in every other box
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setCornerButtonEnabled(false);
  setShowGrid(true);
  setGridStyle(Qt::SolidLine);
  setAttribute(Qt::WA_InputMethodEnabled);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  // Without this the style's own minimum would widen narrow columns set through setColWidth().
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionsClickable(false);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setVisible(fixedCols_ > 0);
  horizontalHeader()->setVisible(fixedRows_ > 0);
  // Grey caption cells with lines between them, the corner included.
  setStyleSheet(QStringLiteral(
      "QHeaderView::section { background-color: #dcdcdc; color: black; padding: 0px 4px;"
      " border: none; border-right: 1px solid #a0a0a0; border-bottom: 1px solid #a0a0a0; }"
      "QTableCornerButton::section { background-color: #dcdcdc; border: none;"
      " border-right: 1px solid #a0a0a0; border-bottom: 1px solid #a0a0a0; }"));
  // The current row stays marked when the grid loses the focus.
  QPalette p = palette();
  p.setColor(QPalette::Inactive, QPalette::Highlight,
             p.color(QPalette::Active, QPalette::Highlight));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText,
             p.color(QPalette::Active, QPalette::HighlightedText));
  setPalette(p);
  updateMetrics();
}

// m must not be null, and the view does not take ownership of it. The fixed counts go in before
// setModel() so that the view starts with the right size. The connections come after it, so the
// headers have already handled a reset or insertion when the widths are applied.
void GridBase::setGridModel(GridModel* m) {
  model_ = m;
  m->setFixed(fixedRows_, fixedCols_);
  setModel(m);
  connect(m, &QAbstractItemModel::modelReset, this, &GridBase::applyColWidths);
  connect(m, &QAbstractItemModel::columnsInserted, this, &GridBase::applyColWidths);
  applyColWidths();
}

int GridBase::rows() const { return model_ ? model_->gridRows() : 0; }
int GridBase::cols() const { return model_ ? model_->gridCols() : 0; }

void GridBase::setFixedRows(int n) {
  // The views' headers can stand for one fixed row and one fixed column at most, so a count of 3
  // becomes 1.
  fixedRows_ = std::clamp(n, 0, 1);
  horizontalHeader()->setVisible(fixedRows_ > 0);
  if (model_) model_->setFixed(fixedRows_, fixedCols_);
}

void GridBase::setFixedCols(int n) {
  fixedCols_ = std::clamp(n, 0, 1);
  verticalHeader()->setVisible(fixedCols_ > 0);
  if (model_) model_->setFixed(fixedRows_, fixedCols_);
  // Widths are stored by grid column, so a new fixed count changes which view column each one
  // belongs to. Without a model no reset signal would bring this about.
  applyColWidths();
}

QString GridBase::textMatrix(int row, int col) const {
  return model_ ? model_->cellText(row, col) : QString();
}

// View row 4 under a caption row is grid row 5. With no current cell the answer is the first data
// row, even if the grid is empty.
int GridBase::row() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.row() + fixedRows_ : fixedRows_;
}

int GridBase::col() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.column() + fixedCols_ : fixedCols_;
}

void GridBase::setCurrentCell(int row, int col) {
  if (!model_) return;
  // A fixed cell or one outside the grid gives an invalid index, and the current cell then stays
  // as it was.
  const QModelIndex i = model_->index(row - fixedRows_, col - fixedCols_);
  if (!i.isValid()) return;
  selectionModel()->setCurrentIndex(
      i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void GridBase::setRow(int row) {
  setCurrentCell(row, std::max(col(), fixedCols_));
  const QModelIndex i = currentIndex();
  // Scrolls only if the requested row really became current; a refused row leaves the view where
  // it is.
  if (i.isValid() && i.row() + fixedRows_ == row) scrollTo(i);
}

void GridBase::setCol(int col) { setCurrentCell(std::max(row(), fixedRows_), col); }

int GridBase::topRow() const {
  // rowAt() gives -1 when no row lies at the top edge, as in an empty grid; the first data row is
  // answered then.
  const int r = rowAt(0);
  return (r < 0 ? 0 : r) + fixedRows_;
}

// Grid row 5 under one caption row is scroll value 4; the bar itself limits values past its end.
void GridBase::setTopRow(int row) { verticalScrollBar()->setValue(std::max(0, row - fixedRows_)); }

int GridBase::colWidth(int col) const {
  // A stored width is returned as it was given, without the rounding of a trip through pixels.
  // Only columns without one are measured on screen.
  if (col >= 0 && static_cast<size_t>(col) < colTwips_.size() && colTwips_[col] >= 0)
    return colTwips_[static_cast<size_t>(col)];
  if (col < fixedCols_) {
    const QHeaderView* h = verticalHeader();
    // A hidden header has no laid-out width to measure, so its size hint stands in.
    return h->isVisible() ? pixelsToTwips(h->width()) : pixelsToTwips(h->sizeHint().width());
  }
  const int c = col - fixedCols_;
  return isColumnHidden(c) ? 0 : pixelsToTwips(columnWidth(c));
}

void GridBase::setColWidth(int col, int twips) {
  // Negative widths become 0 here because -1 in colTwips_ means that no width was given.
  twips = std::max(0, twips);
  if (col < 0) {
    // Covers the columns present now; those added later keep the default width.
    colTwips_.assign(static_cast<size_t>(std::max(cols(), 0)), twips);
  } else {
    // The gap is filled with -1: a first width for column 4 leaves columns 0 to 3 at their
    // default.
    if (static_cast<size_t>(col) >= colTwips_.size()) colTwips_.resize(col + 1, -1);
    colTwips_[static_cast<size_t>(col)] = twips;
  }
  applyColWidths();
}

// Brings the view in line with colTwips_. It can run at any time, as it only reads the stored
// widths and sets the view's sizes from them.
void GridBase::applyColWidths() {
  for (size_t c = 0; c < colTwips_.size(); ++c) {
    const int twips = colTwips_[c];
    const int col = static_cast<int>(c);
    // The fixed column is the vertical header, which is sized as a widget; an unset width lifts
    // the limits so that the header sizes itself again.
    if (col < fixedCols_) {
      if (twips < 0) {
        verticalHeader()->setMinimumWidth(0);
        verticalHeader()->setMaximumWidth(QWIDGETSIZE_MAX);
      } else {
        verticalHeader()->setFixedWidth(twipsToPixels(twips));
      }
      continue;
    }
    const int vc = col - fixedCols_;
    // Widths beyond the model's columns stay stored and take effect once columnsInserted or a
    // reset brings those columns.
    if (!model_ || vc >= model_->columnCount()) break;
    if (twips < 0) continue;
    // Zero is shown by hiding, since a section is at least 1 pixel wide. A later positive width
    // shows the column again before sizing it.
    setColumnHidden(vc, twips == 0);
    if (twips > 0) setColumnWidth(vc, twipsToPixels(twips));
  }
}

int GridBase::rowHeight(int row) const {
  if (row < fixedRows_) {
    const QHeaderView* h = horizontalHeader();
    return pixelsToTwips(h->isVisible() ? h->height() : h->sizeHint().height());
  }
  const int r = row - fixedRows_;
  return isRowHidden(r) ? 0 : pixelsToTwips(QTableView::rowHeight(r));
}

// Heights go straight to the headers and are not stored in the grid as the widths are. Row -1 sets
// the caption row and the default height of the data rows.
void GridBase::setRowHeight(int row, int twips) {
  const int px = twipsToPixels(std::max(0, twips));
  if (row < 0) {
    horizontalHeader()->setFixedHeight(px);
    verticalHeader()->setDefaultSectionSize(px);
    return;
  }
  if (row < fixedRows_) {
    horizontalHeader()->setFixedHeight(px);
    return;
  }
  QTableView::setRowHeight(row - fixedRows_, px);
}

// Alignments live in the model, so a call before setGridModel() has no effect, whereas a single
// column's width is remembered. Column -1 reaches the columns present now, the fixed one included.
void GridBase::setColAlignment(int col, Qt::Alignment a) {
  if (!model_) return;
  if (col < 0) {
    for (int c = 0; c < cols(); ++c) model_->setColAlignment(c, a);
  } else {
    model_->setColAlignment(col, a);
  }
}

// The headers and the viewport are children of the grid widget, so their own offset is added: a
// column at 100 in a viewport that starts at x 40 lies at 140. For a scrolled-off cell the result
// can lie outside the visible area.
QRect GridBase::cellRect(int row, int col) const {
  int x, w, y, h;
  if (col < fixedCols_) {
    x = verticalHeader()->x();
    w = verticalHeader()->width();
  } else {
    const int c = col - fixedCols_;
    x = viewport()->x() + columnViewportPosition(c);
    w = columnWidth(c);
  }
  if (row < fixedRows_) {
    y = horizontalHeader()->y();
    h = horizontalHeader()->height();
  } else {
    const int r = row - fixedRows_;
    y = viewport()->y() + rowViewportPosition(r);
    h = QTableView::rowHeight(r);
  }
  return QRect(x, y, w, h);
}

// The forms:: prefix picks the free function; without it the member would call itself endlessly.
int GridBase::twipsToPixels(int twips) { return forms::twipsToPixels(twips); }

int GridBase::pixelsToTwips(int pixels) { return forms::pixelsToTwips(pixels); }

void GridBase::keyPressEvent(QKeyEvent* e) {
  // Key events arrive accepted, so the flag is cleared first; if it is set after the signal, a
  // handler took the key and the table does not see it.
  e->ignore();
  emit keyDown(e);
  if (e->isAccepted()) return;
  // Restores the state in which the table's own handling expects the event.
  e->accept();
  QTableView::keyPressEvent(e);
}

void GridBase::inputMethodEvent(QInputMethodEvent* e) {
  const QString text = e->commitString();
  // Text still being composed has no commit string and stays with the table.
  if (text.isEmpty()) {
    QTableView::inputMethodEvent(e);
    return;
  }
  // This event lives on the stack, so a handler must use it during the signal and not keep the
  // pointer or receive it through a queued connection.
  QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text);
  key.ignore();
  emit keyDown(&key);
  e->accept();
}

void GridBase::mouseDoubleClickEvent(QMouseEvent* e) {
  QTableView::mouseDoubleClickEvent(e);
  // Double clicks on the empty area past the last row or column are not reported.
  if (indexAt(e->position().toPoint()).isValid()) emit dblClick();
}

void GridBase::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // Losing the current cell announces nothing. An invalid previous index counts as a change, so
  // the first cell entered is announced.
  if (!current.isValid()) return;
  if (previous.isValid() && current.row() == previous.row() &&
      current.column() == previous.column())
    return;
  cellEntered();
  emit enterCell();
}

void GridBase::changeEvent(QEvent* e) {
  QTableView::changeEvent(e);
  if (e->type() == QEvent::FontChange) updateMetrics();
}

// Runs at construction and on each font change; a font 18 pixels high gives rows of 26.
void GridBase::updateMetrics() {
  // Rows tall enough for the Chinese glyphs of the interface font, with a little air.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
}

}  // namespace kv::forms
