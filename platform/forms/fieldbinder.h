#pragma once
// Text boxes bound to the fields of a data control's current record: each box names its field
// (dynamic property "DataField") and shows that field of the current record; the window writes
// the boxes back into the recordset when it saves.
#include <QObject>
#include <QString>
#include <vector>

#include "platform/forms/datacontrol.h"

class QLineEdit;

namespace kv::forms {

class FieldBinder : public QObject {
  Q_OBJECT
 public:
  explicit FieldBinder(DataControl* data, QObject* parent = nullptr);
  // Binds a box to a field; the box gets the dynamic property "DataField".
  void bind(QLineEdit* box, const QString& field);
  // Fills every box from the current record (empty boxes when there is none). Runs by itself
  // whenever the data control's current record moves or its recordset is replaced.
  void showCurrent();
  // True when a box was changed by typing or code since the last showCurrent().
  bool dirty() const { return dirty_; }
  // Writes every bound box into its field; the recordset must be in edit() or addNew().
  void writeTo(kv::db::Recordset& rs) const;
  const std::vector<QLineEdit*>& boxes() const { return boxes_; }

 signals:
  void changed();  // a box changed after showCurrent()

 private:
  DataControl* data_;
  std::vector<QLineEdit*> boxes_;
  bool filling_ = false;
  bool dirty_ = false;
};

}  // namespace kv::forms
