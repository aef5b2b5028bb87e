#include "platform/db/database.h"

#include <sqlite3.h>
#include <strings.h>

#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/db/collation.h"
#include "platform/db/recordset.h"

namespace kv::db {

namespace {

// Whether a statement changes the tables' layout. A rollback that takes such a change back is
// not looked for: it comes with every refused save, and a recordset finds the columns changed
// at its first step (Recordset::load).
bool changesSchema(sqlite3_stmt* st) {
  const char* p = sqlite3_sql(st);
  while (p && std::isspace(static_cast<unsigned char>(*p))) ++p;
  if (!p || !std::strchr("CADcad", *p) || !*p) return false;  // most are INSERT, UPDATE, SELECT
  for (const char* word : {"CREATE", "ALTER", "DROP"})
    if (strncasecmp(p, word, std::strlen(word)) == 0) return true;
  return false;
}
constexpr size_t kCacheLimit = 128;

std::string utf8(const QString& s) { return s.toStdString(); }

// Writes the UTF-8 of s at out, byte for byte what QString::toUtf8() gives, and returns the
// end; out has room for 3 bytes a UTF-16 unit. A text with an unpaired surrogate, which
// toUtf8() writes its own way, is done again through a QByteArray.
char* appendUtf8(char* out, const QString& s) {
  char* const begin = out;
  const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
  const char16_t* const end = p + s.size();
  while (p < end) {
    const char32_t c = *p++;
    if (c < 0x80) {
      *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
      *out++ = static_cast<char>(0xC0 | (c >> 6));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0xD800 || c > 0xDFFF) {
      *out++ = static_cast<char>(0xE0 | (c >> 12));
      *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0xDC00 && p < end && *p >= 0xDC00 && *p <= 0xDFFF) {
      const char32_t u = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00);
      *out++ = static_cast<char>(0xF0 | (u >> 18));
      *out++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
      *out++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (u & 0x3F));
    } else {
      const QByteArray b = s.toUtf8();
      std::memcpy(begin, b.constData(), static_cast<size_t>(b.size()));
      return begin + b.size();
    }
  }
  return out;
}
}  // namespace

std::shared_ptr<Database> Database::open(const QString& path, Mode mode) {
  const bool existed = QFileInfo::exists(path);
  if (!existed && mode == Mode::OpenExisting)
    throw Error(QStringLiteral("数据库文件不存在：%1").arg(path), SQLITE_CANTOPEN);
  sqlite3* raw = nullptr;
  // One thread at a time uses a connection (the statement cache is not shared between threads
  // either), so the engine's locking on every call is left out.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  if (mode == Mode::CreateIfMissing) flags |= SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, flags, nullptr);
  if (rc != SQLITE_OK) {
    QString text = raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QStringLiteral("out of memory");
    sqlite3_close(raw);
    throw Error(QStringLiteral("无法打开数据库文件：%1\n%2").arg(path, text), rc);
  }
  std::shared_ptr<Database> db(new Database(raw, path));
  try {
    db->configure();
  } catch (const Error& e) {
    throw Error(QStringLiteral("无法打开数据库文件：%1\n%2").arg(path, e.text()), e.code());
  }
  if (!existed) QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return db;
}

void Database::configure() {
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 5000);
  registerCollations(db_);
  // Reading the schema tells a database from any other file.
  scalar(QStringLiteral("PRAGMA schema_version"));
  executeScript(QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"));
}

Database::~Database() {
  clearCache();
  sqlite3_close_v2(db_);
}

void Database::clearCache() {
  for (auto& [sql, st] : cache_) sqlite3_finalize(st);
  cache_.clear();
  kept_.clear();
  lastStmt_ = nullptr;
  lastSql_.clear();
}

void Database::fail(const QString& context) const {
  QString text = QString::fromUtf8(sqlite3_errmsg(db_));
  if (!context.isEmpty()) text += QStringLiteral(" [") + context + QStringLiteral("]");
  throw Error(text, sqlite3_extended_errcode(db_));
}

