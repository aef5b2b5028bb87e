#pragma once
// The table model under a grid. It speaks grid coordinates (the fixed caption row and column
// included) to its subclasses and shows the fixed row and column as the view's headers, so a
// subclass only says how big the grid is and what text a cell holds.
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace kv::forms {

class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit GridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // The whole grid, fixed row and column included.
  virtual int gridRows() const = 0;
  virtual int gridCols() const = 0;
  virtual QString cellText(int row, int col) const = 0;  // "" outside the grid

  int fixedRows() const { return fixedRows_; }
  int fixedCols() const { return fixedCols_; }
  void setFixed(int rows, int cols);

  // An unset alignment is the general one: numbers to the right, other text to the left.
  void setColAlignment(int col, Qt::Alignment a);
  Qt::Alignment colAlignment(int col, const QString& text) const;

  // A cell's own font and colours, answered through the font, background and foreground
  // roles (of the headers for fixed cells); a cell without them answers nothing there. They
  // move with the cell's row when rows are put in or taken out.
  void setCellFont(int row, int col, const QFont& font);
  void setCellBackColor(int row, int col, const QColor& color);
  void setCellForeColor(int row, int col, const QColor& color);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 protected:
  // Grid coordinates of view rows and columns and back.
  int gridRow(int viewRow) const { return viewRow + fixedRows_; }
  int gridCol(int viewCol) const { return viewCol + fixedCols_; }
  int viewRow(int gridRow) const { return gridRow - fixedRows_; }
  int viewCol(int gridCol) const { return gridCol - fixedCols_; }
  // Tells the view that one cell changed, whether it is a header or a data cell.
  void cellChanged(int row, int col);
  // Keeps the cells' own fonts and colours with their cells as rows come and go: count rows
  // put in before row (a negative count: rows taken out from row on), and only the cells
  // inside rows x cols kept when the grid shrinks at its ends.
  void moveStyleRows(int row, int count);
  void keepStylesWithin(int rows, int cols);

 private:
  int fixedRows_ = 1;
  int fixedCols_ = 0;
  struct CellStyle {
    std::optional<QFont> font;
    QColor back, fore;  // invalid: none of the cell's own
  };
  QVariant styleData(int row, int col, int role) const;
  CellStyle& styleOf(int row, int col);

  std::vector<Qt::Alignment> align_;                 // by grid column; 0 = general
  std::map<std::pair<int, int>, CellStyle> styles_;  // by grid row and column
};

}  // namespace kv::forms
