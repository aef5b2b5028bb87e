#include "platform/db/transaction.h"

namespace kv::db {

namespace {
int savepointSerial = 0;
}

Transaction::Transaction(Database& db) : db_(db) {
  if (db_.inTransaction()) {
    savepoint_ = QStringLiteral("kv_sp_%1").arg(++savepointSerial);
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

ReadTransaction::ReadTransaction(Database& db)
    : db_(db), savepoint_(QStringLiteral("kv_read_%1").arg(++savepointSerial)) {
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
