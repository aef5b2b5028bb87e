#pragma once
// The program's connection to one database file: statements, recordsets, transactions and
// the schema questions the upgrade asks. Every value from a window is a bound parameter.
#include <korvane/platform/db/error.h>
#include <korvane/platform/db/value.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kv::db {

class Recordset;
struct RecordsetShape;
using Params = std::vector<Value>;

class Database : public std::enable_shared_from_this<Database> {
 public:
  enum class Mode { OpenExisting, CreateIfMissing };

  // Opens (or creates) the file. Throws Error naming the file when it cannot be opened or is
  // not a database. A created file is readable and writable by its owner only.
  static std::shared_ptr<Database> open(const QString& path, Mode mode = Mode::OpenExisting);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  QString path() const { return path_; }

  // Runs one statement; returns the number of rows it changed.
  int execute(const QString& sql, const Params& params = {});
  // Runs several statements separated by semicolons, without parameters (schema scripts).
  void executeScript(const QString& sql);
  // The first column of the first row, or null when there is no row.
  Value scalar(const QString& sql, const Params& params = {});
  // Runs a query and reads its rows. A query over the columns of one table can be edited.
  Recordset openRecordset(const QString& sql, const Params& params = {});
  // Runs a query and reads its first rows; Recordset::fetch reads the others. The recordset is
  // read-only and holds the query open until it has been read whole.
  Recordset openRecordsetInParts(const QString& sql, const Params& params, int firstRows);
  // The same, with the statement run once for each set of parameters in turn: the rows of the
  // first run, then those of the next, and so on (a long result put together from many short
  // ordered reads, whose first rows come as soon as the first runs have given them). The read
  // lock is held from the first run to the end of the last: every run sees the same moment.
  Recordset openRecordsetInRuns(const QString& sql, std::vector<Params> runs, int firstRows);

  qint64 lastInsertRowId() const;
  bool inTransaction() const;

  // Schema questions.
  bool tableExists(const QString& name);
  bool columnExists(const QString& table, const QString& column);
  QStringList columnNames(const QString& table);

  sqlite3* handle() const { return db_; }

  // Cached prepared statement, reset and with bindings cleared. Used by Recordset.
  sqlite3_stmt* prepare(const std::string& sql);
  void bind(sqlite3_stmt* st, const Params& params);
  [[noreturn]] void fail(const QString& context) const;
  // What a recordset worked out about a cached statement (its fields, its base table), kept
  // with it until the cache drops it; null when none or for a statement from outside the cache.
  std::shared_ptr<const RecordsetShape> shape(sqlite3_stmt* st) const;
  void keepShape(sqlite3_stmt* st, std::shared_ptr<const RecordsetShape> shape);
  // Drops every cached statement and what was kept with it: the next are prepared on the
  // tables as they are now.
  void clearCache();

 private:
  explicit Database(sqlite3* db, QString path) : db_(db), path_(std::move(path)) {}
  void configure();
  sqlite3_stmt* cachedStatement(const QString& sql);

  sqlite3* db_ = nullptr;
  QString path_;
  std::unordered_map<std::string, sqlite3_stmt*> cache_;
  // Of each cached statement: the UTF-8 of the text parameters last bound to it, which it reads
  // in place until it is bound again, and what a recordset made of it.
  struct TextBuffer {
    std::unique_ptr<char[]> bytes;
    size_t capacity = 0;
  };
  struct Kept {
    TextBuffer text;
    std::shared_ptr<const RecordsetShape> shape;
  };
  std::unordered_map<sqlite3_stmt*, Kept> kept_;
  // The statement a loop runs again and again, found without converting its text.
  QString lastSql_;
  sqlite3_stmt* lastStmt_ = nullptr;
};

using DatabasePtr = std::shared_ptr<Database>;

// Escapes a typed text for "LIKE ? ESCAPE '\'" so that % and _ match themselves.
QString likeEscape(QStringView typed);
// The same, with the typed wildcards * (any text) and ? (one character) turned into % and _.
QString wildcardLike(QStringView typed);

}  // namespace kv::db
