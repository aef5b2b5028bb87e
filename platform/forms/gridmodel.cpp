/*
 * Answers a view's questions from a subclass's grid: view positions are shifted by the fixed
 * counts, then text comes from cellText(), alignment from the column settings, and fonts and
 * colours from a sparse map of styled cells. The style setters write that map and announce the
 * cell through cellChanged(). The map is keyed by position, so a subclass that adds or removes
 * rows has to call moveStyleRows() or keepStylesWithin(), and neither of them notifies the view.
 */
#include "platform/forms/gridmodel.h"

#include <algorithm>

namespace kv::forms {

void GridModel::setFixed(int rows, int cols) {
  rows = std::clamp(rows, 0, 1);
  cols = std::clamp(cols, 0, 1);
  // A reset costs the view its selection and current cell, so unchanged counts skip it.
  if (rows == fixedRows_ && cols == fixedCols_) return;
  beginResetModel();
  fixedRows_ = rows;
  fixedCols_ = cols;
  endResetModel();
}

void GridModel::setColAlignment(int col, Qt::Alignment a) {
  if (col < 0) return;
  // New entries start as 0, the general alignment, so skipped columns are not affected.
  if (static_cast<size_t>(col) >= align_.size()) align_.resize(static_cast<size_t>(col) + 1);
  align_[static_cast<size_t>(col)] = a;
  // The range needs at least one row to name. A fixed column needs no signal because headers are
  // always centred.
  if (col >= fixedCols_ && rowCount() > 0)
    emit dataChanged(index(0, viewCol(col)), index(rowCount() - 1, viewCol(col)),
                     {Qt::TextAlignmentRole});
}

Qt::Alignment GridModel::colAlignment(int col, const QString& text) const {
  Qt::Alignment a;
  if (col >= 0 && static_cast<size_t>(col) < align_.size()) a = align_[static_cast<size_t>(col)];
  // Each direction is filled in only if unset: a column set to AlignTop alone still puts "12.5"
  // right and "12 kg" or an empty text left.
  if (!(a & Qt::AlignHorizontal_Mask)) {
    bool number = false;
    text.trimmed().toDouble(&number);
    a |= number ? Qt::AlignRight : Qt::AlignLeft;
  }
  if (!(a & Qt::AlignVertical_Mask)) a |= Qt::AlignVCenter;
  return a;
}

int GridModel::rowCount(const QModelIndex& parent) const {
  // Table cells have no children, hence 0 under a valid parent. The lower bound covers a grid of 0
  // rows with a fixed row, which would give -1.
  return parent.isValid() ? 0 : std::max(0, gridRows() - fixedRows_);
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, gridCols() - fixedCols_);
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int r = gridRow(index.row());
  const int c = gridCol(index.column());
  switch (role) {
    case Qt::DisplayRole:
      return cellText(r, c);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(colAlignment(c, cellText(r, c)));
    default:
      return styleData(r, c, role);
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const {
  const bool horizontal = o == Qt::Horizontal;
  if ((horizontal ? fixedRows_ : fixedCols_) == 0) return {};
  // With one fixed column, horizontal section 2 reads grid cell (0, 3).
  const int r = horizontal ? 0 : gridRow(section);
  const int c = horizontal ? gridCol(section) : 0;
  switch (role) {
    case Qt::DisplayRole:
      return cellText(r, c);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
      return styleData(r, c, role);
  }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// Creates an empty entry if the cell has none, so only the setters use it; styleData() looks up
// with find() and adds nothing.
GridModel::CellStyle& GridModel::styleOf(int row, int col) { return styles_[{row, col}]; }

void GridModel::setCellFont(int row, int col, const QFont& font) {
  styleOf(row, col).font = font;
  cellChanged(row, col);
}

void GridModel::setCellBackColor(int row, int col, const QColor& color) {
  styleOf(row, col).back = color;
  cellChanged(row, col);
}

void GridModel::setCellForeColor(int row, int col, const QColor& color) {
  styleOf(row, col).fore = color;
  cellChanged(row, col);
}

QVariant GridModel::styleData(int row, int col, int role) const {
  const auto at = styles_.find({row, col});
  if (at == styles_.end()) return {};
  const CellStyle& style = at->second;
  switch (role) {
    case Qt::FontRole:
      return style.font ? QVariant(*style.font) : QVariant();
    case Qt::BackgroundRole:
      return style.back.isValid() ? QVariant(style.back) : QVariant();
    case Qt::ForegroundRole:
      return style.fore.isValid() ? QVariant(style.fore) : QVariant();
    default:
      return {};
  }
}

void GridModel::moveStyleRows(int row, int count) {
  std::map<std::pair<int, int>, CellStyle> moved;
  for (auto& [cell, style] : styles_) {
    const int r = cell.first;
    if (r < row) {
      // Taking out one row at 2 (count -1) keeps row 1, drops row 2 and moves row 3 to 2. Putting
      // in two rows at 2 moves row 2 to 4. A second map is built because keys cannot be changed in
      // place.
      moved.emplace(cell, std::move(style));
    } else if (count > 0 || r >= row - count) {
      moved.emplace(std::make_pair(r + count, cell.second), std::move(style));
    }
  }
  styles_ = std::move(moved);
}

void GridModel::keepStylesWithin(int rows, int cols) {
  std::erase_if(styles_, [&](const auto& entry) {
    return entry.first.first >= rows || entry.first.second >= cols;
  });
}

void GridModel::cellChanged(int row, int col) {
  const bool fixedRow = row < fixedRows_;
  const bool fixedCol = col < fixedCols_;
  if (fixedRow && fixedCol) return;  // the corner is not shown
  // Headers listen to headerDataChanged, not dataChanged, so fixed cells need their own signal.
  if (fixedRow) {
    emit headerDataChanged(Qt::Horizontal, viewCol(col), viewCol(col));
  } else if (fixedCol) {
    emit headerDataChanged(Qt::Vertical, viewRow(row), viewRow(row));
  } else {
    const QModelIndex i = index(viewRow(row), viewCol(col));
    emit dataChanged(i, i);
  }
}

}  // namespace kv::forms
