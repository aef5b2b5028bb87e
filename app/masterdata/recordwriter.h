#pragma once
// Writing one record of a master-data list: the values typed into a card or panel go into the
// fields named by the boxes' data fields (the captions of the list query), either as a new
// record or into the current one. A write that the database refuses leaves the recordset as it
// was, with no pending change, and throws kv::db::Error.
#include <QString>
#include <utility>
#include <vector>

#include "platform/db/recordset.h"

namespace masterdata {

// Field name (a caption of the list query) and the text to store, as typed.
using FieldValues = std::vector<std::pair<QString, QString>>;

enum class WriteMode { Add, Change };

// Adds a record, or changes the current one, with the given values. After a successful add
// the new record is the current one.
void writeRecord(kv::db::Recordset& rs, WriteMode mode, const FieldValues& values);

// Deletes the record at position (0-based) and re-reads nothing; throws kv::db::Error.
void deleteRecordAt(kv::db::Recordset& rs, int position);

}  // namespace masterdata
