#pragma once
// The data control of a window: it carries one recordset, whose current record the bound grid
// and the bound boxes show. Windows move the recordset through it so every bound control follows.
#include <QObject>
#include <memory>

#include "platform/db/recordset.h"

namespace kv::forms {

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

}  // namespace kv::forms
