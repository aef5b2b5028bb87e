#include "platform/db/recordset.h"

#include <sqlite3.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

namespace kv::db {

namespace {

// "select ..." -> "select rowid AS __kv_rowid__, ..." when the text starts with SELECT.
std::string withRowid(const std::string& sql) {
  size_t i = 0;
  while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
  if (sql.size() - i < 6 || strncasecmp(sql.c_str() + i, "select", 6) != 0) return {};
  if (i + 6 < sql.size() && !std::isspace(static_cast<unsigned char>(sql[i + 6]))) return {};
  return sql.substr(0, i + 6) + " rowid AS __kv_rowid__," + sql.substr(i + 6);
}

bool equalsNoCase(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

constexpr size_t kBlockCells = 16384;  // about 256 KiB of cells a block
constexpr size_t kTextBlock = 65536;   // bytes; a longer text gets a block of its own

}  // namespace

void Recordset::close() {
  reading_.reset();
  runs_.reset();
  db_.reset();
  clearRows();
  rowids_.clear();
  marks_.clear();
  rows_ = cols_ = pos_ = 0;
}

void Recordset::clearRows() {
  cells_.clear();
  text_.clear();
  size_t rows = 1;
  blockShift_ = 0;
  while (rows * 2 * static_cast<size_t>(std::max(cols_, 1)) <= kBlockCells) {
    rows *= 2;
    ++blockShift_;
  }
  blockMask_ = rows - 1;
}

Recordset::Cell* Recordset::appendRow() {
  const size_t block = static_cast<size_t>(rows_) >> blockShift_;
  if (block == cells_.size()) {
    cells_.emplace_back();
    // The first block grows as rows come, so that a small recordset stays small.
    if (block > 0) cells_.back().reserve((blockMask_ + 1) * static_cast<size_t>(cols_));
  }
  std::vector<Cell>& b = cells_[block];
  b.resize(b.size() + static_cast<size_t>(cols_));
  return b.data() + b.size() - cols_;
}

void Recordset::dropLastRow() {
  const size_t last = static_cast<size_t>(rows_ - 1);
  const size_t block = last >> blockShift_;
  cells_[block].resize(cells_[block].size() - static_cast<size_t>(cols_));
  if (block > 0 && (last & blockMask_) == 0) cells_.pop_back();
}

void Recordset::keepText(Cell& cell, const char* p, size_t len) {
  cell.type = Value::Type::Text;
  cell.len = static_cast<quint32>(len);
  if (text_.empty() || text_.back().size() + len > kTextBlock) {
    // The first block grows as text comes, like the first block of cells; the later ones
    // are taken whole.
    const bool first = text_.empty();
    text_.emplace_back();
    if (!first) text_.back().reserve(std::max(kTextBlock, len));
  }
  std::string& block = text_.back();
  cell.t.block = static_cast<quint32>(text_.size() - 1);
  cell.t.off = static_cast<quint32>(block.size());
  block.append(p, len);
}

std::shared_ptr<RecordsetShape> Recordset::makeShape(sqlite3_stmt* st) const {
  auto shape = std::make_shared<RecordsetShape>();
  const int n = sqlite3_column_count(st);
  for (int c = 0; c < n; ++c) shape->names.push_back(QString::fromUtf8(sqlite3_column_name(st, c)));
  // A query whose every column comes from one table can be edited through its rowid.
  bool single = n > 0;
  std::string table;
  for (int c = 0; c < n && single; ++c) {
    const char* t = sqlite3_column_table_name(st, c);
    const char* o = sqlite3_column_origin_name(st, c);
    if (!t || !o || (!table.empty() && strcasecmp(table.c_str(), t) != 0))
      single = false;
    else {
      table = t;
      shape->origins.emplace_back(o);
    }
  }
  if (single) {
    std::string rowidSql = withRowid(sql_);
    // The probe comes from the statement cache, so reopening the same query costs no prepare.
    try {
      sqlite3_stmt* probe = rowidSql.empty() ? nullptr : db_->prepare(rowidSql);
      if (probe && sqlite3_column_count(probe) == n + 1 &&
          strcmp(sqlite3_column_name(probe, 0), "__kv_rowid__") == 0 &&
          sqlite3_column_table_name(probe, 0) != nullptr) {
        shape->table = table;
        shape->rowidSql = std::move(rowidSql);
      }
    } catch (const Error&) {
      // Not every single-table query takes a rowid (DISTINCT, GROUP BY): it stays read-only.
    }
  }
  if (shape->table.empty()) shape->origins.clear();
  return shape;
}

const RecordsetShape& Recordset::shape() const {
  static const RecordsetShape none;
  return shape_ ? *shape_ : none;
}

void Recordset::load() {
  reading_.reset();
  runs_.reset();
  // A statement is prepared again by the engine, with the columns of now, at its first step
  // after another connection changed the tables: what was worked out of it before (its fields,
  // its base table) is then of the old tables, and the query is opened once more on statements
  // prepared afresh.
  for (bool mayRetry = true;; mayRetry = false) {
    sqlite3_stmt* st = db_->prepare(sql_);
    // The shape of a query opened before is taken as it was, unless the engine has prepared
    // the statement afresh since.
    std::shared_ptr<const RecordsetShape> shape = db_->shape(st);
    sqlite3_stmt* run = st;
    if (shape && !shape->table.empty()) run = db_->prepare(shape->rowidSql);
    if (!shape || sqlite3_stmt_status(run, SQLITE_STMTSTATUS_REPREPARE, 0) != shape->reprepared) {
      std::shared_ptr<RecordsetShape> made = makeShape(st);
      // The probe may have emptied the cache: the statements are asked for again.
      st = db_->prepare(sql_);
      run = made->table.empty() ? st : db_->prepare(made->rowidSql);
      made->reprepared = sqlite3_stmt_status(run, SQLITE_STMTSTATUS_REPREPARE, 0);
      db_->keepShape(st, made);
      shape = std::move(made);
    }
    const int prepared = sqlite3_stmt_status(run, SQLITE_STMTSTATUS_REPREPARE, 0);
    const int first = shape->table.empty() ? 0 : 1;
    db_->bind(run, params_);
    start(run, first, std::move(shape));
    int rc = sqlite3_step(run);
    // The engine also prepares a statement again for a new value of a LIKE pattern: only
    // other columns make the query open again.
    if (mayRetry && sqlite3_stmt_status(run, SQLITE_STMTSTATUS_REPREPARE, 0) != prepared &&
        !sameColumns(run, first)) {
      sqlite3_reset(run);
      db_->clearCache();
      continue;
    }
    for (; rc == SQLITE_ROW; rc = sqlite3_step(run)) {
      if (first) rowids_.push_back(sqlite3_column_int64(run, 0));
      readRow(run, first, appendRow());
      marks_.push_back(nextMark_++);
      ++rows_;
    }
    sqlite3_reset(run);
    if (rc != SQLITE_DONE) db_->fail(QString::fromStdString(sql_));
    return;
  }
}

bool Recordset::sameColumns(sqlite3_stmt* st, int firstCol) const {
  const RecordsetShape& s = shape();
  if (sqlite3_column_count(st) - firstCol != static_cast<int>(s.names.size())) return false;
  for (size_t c = 0; c < s.names.size(); ++c) {
    const int col = static_cast<int>(c) + firstCol;
    if (s.names[c] != QString::fromUtf8(sqlite3_column_name(st, col))) return false;
    if (s.table.empty()) continue;
    const char* origin = sqlite3_column_origin_name(st, col);
    if (!origin || strcasecmp(origin, s.origins[c].c_str()) != 0) return false;
  }
  return true;
}

void Recordset::start(sqlite3_stmt* st, int firstCol, std::shared_ptr<const RecordsetShape> shape) {
  const int n = sqlite3_column_count(st) - firstCol;
  cols_ = n;
  if (!shape) {
    auto made = std::make_shared<RecordsetShape>();
    for (int c = 0; c < n; ++c)
      made->names.push_back(QString::fromUtf8(sqlite3_column_name(st, c + firstCol)));
    shape = std::move(made);
  }
  shape_ = std::move(shape);
  rows_ = 0;
  clearRows();
  rowids_.clear();
  marks_.clear();
  pos_ = 0;
  editMode_ = EditMode::None;
}

int Recordset::fetch(int rows) {
  int read = 0;
  while (reading_ && read < rows) {
    const int rc = sqlite3_step(reading_.get());
    if (rc == SQLITE_ROW) {
      readRow(reading_.get(), 0, appendRow());
      marks_.push_back(nextMark_++);
      ++rows_;
      ++read;
      continue;
    }
    if (rc == SQLITE_DONE && runs_ && runs_->next < runs_->params.size()) {
      // The statement's next run.
      sqlite3_reset(reading_.get());
      db_->bind(reading_.get(), runs_->params[runs_->next++]);
      continue;
    }
    // The query is done with: its statement goes (and the read lock with it), after the
    // message of a failure has been taken.
    const std::shared_ptr<sqlite3_stmt> done = std::move(reading_);
    runs_.reset();
    if (rc != SQLITE_DONE) db_->fail(QString::fromStdString(sql_));
  }
  return read;
}

void Recordset::readRow(sqlite3_stmt* st, int first, Cell* out) {
  // One lock for the whole row (a no-op on a connection without its own mutex): the column
  // calls below only re-enter it, and the column values can be read while no other thread
  // can step the statement.
  sqlite3_mutex* lock = sqlite3_db_mutex(db_->handle());
  sqlite3_mutex_enter(lock);
  for (int c = 0; c < cols_; ++c) {
    sqlite3_value* v = sqlite3_column_value(st, c + first);
    Cell cell;
    switch (sqlite3_value_type(v)) {
      case SQLITE_INTEGER:
        cell.type = Value::Type::Integer;
        cell.i = sqlite3_value_int64(v);
        break;
      case SQLITE_FLOAT:
        cell.type = Value::Type::Real;
        cell.d = sqlite3_value_double(v);
        break;
      case SQLITE_TEXT:
      case SQLITE_BLOB: {
        const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const int len = sqlite3_value_bytes(v);
        keepText(cell, p, p ? static_cast<size_t>(len) : 0);
        break;
      }
      default:
        break;
    }
    out[c] = cell;
  }
  sqlite3_mutex_leave(lock);
}

void Recordset::moveNext() {
  if (pos_ < rows_) ++pos_;
}

void Recordset::movePrevious() {
  if (pos_ >= 0) --pos_;
}

void Recordset::move(int n) {
  pos_ += n;
  if (pos_ < -1) pos_ = -1;
  if (pos_ > rows_) pos_ = rows_;
}

void Recordset::setAbsolutePosition(int p) {
  if (p < 0 || p >= rows_) throw Error(QStringLiteral("invalid record position %1").arg(p));
  pos_ = p;
}

Recordset::Bookmark Recordset::bookmark() const {
  requireCurrent();
  return marks_[static_cast<size_t>(pos_)];
}

void Recordset::setBookmark(Bookmark b) {
  for (int r = 0; r < rows_; ++r)
    if (marks_[static_cast<size_t>(r)] == b) {
      pos_ = r;
      return;
    }
  throw Error(QStringLiteral("invalid bookmark"));
}

QStringList Recordset::fieldNames() const {
  QStringList out;
  for (const QString& n : shape().names) out << n;
  return out;
}

int Recordset::fieldIndex(const QString& name) const {
  for (int c = 0; c < cols_; ++c)
    if (equalsNoCase(shape().names[static_cast<size_t>(c)], name)) return c;
  return -1;
}

void Recordset::requireCurrent() const {
  if (bof() || eof()) throw Error(QStringLiteral("no current record"));
}

const Recordset::Cell& Recordset::cell(int col) const {
  requireCurrent();
  if (col < 0 || col >= cols_) throw Error(QStringLiteral("invalid field index %1").arg(col));
  return rowCells(pos_)[col];
}

Value Recordset::cellValue(const Cell& c) const {
  switch (c.type) {
    case Value::Type::Integer:
      return Value(c.i);
    case Value::Type::Real:
      return Value(c.d);
    case Value::Type::Text:
      return Value(QString::fromUtf8(text_[c.t.block].data() + c.t.off, c.len));
    default:
      return Value();
  }
}

Value Recordset::value(int col) const {
  if (editMode_ != EditMode::None && col >= 0 && col < cols_ && dirty_[static_cast<size_t>(col)])
    return pending_[static_cast<size_t>(col)];
  if (editMode_ == EditMode::Add) return Value();
  return cellValue(cell(col));
}

Value Recordset::value(const QString& name) const {
  const int c = fieldIndex(name);
  if (c < 0) throw Error(QStringLiteral("no field named %1").arg(name));
  return value(c);
}

Value Recordset::storedValue(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
    throw Error(QStringLiteral("invalid cell %1, %2").arg(row).arg(col));
  return cellValue(rowCells(row)[col]);
}

bool Recordset::isNull(int col) const { return cell(col).type == Value::Type::Null; }

double Recordset::number(int col) const {
  const Cell& c = cell(col);
  switch (c.type) {
    case Value::Type::Integer:
      return static_cast<double>(c.i);
    case Value::Type::Real:
      return c.d;
    case Value::Type::Text:
      return cellValue(c).toDouble();
    default:
      return 0.0;
  }
}

QString Recordset::text(int col) const {
  if (editMode_ == EditMode::None) {
    // A stored text is read from its UTF-8 without a Value in between.
    const Cell& c = cell(col);
    if (c.type == Value::Type::Text)
      return QString::fromUtf8(text_[c.t.block].data() + c.t.off, c.len);
  }
  return value(col).toString();
}

std::string_view Recordset::utf8(int col) const {
  const Cell& c = cell(col);
  if (c.type != Value::Type::Text) return {};
  return std::string_view(text_[c.t.block].data() + c.t.off, c.len);
}

void Recordset::requireUpdatable() const {
  if (!updatable()) throw Error(QStringLiteral("this recordset cannot be changed"));
}

void Recordset::addNew() {
  requireUpdatable();
  editMode_ = EditMode::Add;
  pending_.assign(static_cast<size_t>(cols_), Value());
  dirty_.assign(static_cast<size_t>(cols_), false);
}

void Recordset::edit() {
  requireUpdatable();
  requireCurrent();
  editMode_ = EditMode::Edit;
  pending_.assign(static_cast<size_t>(cols_), Value());
  dirty_.assign(static_cast<size_t>(cols_), false);
}

void Recordset::setValue(int col, const Value& v) {
  if (editMode_ == EditMode::None) throw Error(QStringLiteral("setValue outside edit or addNew"));
  if (col < 0 || col >= cols_) throw Error(QStringLiteral("invalid field index %1").arg(col));
  pending_[static_cast<size_t>(col)] = v;
  dirty_[static_cast<size_t>(col)] = true;
}

void Recordset::setValue(const QString& name, const Value& v) {
  const int c = fieldIndex(name);
  if (c < 0) throw Error(QStringLiteral("no field named %1").arg(name));
  setValue(c, v);
}

void Recordset::cancelUpdate() {
  editMode_ = EditMode::None;
  pending_.clear();
  dirty_.clear();
}

void Recordset::update() {
  if (editMode_ == EditMode::None) throw Error(QStringLiteral("update without edit or addNew"));
  // Several fields may name one base column; the last value set wins.
  std::vector<std::string> cols;
  Params vals;
  std::set<std::string> seen;
  for (int c = cols_ - 1; c >= 0; --c) {
    if (!dirty_[static_cast<size_t>(c)]) continue;
    const std::string& col = shape_->origins[static_cast<size_t>(c)];
    if (!seen.insert(col).second) continue;
    cols.push_back(col);
    vals.push_back(pending_[static_cast<size_t>(c)]);
  }
  // Appends an identifier in double quotes (built by appending: GCC 12 misreads the
  // rvalue string concatenation here as an overlapping copy).
  auto quoted = [](std::string& out, const std::string& id) {
    out += '"';
    out += id;
    out += '"';
  };
  if (editMode_ == EditMode::Add) {
    std::string sql = "INSERT INTO ";
    quoted(sql, shape_->table);
    if (cols.empty()) {
      sql += " DEFAULT VALUES";
    } else {
      std::string names, marks;
      for (size_t i = 0; i < cols.size(); ++i) {
        if (i) names += ',';
        quoted(names, cols[i]);
        marks += i ? ",?" : "?";
      }
      sql += " (" + names + ") VALUES (" + marks + ")";
    }
    db_->execute(QString::fromStdString(sql), vals);
    const qint64 rowid = db_->lastInsertRowId();
    rowids_.push_back(rowid);
    appendRow();
    marks_.push_back(nextMark_);
    lastModified_ = nextMark_++;
    ++rows_;
    refreshRow(rows_ - 1, rowid);
  } else {
    if (!cols.empty()) {
      std::string sql = "UPDATE ";
      quoted(sql, shape_->table);
      sql += " SET ";
      for (size_t i = 0; i < cols.size(); ++i) {
        if (i) sql += ',';
        quoted(sql, cols[i]);
        sql += "=?";
      }
      sql += " WHERE rowid=?";
      vals.push_back(Value(rowids_[static_cast<size_t>(pos_)]));
      db_->execute(QString::fromStdString(sql), vals);
    }
    lastModified_ = marks_[static_cast<size_t>(pos_)];
    refreshRow(pos_, rowids_[static_cast<size_t>(pos_)]);
  }
  cancelUpdate();
}

void Recordset::refreshRow(int row, qint64 rowid) {
  std::string sql = "SELECT ";
  for (int c = 0; c < cols_; ++c)
    sql += (c ? ",\"" : "\"") + shape_->origins[static_cast<size_t>(c)] + "\"";
  sql += " FROM \"" + shape_->table + "\" WHERE rowid=?";
  sqlite3_stmt* st = db_->prepare(sql);
  db_->bind(st, {Value(rowid)});
  if (sqlite3_step(st) == SQLITE_ROW) {
    readRow(st, 0, rowCells(row));  // the old text stays where it was
  }
  sqlite3_reset(st);
}

void Recordset::remove() {
  requireUpdatable();
  requireCurrent();
  db_->execute(QStringLiteral("DELETE FROM \"%1\" WHERE rowid=?").arg(baseTable()),
               {Value(rowids_[static_cast<size_t>(pos_)])});
  for (int r = pos_; r + 1 < rows_; ++r) std::copy_n(rowCells(r + 1), cols_, rowCells(r));
  dropLastRow();
  rowids_.erase(rowids_.begin() + pos_);
  marks_.erase(marks_.begin() + pos_);
  --rows_;
}

void Recordset::requery() {
  if (!db_) return;
  load();
}

}  // namespace kv::db
