#pragma once
// What the grid renderers read of a host's grid (kv::forms::FlexGrid or DbGrid, or any other
// table view: a QTableWidget, a QTableView over the host's model), through its model and
// headers: cells by grid row and column (a shown caption row is row 0, a shown row header
// column 0), sizes in twips, colours as the host's colour values (a system colour as
// &H800000xx, else &HBBGGRR).
#include <QFont>
#include <QString>
#include <QtGlobal>

#include "controls/printpreview/export.h"

class QTableView;

namespace kv::forms {
class GridBase;
}

namespace printpreview {

// The system colours a grid shows when it was given none of its own.
inline constexpr qint64 kSysWindow = 0x80000005;
inline constexpr qint64 kSysWindowText = 0x80000008;
inline constexpr qint64 kSysButtonFace = 0x8000000F;
inline constexpr qint64 kSysButtonText = 0x80000012;

class HostGrid {
 public:
  // Holds the grid's painting back while it is read.
  explicit HostGrid(QTableView* view);
  ~HostGrid();
  HostGrid(const HostGrid&) = delete;
  HostGrid& operator=(const HostGrid&) = delete;

  int rows() const;
  int cols() const;
  int fixedRows() const;
  int fixedCols() const;
  // 1 when the grid draws its cell lines, else 0.
  int gridLines() const;
  bool wordWrap() const;
  bool rightToLeft() const;
  // The caption row's lines of text: 1 when the grid shows its caption row, else 0.
  int headLines() const;
  // The grid's place on its container and its width, twips.
  int left() const;
  int width() const;

  QFont font() const;
  QFont headFont() const;
  QString text(int row, int col) const;
  int colWidth(int col) const;
  int rowHeight(int row) const;
  // The height of a record's row, also when there is none.
  int dataRowHeight() const;
  // Whether a column is shown (a hidden one has no width).
  bool colVisible(int col) const;
  // Whether a row is shown: a caption row, or a row the grid neither hides nor makes 0 high.
  bool rowVisible(int row) const;
  // The cell's alignment as the grid shows it: 0 to 8, left top to right bottom by threes.
  int cellAlignment(int row, int col) const;
  QFont cellFont(int row, int col) const;
  // The cell's own colours, 0 when it has none.
  qint64 cellBackColor(int row, int col) const;
  qint64 cellForeColor(int row, int col) const;

  qint64 backColor() const;
  qint64 foreColor() const;
  qint64 backColorFixed() const;
  qint64 foreColorFixed() const;
  qint64 gridColor() const;
  qint64 gridColorFixed() const;

 private:
  QVariant cellData(int row, int col, int role) const;
  QTableView* view_;
  // The platform's grid, which keeps its own sizes and texts; null for another table view.
  kv::forms::GridBase* grid_;
  bool updates_;
};

// A colour as the host's colour value: &HBBGGRR.
qint64 hostColorValue(const QColor& color);

}  // namespace printpreview