sqlite3_stmt* Database::prepare(const std::string& sql) {
  auto it = cache_.find(sql);
  if (it != cache_.end()) {
    sqlite3_reset(it->second);
    sqlite3_clear_bindings(it->second);
    return it->second;
  }
  sqlite3_stmt* st = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()) + 1, &st, &tail) !=
      SQLITE_OK)
    fail(QString::fromStdString(sql));
  if (!st) throw Error(QStringLiteral("empty statement"));
  // One statement a call: a second one would silently not run (executeScript runs several).
  if (tail && *tail) {
    sqlite3_stmt* next = nullptr;
    const int rc = sqlite3_prepare_v2(db_, tail, -1, &next, nullptr);
    sqlite3_finalize(next);
    if (rc != SQLITE_OK || next) {
      sqlite3_finalize(st);
      throw Error(QStringLiteral("more than one statement: ") + QString::fromStdString(sql));
    }
  }
  if (cache_.size() >= kCacheLimit) clearCache();
  cache_.emplace(sql, st);
  kept_.emplace(st, Kept());
  return st;
}

std::shared_ptr<const RecordsetShape> Database::shape(sqlite3_stmt* st) const {
  auto it = kept_.find(st);
  return it == kept_.end() ? nullptr : it->second.shape;
}

void Database::keepShape(sqlite3_stmt* st, std::shared_ptr<const RecordsetShape> shape) {
  auto it = kept_.find(st);
  if (it != kept_.end()) it->second.shape = std::move(shape);
}

sqlite3_stmt* Database::cachedStatement(const QString& sql) {
  // Only execute() and scalar() come here, and bind() then sets every parameter: the old
  // bindings need no clearing.
  if (lastStmt_ && sql == lastSql_) {
    sqlite3_reset(lastStmt_);
    return lastStmt_;
  }
  sqlite3_stmt* st = prepare(utf8(sql));
  lastSql_ = sql;
  lastStmt_ = st;
  return st;
}

void Database::bind(sqlite3_stmt* st, const Params& params) {
  const int expected = sqlite3_bind_parameter_count(st);
  if (expected != static_cast<int>(params.size()))
    throw Error(
        QStringLiteral("statement expects %1 parameters, got %2").arg(expected).arg(params.size()));
  // The texts first, one after another in the statement's own buffer, which the statement
  // reads in place until it is bound again. A statement from outside the cache gets copies.
  auto own = kept_.find(st);
  TextBuffer* buffer = own == kept_.end() ? nullptr : &own->second.text;
  QVarLengthArray<std::pair<size_t, size_t>, 32> spans;  // offset and length of each text
  if (buffer) {
    size_t used = 0;
    for (const Value& v : params) {
      const QString* text = v.textIf();
      if (!text) continue;
      const QString& s = *text;
      const size_t room = 3 * static_cast<size_t>(s.size());
      if (used + room > buffer->capacity) {
        const size_t capacity = std::max(2 * buffer->capacity, used + room);
        auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
        if (used) std::memcpy(bytes.get(), buffer->bytes.get(), used);
        buffer->bytes = std::move(bytes);
        buffer->capacity = capacity;
      }
      char* at = buffer->bytes.get() + used;
      const size_t len = static_cast<size_t>(appendUtf8(at, s) - at);
      spans.push_back({used, len});
      used += len;
    }
  }
  int i = 1;
  qsizetype text = 0;
  for (const Value& v : params) {
    int rc = SQLITE_OK;
    switch (v.type()) {
      case Value::Type::Null:
        rc = sqlite3_bind_null(st, i);
        break;
      case Value::Type::Integer:
        rc = sqlite3_bind_int64(st, i, v.toInt());
        break;
      case Value::Type::Real:
        rc = sqlite3_bind_double(st, i, v.toDouble());
        break;
      case Value::Type::Text:
        if (buffer) {
          const auto [off, len] = spans[text++];
          // An empty text still needs a pointer: without one the engine binds null.
          const char* p = len ? buffer->bytes.get() + off : "";
          rc = sqlite3_bind_text(st, i, p, static_cast<int>(len), SQLITE_STATIC);
        } else {
          const QByteArray b = v.textIf()->toUtf8();
          rc =
              sqlite3_bind_text(st, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        }
        break;
    }
    if (rc != SQLITE_OK) fail(QString());
    ++i;
  }
}

int Database::execute(const QString& sql, const Params& params) {
  sqlite3_stmt* st = cachedStatement(sql);
  bind(st, params);
  const bool schema = changesSchema(st);
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
  }
  sqlite3_reset(st);
  // Statements prepared before a change of the tables still show the old columns until the
  // engine prepares them again at their next step: they are prepared afresh instead.
  if (schema) clearCache();
  if (rc != SQLITE_DONE) fail(sql);
  return sqlite3_changes(db_);
}

