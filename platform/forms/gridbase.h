#pragma once
// A grid addressed the way the windows think of it: cells by row and column counted from the
// top-left including the fixed (caption) row, a current cell, column widths in twips, and the
// flat cell index row × column count + column. FlexGrid (flexgrid.h) keeps its own texts; DbGrid
// (dbgrid.h) shows the records of a data control.
#include <QTableView>
#include <vector>

namespace kv::forms {

class GridModel;

class GridBase : public QTableView {
  Q_OBJECT
 public:
  // Sizes, counted like the windows count them: rows() includes the fixed caption row.
  int rows() const;
  int cols() const;
  int fixedRows() const { return fixedRows_; }  // 0 or 1: row 0 is the caption row
  void setFixedRows(int n);
  int fixedCols() const { return fixedCols_; }  // 0 or 1: column 0 is a fixed row-caption column
  void setFixedCols(int n);

  // Reads every row a grid has still to read (a result read in parts), so that rows() and
  // textMatrix() give the whole of it; a grid that holds all its rows does nothing.
  virtual void readAll() {}

  QString textMatrix(int row, int col) const;
  int Fgi(int row, int col) const { return row * cols() + col; }
  QString textArray(int index) const { return textMatrix(index / cols(), index % cols()); }

  // The current cell, in grid coordinates (the first data row is fixedRows()).
  int row() const;
  int col() const;
  void setRow(int row);
  void setCol(int col);
  int topRow() const;
  void setTopRow(int row);

  // Column -1 (row -1) sets every column (row). A width of 0 hides the column. Widths given
  // here survive a change of content (a new recordset, more columns).
  int colWidth(int col) const;  // twips
  void setColWidth(int col, int twips);
  int rowHeight(int row) const;  // twips
  void setRowHeight(int row, int twips);
  // No alignment (the default) is the general one: numbers right, text left.
  void setColAlignment(int col, Qt::Alignment a);

  // Where a cell lies, in the coordinates of the grid widget (for a floating editor).
  QRect cellRect(int row, int col) const;

  static int twipsToPixels(int twips);
  static int pixelsToTwips(int pixels);

 signals:
  void enterCell();  // the current cell changed, by mouse, keys or code
  void dblClick();   // a double click on a data cell
  // A key on the grid; set e->accept() to stop default handling. Text committed by an input
  // method arrives here too, as a key event with key 0 and that text.
  void keyDown(QKeyEvent* e);

 protected:
  explicit GridBase(QWidget* parent);
  void setGridModel(GridModel* m);
  GridModel* gridModel() const { return model_; }
  void keyPressEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void changeEvent(QEvent* e) override;
  // Runs when the current cell changed, before enterCell() is emitted.
  virtual void cellEntered() {}
  // Makes (row, col) current, selecting its row, without scrolling.
  void setCurrentCell(int row, int col);
  // Gives the columns their widths again after the model reset or gained columns.
  void applyColWidths();
  bool hasColWidth(int col) const {
    return col >= 0 && static_cast<size_t>(col) < colTwips_.size() &&
           colTwips_[static_cast<size_t>(col)] >= 0;
  }

 private:
  void updateMetrics();
  GridModel* model_ = nullptr;
  int fixedRows_ = 1;
  int fixedCols_ = 0;
  std::vector<int> colTwips_;  // by grid column; -1: the default width
};

}  // namespace kv::forms
