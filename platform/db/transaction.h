#pragma once
// A unit of work that either happens whole or not at all: begun at construction, rolled back
// at destruction unless committed. Inside another transaction it becomes a savepoint.
#include "platform/db/database.h"

namespace kv::db {

class Transaction {
 public:
  explicit Transaction(Database& db);
  explicit Transaction(const DatabasePtr& db) : Transaction(*db) {}
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();
  void rollback();

 private:
  Database& db_;
  QString savepoint_;  // empty for an outermost transaction
  bool done_ = false;
};

// Reads that must see the database as one moment (a question and the rows it decides): from
// the first read on, the connection holds the read lock until the object goes, so no other
// connection's writes land in between. Never held while a window waits for a person.
class ReadTransaction {
 public:
  explicit ReadTransaction(Database& db);
  ~ReadTransaction();
  ReadTransaction(const ReadTransaction&) = delete;
  ReadTransaction& operator=(const ReadTransaction&) = delete;

 private:
  Database& db_;
  QString savepoint_;
};

}  // namespace kv::db