void Database::executeScript(const QString& sql) {
  char* err = nullptr;
  const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
  clearCache();  // a script may change the tables (see execute)
  if (rc != SQLITE_OK) {
    QString text = err ? QString::fromUtf8(err) : QString();
    sqlite3_free(err);
    throw Error(text, sqlite3_extended_errcode(db_));
  }
}

Value Database::scalar(const QString& sql, const Params& params) {
  sqlite3_stmt* st = cachedStatement(sql);
  bind(st, params);
  int rc = sqlite3_step(st);
  Value v;
  if (rc == SQLITE_ROW && sqlite3_column_count(st) > 0) {
    switch (sqlite3_column_type(st, 0)) {
      case SQLITE_INTEGER:
        v = Value(static_cast<qint64>(sqlite3_column_int64(st, 0)));
        break;
      case SQLITE_FLOAT:
        v = Value(sqlite3_column_double(st, 0));
        break;
      case SQLITE_TEXT:
      case SQLITE_BLOB:
        v = Value(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                    sqlite3_column_bytes(st, 0)));
        break;
      default:
        break;
    }
  } else if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
    sqlite3_reset(st);
    fail(sql);
  }
  sqlite3_reset(st);
  return v;
}

Recordset Database::openRecordset(const QString& sql, const Params& params) {
  Recordset rs;
  rs.db_ = shared_from_this();
  rs.sql_ = utf8(sql);
  rs.params_ = params;
  rs.load();
  return rs;
}

Recordset Database::openRecordsetInParts(const QString& sql, const Params& params, int firstRows) {
  return openRecordsetInRuns(sql, std::vector<Params>{params}, firstRows);
}

Recordset Database::openRecordsetInRuns(const QString& sql, std::vector<Params> runs,
                                        int firstRows) {
  if (runs.empty()) runs.emplace_back();
  Recordset rs;
  rs.db_ = shared_from_this();
  rs.sql_ = utf8(sql);
  rs.params_ = runs.front();
  // Once more when the engine prepared the statement again at its first step with other
  // columns: another connection changed the tables, and the fields were read from the
  // statement of before.
  for (bool mayRetry = true;; mayRetry = false) {
    // A statement of its own: the cache may reset or drop its statements while this one is read.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, rs.sql_.c_str(), static_cast<int>(rs.sql_.size()) + 1, &st,
                           nullptr) != SQLITE_OK)
      fail(sql);
    if (!st) throw Error(QStringLiteral("empty statement"));
    rs.reading_.reset(st, sqlite3_finalize);
    const std::shared_ptr<sqlite3_stmt> held = rs.reading_;  // asked below, also when read whole
    rs.runs_ = std::make_shared<Recordset::Runs>(Recordset::Runs{runs, 1, {}});
    if (runs.size() > 1) {
      sqlite3_stmt* pin = nullptr;
      if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master", -1, &pin, nullptr) != SQLITE_OK)
        fail(sql);
      rs.runs_->snapshot.reset(pin, sqlite3_finalize);
      const int rc = sqlite3_step(pin);
      if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(sql);
    }
    bind(st, runs.front());
    rs.start(st, 0, nullptr);
    rs.fetch(firstRows);
    if (mayRetry && sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0) != 0 &&
        !rs.sameColumns(st, 0)) {
      clearCache();
      continue;
    }
    return rs;
  }
}

qint64 Database::lastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

bool Database::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

bool Database::tableExists(const QString& name) {
  return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND "
                               "name=? COLLATE NOCASE"),
                {name})
             .toInt() > 0;
}

QStringList Database::columnNames(const QString& table) {
  QStringList out;
  Recordset rs = openRecordset(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out << rs.text(0);
  return out;
}

bool Database::columnExists(const QString& table, const QString& column) {
  return columnNames(table).contains(column, Qt::CaseInsensitive);
}

QString likeEscape(QStringView typed) {
  QString out;
  out.reserve(typed.size());
  for (QChar c : typed) {
    if (c == u'\\' || c == u'%' || c == u'_') out += u'\\';
    out += c;
  }
  return out;
}

QString wildcardLike(QStringView typed) {
  QString out;
  out.reserve(typed.size());
  for (QChar c : typed) {
    if (c == u'*') {
      out += u'%';
    } else if (c == u'?') {
      out += u'_';
    } else {
      if (c == u'\\' || c == u'%' || c == u'_') out += u'\\';
      out += c;
    }
  }
  return out;
}

}  // namespace kv::db
