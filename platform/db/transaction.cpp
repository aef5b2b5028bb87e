#include "platform/db/transaction.h"

namespace kv::db {

// Every savepoint of a kind has the same name: RELEASE and ROLLBACK TO act on the innermost
// savepoint of a name, which, as the objects live and go in nested scopes, is always the
// object's own; and the few statement texts stay in the connection's statement cache.

Transaction::Transaction(Database& db) : db_(db) {
  if (db_.inTransaction()) {
    savepoint_ = QStringLiteral("kv_sp");
    db_.execute(QStringLiteral("SAVEPOINT ") + savepoint_);
  } else {
    db_.execute(QStringLiteral("BEGIN IMMEDIATE"));
  }
}

Transaction::~Transaction() {
  if (done_) return;
  try {
    rollback();
  } catch (...) {
    // A rollback that fails leaves the engine to undo the work when the connection closes.
  }
}

void Transaction::commit() {
  if (done_) return;
  if (savepoint_.isEmpty())
    db_.execute(QStringLiteral("COMMIT"));
  else
    db_.execute(QStringLiteral("RELEASE ") + savepoint_);
  done_ = true;
}

void Transaction::rollback() {
  if (done_) return;
  done_ = true;
  if (savepoint_.isEmpty()) {
    if (db_.inTransaction()) db_.execute(QStringLiteral("ROLLBACK"));
  } else {
    db_.execute(QStringLiteral("ROLLBACK TO ") + savepoint_);
    db_.execute(QStringLiteral("RELEASE ") + savepoint_);
  }
}

ReadTransaction::ReadTransaction(Database& db) : db_(db), savepoint_(QStringLiteral("kv_read")) {
  // Outside a transaction a savepoint begins a deferred one: the first read takes the lock.
  db_.execute(QStringLiteral("SAVEPOINT ") + savepoint_);
}

ReadTransaction::~ReadTransaction() {
  try {
    db_.execute(QStringLiteral("RELEASE ") + savepoint_);
  } catch (...) {
    // Nothing was written; the lock goes when the connection's transaction ends.
  }
}

}  // namespace kv::db
