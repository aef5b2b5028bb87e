/*
 * Runs one SQL query on a statement of its own and hands out the current row's columns straight
 * from the engine, copying no rows. The constructor prepares and binds, next() steps, and the
 * column readers are meaningful only after next() has returned true.
 */
#include "platform/db/query.h"

#include <sqlite3.h>

namespace kv::db {

Query::Query(Database& db, const QString& sql, const Params& params) : db_(db), sql_(sql) {
  // Its own statement: the reader may stay open while other statements run on the connection.
  const QByteArray text = sql.toUtf8();
  if (sqlite3_prepare_v2(db.handle(), text.constData(), static_cast<int>(text.size()), &st_,
                         nullptr) != SQLITE_OK)
    db.fail(sql);
  // The engine reports success but gives no statement for blank or comment-only text.
  if (!st_) throw Error(QStringLiteral("empty statement"));
  try {
    db.bind(st_, params);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the statement is released here.
    sqlite3_finalize(st_);
    throw;
  }
}

Query::~Query() { sqlite3_finalize(st_); }

bool Query::next() {
  if (done_) return false;  // stepping on would start the statement over
  const int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return true;
  // Set before the failure is thrown, so a call after an error also returns false.
  done_ = true;
  if (rc != SQLITE_DONE) db_.fail(sql_);
  return false;
}

int Query::fieldCount() const { return sqlite3_column_count(st_); }

QString Query::fieldName(int col) const { return QString::fromUtf8(sqlite3_column_name(st_, col)); }

int Query::fieldIndex(const QString& name) const {
  for (int c = 0; c < fieldCount(); ++c)
    if (fieldName(c).compare(name, Qt::CaseInsensitive) == 0) return c;
  return -1;
}

bool Query::isNull(int col) const { return sqlite3_column_type(st_, col) == SQLITE_NULL; }

double Query::number(int col) const {
  if (sqlite3_column_type(st_, col) == SQLITE_TEXT) return value(col).toDouble();
  return sqlite3_column_double(st_, col);
}

qint64 Query::integer(int col) const { return sqlite3_column_int64(st_, col); }

// The view points into the engine's memory: copy it before the next next() or the reader's end. A
// number gives an empty view, not its digits.
std::string_view Query::utf8(int col) const {
  if (sqlite3_column_type(st_, col) != SQLITE_TEXT) return {};
  const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
  return std::string_view(p, static_cast<size_t>(sqlite3_column_bytes(st_, col)));
}

QString Query::text(int col) const { return value(col).toString(); }

Value Query::value(int col) const {
  switch (sqlite3_column_type(st_, col)) {
    case SQLITE_INTEGER:
      return Value(static_cast<qint64>(sqlite3_column_int64(st_, col)));
    case SQLITE_FLOAT:
      return Value(sqlite3_column_double(st_, col));
    case SQLITE_NULL:
      return Value();
    default: {
      std::string_view v = utf8(col);
      return Value(QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())));
    }
  }
}

}  // namespace kv::db
