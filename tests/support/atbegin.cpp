/*
 * Hooks into SQLite's statement trace to run an action just as the watched connection starts a
 * transaction.
 */
#include "tests/support/atbegin.h"

#include <sqlite3.h>

#include <QByteArray>
#include <utility>

namespace kv::test {

AtBegin::AtBegin(kv::db::Database& watched, std::function<void()> action)
    : watched_(watched), action_(std::move(action)) {
  sqlite3_trace_v2(watched_.handle(), SQLITE_TRACE_STMT, onStatement, this);
}

// SQLite holds a plain pointer to this object, so the trace must end before the object does.
AtBegin::~AtBegin() { sqlite3_trace_v2(watched_.handle(), 0, nullptr, nullptr); }

int AtBegin::onStatement(unsigned type, void* context, void* statement, void*) {
  auto* self = static_cast<AtBegin*>(context);
  const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
  if (type == SQLITE_TRACE_STMT && !self->fired_ && sql && qstrncmp(sql, "BEGIN", 5) == 0) {
    // Set before the action runs, so a BEGIN on the watched connection within it cannot start it
    // again.
    self->fired_ = true;
    self->action_();
  }
  return 0;
}

}  // namespace kv::test
