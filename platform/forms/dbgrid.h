#pragma once
#include "platform/forms/gridbase.h"

namespace kv::forms {

class DataControl;
class RecordsetModel;

// A grid showing the records of a data control: the caption row holds the field names (the
// aliases of the query), row r the record at position r − fixedRows(). Choosing a row moves the
// recordset; moving the recordset through the data control moves the grid.
class DbGrid : public GridBase {
  Q_OBJECT
 public:
  // How a column shows its values: as stored, or as an amount with two decimals ("fixed":
  // 103.3 shows as 103.30; an empty value, or a text that is no number, shows as it is).
  enum class ColFormat { General, Amount };

  explicit DbGrid(QWidget* parent = nullptr);
  void setDataSource(DataControl* data);
  DataControl* dataSource() const { return data_; }

  // Declares the format of a grid column (counted like setColWidth); kept when the recordset
  // is replaced. Cells read through textMatrix() are those shown.
  void setColFormat(int col, ColFormat format);
  ColFormat colFormat(int col) const;

 protected:
  void cellEntered() override;

 private:
  void showContent();
  void followCurrent();
  DataControl* data_ = nullptr;
  RecordsetModel* records_;
  bool following_ = false;  // the grid is being moved to the recordset's record
};

}  // namespace kv::forms
