#pragma once
// The rows of a result as texts, for comparing results in tests.
#include <QStringList>

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace kv::test {

// Each row of a result, its fields' texts joined by "|" (numbers as the engine gives them,
// null as "").
inline QStringList rowTexts(kv::db::Recordset rs) {
  QStringList out;
  for (; !rs.eof(); rs.moveNext()) {
    QStringList cells;
    for (int c = 0; c < rs.fieldCount(); ++c) cells << rs.text(c);
    out << cells.join('|');
  }
  return out;
}

// Each row of a query on db, as rowTexts gives it.
inline QStringList rows(kv::db::Database& db, const QString& sql,
                        const kv::db::Params& params = {}) {
  return rowTexts(db.openRecordset(sql, params));
}

}  // namespace kv::test
