#pragma once
#include "platform/forms/gridbase.h"

class QTimer;

namespace kv::forms {

class DataControl;
class RecordsetModel;

// A grid showing the records of a data control: the caption row holds the field names (the
// aliases of the query), row r the record at position r − fixedRows(). Choosing a row moves the
// recordset; moving the recordset through the data control moves the grid. A recordset read in
// parts shows its first rows at once; the grid reads the others as the view is scrolled to them
// and, a part at a time between the events of the window, to the end, so that its query (and
// the database's read lock) is held no longer than reading it whole would take.
class DbGrid : public GridBase {
  Q_OBJECT
 public:
  // How a column shows its values: as stored; as an amount with two decimals (103.3 shows
  // as 103.30; an empty value, or a text that is no number, shows as it is); or as a figure
  // with two decimals whatever it holds (the leading number of its text, as Val reads it:
  // empty, null or no number shows 0.00), as a summed column of a report shows.
  enum class ColFormat { General, Amount, Figure };

  explicit DbGrid(QWidget* parent = nullptr);
  void setDataSource(DataControl* data);
  DataControl* dataSource() const { return data_; }

  // Declares the format of a grid column (counted like setColWidth); kept when the recordset
  // is replaced. Cells read through textMatrix() are those shown.
  void setColFormat(int col, ColFormat format);
  ColFormat colFormat(int col) const;

  // Rows shown below the records, cell texts by grid column (a totals row, an empty row):
  // they belong to no record, and stay, whatever recordset is shown, until set again.
  void setTrailingRows(const QList<QStringList>& rows);

  // Reads every row of a recordset read in parts now (printing); a failure gives its message.
  void readAll() override;

 signals:
  // The rest of a recordset read in parts has been read (whole), or its reading failed (the
  // rows read so far stay).
  void recordsRead(bool whole);

 protected:
  void cellEntered() override;

 private:
  void showContent();
  void followCurrent();
  void readMore(int rows);  // the next rows of a recordset read in parts
  friend class RecordsetModel;
  DataControl* data_ = nullptr;
  RecordsetModel* records_;
  QTimer* reader_;          // reads the rest of a recordset read in parts
  bool following_ = false;  // the grid is being moved to the recordset's record
};

}  // namespace kv::forms
