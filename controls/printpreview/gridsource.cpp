#include "controls/printpreview/gridsource.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <algorithm>

#include "platform/forms/gridbase.h"
#include "platform/forms/twips.h"

namespace printpreview {

namespace {

// The host value of a palette colour: the system colour when it is the application's own.
qint64 paletteValue(const QWidget* w, QPalette::ColorRole role, qint64 system) {
  const QColor c = w->palette().color(role);
  return c == QApplication::palette().color(role) ? system : hostColorValue(c);
}

int alignmentCode(Qt::Alignment a) {
  const int across = a & Qt::AlignRight ? 6 : (a & Qt::AlignHCenter ? 3 : 0);
  const int down = a & Qt::AlignTop ? 0 : (a & Qt::AlignBottom ? 2 : 1);
  return across + down;
}

}  // namespace

qint64 hostColorValue(const QColor& c) {
  return c.red() | (c.green() << 8) | (qint64(c.blue()) << 16);
}

HostGrid::HostGrid(kv::forms::GridBase* grid) : grid_(grid), updates_(grid->updatesEnabled()) {
  grid_->setUpdatesEnabled(false);
}

HostGrid::~HostGrid() { grid_->setUpdatesEnabled(updates_); }

int HostGrid::rows() const { return grid_->rows(); }
int HostGrid::cols() const { return grid_->cols(); }
int HostGrid::fixedRows() const { return grid_->fixedRows(); }
int HostGrid::fixedCols() const { return grid_->fixedCols(); }
int HostGrid::gridLines() const { return grid_->showGrid() ? 1 : 0; }
bool HostGrid::wordWrap() const { return grid_->wordWrap(); }
bool HostGrid::rightToLeft() const { return grid_->layoutDirection() == Qt::RightToLeft; }
int HostGrid::headLines() const { return grid_->horizontalHeader()->isHidden() ? 0 : 1; }
int HostGrid::left() const { return kv::forms::pixelsToTwips(grid_->x()); }
int HostGrid::width() const { return kv::forms::pixelsToTwips(grid_->width()); }
QFont HostGrid::font() const { return grid_->font(); }
QFont HostGrid::headFont() const { return grid_->horizontalHeader()->font(); }
QString HostGrid::text(int row, int col) const { return grid_->textMatrix(row, col); }
int HostGrid::colWidth(int col) const { return grid_->colWidth(col); }
int HostGrid::rowHeight(int row) const {
  if (row >= fixedRows()) return grid_->rowHeight(row);
  // The caption row as the grid lays it out, also before it is shown.
  const QHeaderView* h = grid_->horizontalHeader();
  if (h->isHidden()) return 0;
  return kv::forms::pixelsToTwips(
      std::clamp(h->sizeHint().height(), h->minimumHeight(), h->maximumHeight()));
}
int HostGrid::dataRowHeight() const {
  return kv::forms::pixelsToTwips(grid_->verticalHeader()->defaultSectionSize());
}
bool HostGrid::colVisible(int col) const { return grid_->colWidth(col) > 0; }

QVariant HostGrid::cellData(int row, int col, int role) const {
  const QAbstractItemModel* m = grid_->model();
  const int fr = fixedRows(), fc = fixedCols();
  if (!m || row < 0 || col < 0) return {};
  if (row < fr) return col < fc ? QVariant() : m->headerData(col - fc, Qt::Horizontal, role);
  if (col < fc) return m->headerData(row - fr, Qt::Vertical, role);
  return m->index(row - fr, col - fc).data(role);
}

int HostGrid::cellAlignment(int row, int col) const {
  const QVariant a = cellData(row, col, Qt::TextAlignmentRole);
  return alignmentCode(a.isValid() ? a.value<Qt::Alignment>() : Qt::AlignCenter);
}

QFont HostGrid::cellFont(int row, int col) const {
  const QVariant f = cellData(row, col, Qt::FontRole);
  if (f.isValid()) return f.value<QFont>();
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

qint64 HostGrid::backColor() const { return paletteValue(grid_, QPalette::Base, kSysWindow); }
qint64 HostGrid::foreColor() const { return paletteValue(grid_, QPalette::Text, kSysWindowText); }
qint64 HostGrid::backColorFixed() const {
  return paletteValue(grid_->horizontalHeader(), QPalette::Button, kSysButtonFace);
}
qint64 HostGrid::foreColorFixed() const {
  return paletteValue(grid_->horizontalHeader(), QPalette::ButtonText, kSysButtonText);
}
qint64 HostGrid::gridColor() const { return 0xC0C0C0; }
qint64 HostGrid::gridColorFixed() const { return 0; }

}  // namespace printpreview
