/*
 * Captures the SQL that a callback runs on a connection through SQLite's statement trace, then
 * asks the engine for the plan of each captured text. The texts gather in a list local to the
 * call. Planning starts only once the trace is off, so the EXPLAIN statements are not recorded
 * too.
 */
#include "tests/support/queryplans.h"

#include <sqlite3.h>

namespace kv::test {

namespace {

int recordStatement(unsigned type, void* context, void* statement, void*) {
  if (type == SQLITE_TRACE_STMT) {
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    if (sql) static_cast<QStringList*>(context)->append(QString::fromUtf8(sql));
  }
  return 0;
}

}  // namespace

std::vector<PlannedStatement> statementsRunBy(kv::db::Database& db,
                                              const std::function<void()>& body) {
  QStringList run;
  sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, recordStatement, &run);
  try {
    body();
  } catch (...) {
    // The trace holds the address of run, so it must be removed before the exception unwinds this
    // frame.
    sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
    throw;
  }
  sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
  std::vector<PlannedStatement> out;
  for (const QString& sql : run) out.push_back({sql, queryPlan(db, sql)});
  return out;
}

QStringList queryPlan(kv::db::Database& db, const QString& sql) {
  QStringList plan;
  sqlite3_stmt* st = nullptr;
  const QByteArray text = (QStringLiteral("EXPLAIN QUERY PLAN ") + sql).toUtf8();
  if (sqlite3_prepare_v2(db.handle(), text.constData(), -1, &st, nullptr) != SQLITE_OK) {
    // SQL that cannot be prepared yields a single "error: " line instead of a plan.
    plan << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db.handle()));
    sqlite3_finalize(st);
    return plan;
  }
  while (sqlite3_step(st) == SQLITE_ROW)
    plan << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
  sqlite3_finalize(st);
  return plan;
}

}  // namespace kv::test
