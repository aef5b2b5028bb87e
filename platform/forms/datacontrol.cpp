// DataControl: the recordset of a window and the signals its bound controls follow.
#include "platform/forms/datacontrol.h"

#include <algorithm>

#include "platform/db/error.h"

namespace kv::forms {

// Owns at most one recordset and announces each change to it with signals. New content sends
// recordsetReplaced before currentChanged, so listeners can rebuild their rows before they follow
// the position. Access through recordset() throws when there is none, while refresh() then does
// nothing.
kv::db::Recordset& DataControl::recordset() {
  if (!rs_) throw kv::db::Error(QStringLiteral("the data control has no recordset"));
  return *rs_;
}

void DataControl::setRecordset(kv::db::Recordset rs) {
  rs_ = std::make_unique<kv::db::Recordset>(std::move(rs));
  if (rs_->recordCount() > 0) rs_->moveFirst();
  emit recordsetReplaced();
  emit currentChanged();
}

void DataControl::clearRecordset() {
  rs_.reset();
  emit recordsetReplaced();
  emit currentChanged();
}

void DataControl::refresh() {
  if (!rs_) return;
  // Read before requery(), which moves to the first row. Position 7 with 5 rows left becomes 4; a
  // recordset that had no current record stays on the first.
  const int pos = rs_->absolutePosition();
  rs_->requery();
  const int count = rs_->recordCount();
  if (pos >= 0 && count > 0) rs_->setAbsolutePosition(std::min(pos, count - 1));
  emit recordsetReplaced();
  emit currentChanged();
}

void DataControl::rowsChanged() {
  emit recordsetReplaced();
  emit currentChanged();
}

void DataControl::moveTo(int position) {
  recordset().setAbsolutePosition(position);
  emit currentChanged();
}

void DataControl::currentMoved() { emit currentChanged(); }

}  // namespace kv::forms
