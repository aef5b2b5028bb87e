// FlexGrid: a grid holding its own texts, row by row.
#include "platform/forms/flexgrid.h"

#include <QDebug>
#include <algorithm>

#include "platform/forms/gridmodel.h"

namespace kv::forms {

// The texts of every cell, fixed ones included, row after row.
class FlexModel : public GridModel {
 public:
  using GridModel::GridModel;

  int gridRows() const override { return rows_; }
  int gridCols() const override { return cols_; }
  QString cellText(int row, int col) const override {
    if (!contains(row, col)) return QString();
    return texts_[at(row, col)];
  }

  bool contains(int row, int col) const {
    return row >= 0 && row < rows_ && col >= 0 && col < cols_;
  }

  void setText(int row, int col, const QString& text) {
    if (!contains(row, col)) {
      qWarning("FlexGrid: cell (%d, %d) outside a grid of %d x %d", row, col, rows_, cols_);
      return;
    }
    texts_[at(row, col)] = text;
    cellChanged(row, col);
  }

  void setRows(int n) {
    n = std::max(n, 0);
    if (n == rows_) return;
    // Rows come and go at the end; those inside the fixed row are not in the view.
    const int firstView = std::max(viewRow(std::min(n, rows_)), 0);
    const int lastView = viewRow(std::max(n, rows_)) - 1;
    // A change wholly inside the fixed rows has no view rows to announce, and Qt's begin calls
    // need a range that is not empty. With one fixed row, going from 0 rows to 1 gives firstView 0
    // and lastView -1.
    const bool notify = lastView >= firstView;
    if (n > rows_) {
      if (notify) beginInsertRows(QModelIndex(), firstView, lastView);
      rows_ = n;
      // The width is unchanged, so each remaining text keeps its index and the vector only grows
      // or shrinks at its end.
      texts_.resize(static_cast<size_t>(rows_) * cols_);
      if (notify) endInsertRows();
    } else {
      if (notify) beginRemoveRows(QModelIndex(), firstView, lastView);
      rows_ = n;
      texts_.resize(static_cast<size_t>(rows_) * cols_);
      // Styles are kept apart from texts_ and have to be cut back as well, or a row added later
      // could show an old font or colour.
      keepStylesWithin(rows_, cols_);
      if (notify) endRemoveRows();
    }
  }

  void setCols(int n) {
    n = std::max(n, 0);
    if (n == cols_) return;
    const int firstView = std::max(viewCol(std::min(n, cols_)), 0);
    const int lastView = viewCol(std::max(n, cols_)) - 1;
    const bool notify = lastView >= firstView;
    // A new width changes the index of the cells after the first row, so the texts move to a new
    // vector: cell (1, 0) is at 2 with two columns and at 3 with three.
    std::vector<QString> next(static_cast<size_t>(rows_) * n);
    const int keep = std::min(n, cols_);
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < keep; ++c)
        next[static_cast<size_t>(r) * n + c] = std::move(texts_[at(r, c)]);
    if (n > cols_) {
      if (notify) beginInsertColumns(QModelIndex(), firstView, lastView);
      cols_ = n;
      texts_ = std::move(next);
      if (notify) endInsertColumns();
    } else {
      if (notify) beginRemoveColumns(QModelIndex(), firstView, lastView);
      cols_ = n;
      texts_ = std::move(next);
      keepStylesWithin(rows_, cols_);
      if (notify) endRemoveColumns();
    }
  }

  void insertRow(int row, const QStringList& cells) {
    // A row past the end becomes an append, a negative one goes to the top.
    row = std::clamp(row, 0, rows_);
    std::vector<QString> line(static_cast<size_t>(cols_));
    // Surplus cells are dropped, missing ones stay empty, so the line is exactly cols_ long.
    for (int c = 0; c < cols_ && c < cells.size(); ++c) line[static_cast<size_t>(c)] = cells[c];
    const bool inView = row >= fixedRows();
    if (inView) {
      beginInsertRows(QModelIndex(), viewRow(row), viewRow(row));
    } else {
      // A row put among the fixed ones changes the captions and pushes a fixed row into the view;
      // a plain row insertion does not describe that, so the view is reset.
      beginResetModel();
    }
    // For row == rows_ the index equals texts_.size(), so appending takes the same path.
    texts_.insert(texts_.begin() + static_cast<std::ptrdiff_t>(at(row, 0)),
                  std::make_move_iterator(line.begin()), std::make_move_iterator(line.end()));
    ++rows_;
    // Done before the end call, so that the view finds the styles on their new rows when it reads
    // the cells again.
    moveStyleRows(row, 1);
    if (inView) {
      endInsertRows();
    } else {
      endResetModel();
    }
  }

  void removeRow(int row) {
    if (row < 0 || row >= rows_) {
      qWarning("FlexGrid: no row %d to remove in a grid of %d rows", row, rows_);
      return;
    }
    const bool inView = row >= fixedRows();
    if (inView) {
      beginRemoveRows(QModelIndex(), viewRow(row), viewRow(row));
    } else {
      // As in insertRow(): taking out a fixed row draws the following row up into the captions.
      beginResetModel();
    }
    const auto first = texts_.begin() + static_cast<std::ptrdiff_t>(at(row, 0));
    texts_.erase(first, first + cols_);
    --rows_;
    moveStyleRows(row, -1);
    if (inView) {
      endRemoveRows();
    } else {
      endResetModel();
    }
  }

  void clear() {
    // Only the texts are emptied; fonts and colours of cells are not touched here.
    std::fill(texts_.begin(), texts_.end(), QString());
    if (rowCount() > 0 && columnCount() > 0)
      emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    // The fixed cells reach the view as header data, which dataChanged does not cover.
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
  }

 private:
  // The cast comes first so that the product is not computed in int. With three columns, cell (2,
  // 1) is at 2 * 3 + 1 = 7.
  size_t at(int row, int col) const { return static_cast<size_t>(row) * cols_ + col; }

  int rows_ = 2;
  int cols_ = 2;
  // Four texts for the starting 2 x 2 grid; at() relies on texts_ holding rows_ * cols_ entries,
  // so each change of size must change both.
  std::vector<QString> texts_ = std::vector<QString>(4);
};

FlexGrid::FlexGrid(QWidget* parent) : GridBase(parent), flex_(new FlexModel(this)) {
  setGridModel(flex_);
}

void FlexGrid::setRows(int n) { flex_->setRows(n); }

void FlexGrid::setCols(int n) { flex_->setCols(n); }

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
  flex_->setText(row, col, text);
}

void FlexGrid::addItem(const QString& tabSeparated, int index) {
  // In a grid of 3 rows, index -1 makes the new row number 3. An empty string splits into one
  // empty piece, so it adds an empty row.
  flex_->insertRow(index < 0 ? rows() : index, tabSeparated.split(QLatin1Char('\t')));
}

void FlexGrid::removeItem(int row) { flex_->removeRow(row); }

void FlexGrid::clearTexts() { flex_->clear(); }

void FlexGrid::setCellFont(int row, int col, const QFont& font) {
  flex_->setCellFont(row, col, font);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color) {
  flex_->setCellBackColor(row, col, color);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color) {
  flex_->setCellForeColor(row, col, color);
}

}  // namespace kv::forms
