#pragma once
// The data control of a window: it carries one recordset, whose current record the bound grid
// and the bound boxes show. Windows move the recordset through it so every bound control follows.
#include <QObject>
#include <memory>

#include "platform/db/recordset.h"
#include "platform/forms/flexgrid.h"

namespace kv::forms {

class RecordsetModel;

class DataControl : public QObject {
  Q_OBJECT
 public:
  explicit DataControl(QObject* parent = nullptr) : QObject(parent) {}

  bool hasRecordset() const { return rs_ != nullptr; }
  kv::db::Recordset& recordset();  // throws when none has been given
  // Takes the recordset; the bound controls show it from its first record.
  void setRecordset(kv::db::Recordset rs);
  void clearRecordset();
  // Runs the query again, keeping the current position (the last record when the list got
  // shorter than it).
  void refresh();
  // Tells the bound controls that rows were added, changed or deleted through recordset().
  void rowsChanged();
  // Moves to a record (0-based) and tells the bound controls.
  void moveTo(int position);
  // Tells the bound controls that the current record moved through recordset().
  void currentMoved();

 signals:
  // New content: another recordset, a refresh, or rows changed. currentChanged() follows.
  void recordsetReplaced();
  void currentChanged();  // the current record moved (or may have)

 private:
  std::unique_ptr<kv::db::Recordset> rs_;
};

// A grid showing the records of a data control: the caption row holds the field names (the
// aliases of the query), row r the record at position r − fixedRows(). Choosing a row moves the
// recordset; moving the recordset through the data control moves the grid.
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
