#pragma once
// The rows of a query, read once and kept, with a current record that moves as a window
// asks (first, previous, next, last, by position or bookmark). When every column comes from
// one table the recordset can add, change and delete rows of that table, found by rowid.
// A long read-only result may be read in parts (Database::openRecordsetInParts): its first rows
// at once, the others as fetch() asks for them.
#include <korvane/platform/db/database.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kv::db {

// The fields of a query and, when every field comes from one table, that table and the query
// with the rowid in front. Worked out once for a cached statement and shared.
struct RecordsetShape {
  std::vector<QString> names;
  std::vector<std::string> origins;  // base column of each field (updatable recordsets)
  std::string table;                 // base table, empty when read-only
  std::string rowidSql;              // the query with the rowid in front
  int reprepared = 0;  // the engine's count of fresh prepares of the statement stepped
};

class Recordset {
 public:
  using Bookmark = qint64;  // stable for the life of the recordset

  Recordset() = default;

  bool isOpen() const { return db_ != nullptr; }
  void close();

  // Position. An empty recordset is at both BOF and EOF.
  bool bof() const { return pos_ < 0 || rows_ == 0; }
  bool eof() const { return pos_ >= rows_ || rows_ == 0; }
  void moveFirst() { pos_ = 0; }
  void moveLast() { pos_ = rows_ ? rows_ - 1 : 0; }
  void moveNext();
  void movePrevious();
  void move(int n);
  int recordCount() const { return rows_; }  // the rows read so far
  // Every row of the query has been read. A recordset read in parts holds its query open (and
  // with it the database's read lock) until then.
  bool complete() const { return !reading_; }
  // Reads up to rows more rows of a recordset read in parts; gives how many it read. A failure
  // ends the reading, keeps the rows read so far and throws Error.
  int fetch(int rows);
  int absolutePosition() const { return (bof() || eof()) ? -1 : pos_; }  // 0-based
  void setAbsolutePosition(int p);
  Bookmark bookmark() const;
  void setBookmark(Bookmark b);
  Bookmark lastModified() const { return lastModified_; }

  // Fields of the current record.
  int fieldCount() const { return cols_; }
  QString fieldName(int col) const { return shape().names.at(static_cast<size_t>(col)); }
  QStringList fieldNames() const;
  int fieldIndex(const QString& name) const;  // -1 when there is no such field; ignores ASCII case
  Value value(int col) const;
  Value value(const QString& name) const;  // throws Error for an unknown field
  Value operator[](const QString& name) const { return value(name); }
  bool isNull(int col) const;
  double number(int col) const;          // null or text that is no number reads as 0
  QString text(int col) const;           // null reads as ""
  std::string_view utf8(int col) const;  // text without conversion; empty for other types
  // The stored value of any record (0-based), whatever the current one and pending edits.
  Value storedValue(int row, int col) const;

  // Editing, in the manner of a bound recordset: addNew() or edit(), setValue()..., update().
  bool updatable() const { return !shape().table.empty(); }
  QString baseTable() const { return QString::fromStdString(shape().table); }
  void addNew();
  void edit();
  void setValue(int col, const Value& v);
  void setValue(const QString& name, const Value& v);
  bool editing() const { return editMode_ != EditMode::None; }
  bool addingNew() const { return editMode_ == EditMode::Add; }
  void update();        // writes the pending row; an added row is appended to the recordset
  void cancelUpdate();  // drops the pending row
  void remove();        // deletes the current row; the current record becomes the next one
  void requery();       // runs the query again with the same parameters; moves to the first row

 private:
  friend class Database;
  struct Cell {
    Value::Type type = Value::Type::Null;
    quint32 len = 0;  // bytes of a text
    union {
      qint64 i;
      double d;
      struct {
        quint32 block, off;  // where the text lies in text_
      } t;
    };
    Cell() : i(0) {}
  };

  void load();
  void start(sqlite3_stmt* st, int firstCol, std::shared_ptr<const RecordsetShape> shape);
  std::shared_ptr<RecordsetShape> makeShape(sqlite3_stmt* st) const;
  // Whether the statement gives the fields of the shape, from the same base columns.
  bool sameColumns(sqlite3_stmt* st, int firstCol) const;
  const RecordsetShape& shape() const;
  void readRow(sqlite3_stmt* st, int firstCol, Cell* out);
  Cell* rowCells(int row) {
    return cells_[static_cast<size_t>(row) >> blockShift_].data() +
           (static_cast<size_t>(row) & blockMask_) * static_cast<size_t>(cols_);
  }
  const Cell* rowCells(int row) const {
    return cells_[static_cast<size_t>(row) >> blockShift_].data() +
           (static_cast<size_t>(row) & blockMask_) * static_cast<size_t>(cols_);
  }
  Cell* appendRow();
  void dropLastRow();
  void keepText(Cell& cell, const char* p, size_t len);
  void clearRows();
  void storeRow(size_t rowStart, const std::vector<Value>& vals);
  const Cell& cell(int col) const;
  void requireCurrent() const;
  void requireUpdatable() const;
  void refreshRow(int row, qint64 rowid);
  Value cellValue(const Cell& c) const;

  std::shared_ptr<Database> db_;
  std::string sql_;
  Params params_;
  std::shared_ptr<const RecordsetShape> shape_;
  int cols_ = 0;
  int rows_ = 0;
  int pos_ = 0;
  // The rows in blocks of 1 << blockShift_ rows and their text in blocks of bytes, so that
  // loading a long query does not copy what it has read each time the storage grows.
  std::vector<std::vector<Cell>> cells_;
  std::vector<std::string> text_;
  size_t blockShift_ = 0;
  size_t blockMask_ = 0;
  std::vector<qint64> rowids_;   // one per row when updatable
  std::vector<Bookmark> marks_;  // one per row
  Bookmark nextMark_ = 0;
  Bookmark lastModified_ = -1;

  enum class EditMode { None, Edit, Add };
  EditMode editMode_ = EditMode::None;
  std::vector<Value> pending_;
  std::vector<bool> dirty_;

  // The query still being read by a recordset read in parts: its own statement, outside the
  // connection's cache. A copy shares it: only one of them is read on.
  std::shared_ptr<sqlite3_stmt> reading_;
  // The parameters of each run of that statement, and the next run to read. Between two runs
  // a statement of the same connection stays open on its first row (snapshot), so that the
  // read lock is held throughout: every run sees the database as one moment.
  struct Runs {
    std::vector<Params> params;
    size_t next = 0;
    std::shared_ptr<sqlite3_stmt> snapshot;
  };
  std::shared_ptr<Runs> runs_;
};

}  // namespace kv::db
