/*
 * Both functions work on the caller's recordset and move its current record: an add ends on the
 * last record, a delete first goes to the given position.
 */
#include "app/masterdata/recordwriter.h"

namespace masterdata {

void writeRecord(kv::db::Recordset& rs, WriteMode mode, const FieldValues& values) {
  try {
    if (mode == WriteMode::Add) {
      rs.addNew();
    } else {
      rs.edit();
    }
    for (const auto& [field, text] : values) rs.setValue(field, text);
    rs.update();
  } catch (...) {
    rs.cancelUpdate();
    throw;
  }
  if (mode == WriteMode::Add) rs.moveLast();
}

void deleteRecordAt(kv::db::Recordset& rs, int position) {
  rs.setAbsolutePosition(position);
  rs.remove();
}

}  // namespace masterdata
