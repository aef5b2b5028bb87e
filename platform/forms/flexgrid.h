#pragma once
#include "platform/forms/gridbase.h"

namespace kv::forms {

class FlexModel;

// A grid that holds its own texts.
class FlexGrid : public GridBase {
  Q_OBJECT
 public:
  explicit FlexGrid(QWidget* parent = nullptr);
  void setRows(int n);  // includes the fixed row
  void setCols(int n);
  void setTextMatrix(int row, int col, const QString& text);
  void setTextArray(int index, const QString& text) {
    setTextMatrix(index / cols(), index % cols(), text);
  }
  // Adds a row with tab-separated cell texts, at the end or before row index.
  void addItem(const QString& tabSeparated, int index = -1);
  void removeItem(int row);
  void clearTexts();  // every cell empty, sizes kept
  // A cell's own font and colours (the grid's model answers them in its font, background and
  // foreground roles); they move with the cell's row as rows are added or removed, and go with
  // the rows and columns the grid sheds.
  void setCellFont(int row, int col, const QFont& font);
  void setCellBackColor(int row, int col, const QColor& color);
  void setCellForeColor(int row, int col, const QColor& color);

 private:
  FlexModel* flex_;
};

}  // namespace kv::forms
