#pragma once
// A forward-only reader: steps through the rows of a query without keeping them. For reports
// and totals that read each row once; a window that moves back and forth uses a Recordset.
#include <QString>
#include <string_view>

#include "platform/db/database.h"

namespace kv::db {

class Query {
 public:
  Query(Database& db, const QString& sql, const Params& params = {});
  ~Query();
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  // Moves to the next row; false after the last one.
  bool next();

  int fieldCount() const;
  QString fieldName(int col) const;
  int fieldIndex(const QString& name) const;  // -1 when there is none; ignores ASCII case
  Value value(int col) const;
  bool isNull(int col) const;
  double number(int col) const;
  qint64 integer(int col) const;  // a whole number as the engine reads it (0 for null)
  QString text(int col) const;
  std::string_view utf8(int col) const;

 private:
  Database& db_;
  sqlite3_stmt* st_ = nullptr;
  QString sql_;
  bool done_ = false;
};

}  // namespace kv::db
