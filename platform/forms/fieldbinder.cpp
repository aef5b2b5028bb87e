// FieldBinder: text boxes that show and write fields of the current record.
#include "platform/forms/fieldbinder.h"

#include <QLineEdit>
#include <QPointer>

namespace kv::forms {

namespace {
constexpr const char* kDataField = "DataField";
}

FieldBinder::FieldBinder(DataControl* data, QObject* parent) : QObject(parent), data_(data) {
  connect(data_, &DataControl::recordsetReplaced, this, &FieldBinder::showCurrent);
  connect(data_, &DataControl::currentChanged, this, &FieldBinder::showCurrent);
}

void FieldBinder::bind(QLineEdit* box, const QString& field) {
  // showCurrent() and writeTo() read the field name from this property each time; the binder keeps
  // no copy of it.
  box->setProperty(kDataField, field);
  boxes_.push_back(box);
  connect(box, &QLineEdit::textChanged, this, [this] {
    if (filling_) return;
    dirty_ = true;
    emit changed();
  });
  // Takes the box out of the list when it is deleted, so the loops over boxes_ do not meet a
  // dangling pointer.
  connect(box, &QObject::destroyed, this, [this, box] { std::erase(boxes_, box); });
  // showCurrent() clears dirty_, so the state from before the binding is put back afterwards.
  const bool wasDirty = dirty_;
  showCurrent();
  dirty_ = wasDirty;
}

void FieldBinder::showCurrent() {
  kv::db::Recordset* rs = data_->hasRecordset() ? &data_->recordset() : nullptr;
  const bool onRecord = rs && !rs->bof() && !rs->eof();
  // setText() emits textChanged; while this flag is set, the handler from bind() does not count
  // that as a change.
  filling_ = true;
  for (QLineEdit* box : boxes_) {
    QString text;
    if (onRecord) {
      const int col = rs->fieldIndex(box->property(kDataField).toString());
      if (col >= 0) {
        text = rs->text(col);
      } else {
        qWarning("FieldBinder: the recordset has no field %s",
                 qPrintable(box->property(kDataField).toString()));
      }
    }
    box->setText(text);
    // setText() leaves the cursor at the end, which would show a long text by its tail.
    box->setCursorPosition(0);
  }
  filling_ = false;
  dirty_ = false;
}

void FieldBinder::writeTo(kv::db::Recordset& rs) const {
  for (QLineEdit* box : boxes_)
    rs.setValue(box->property(kDataField).toString(), kv::db::Value(box->text()));
}

}  // namespace kv::forms
