// DbGrid: the records of a data control in a grid, read cell by cell as the view asks.
#include "platform/forms/dbgrid.h"

#include <QHeaderView>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <utility>

#include "platform/db/error.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/gridmodel.h"
#include "platform/forms/prompter.h"
#include "platform/text/vb.h"

namespace kv::forms {

namespace {

// Rows read at a time from a recordset read in parts: a few screens, read in a moment.
constexpr int kPartRows = 2000;

}  // namespace

// Caption row: the field names; row r: the record at position r - fixedRows(). The fixed
// column, when there is one, is an empty selector column before the fields.
class RecordsetModel : public GridModel {
 public:
  explicit RecordsetModel(DbGrid* grid) : GridModel(grid), grid_(grid) {}

  DataControl* data = nullptr;
  std::vector<DbGrid::ColFormat> formats;  // by grid column; General beyond its end

  int gridRows() const override {
    return fixedRows() + count_ + static_cast<int>(trailing_.size());
  }
  int gridCols() const override { return fixedCols() + static_cast<int>(names_.size()); }

  // The view, scrolled to the last row read, asks for the next ones.
  bool canFetchMore(const QModelIndex& parent) const override {
    return !parent.isValid() && data && data->hasRecordset() && !data->recordset().complete();
  }
  void fetchMore(const QModelIndex& parent) override {
    if (!parent.isValid()) grid_->readMore(kPartRows);
  }

  QString cellText(int row, int col) const override {
    if (row < 0 || col < fixedCols() || row >= gridRows() || col >= gridCols()) return QString();
    const int field = col - fixedCols();
    if (row < fixedRows()) return names_[static_cast<size_t>(field)];
    const int record = row - fixedRows();
    if (record >= count_) return trailing_[static_cast<size_t>(record - count_)].value(col);
    return formatted(col, recordValue(record, field));
  }

  DbGrid::ColFormat format(int col) const {
    return col >= 0 && static_cast<size_t>(col) < formats.size() ? formats[static_cast<size_t>(col)]
                                                                 : DbGrid::ColFormat::General;
  }

  // Tells the view that a column shows its cells another way.
  void columnChanged(int col) {
    const int c = col - fixedCols();
    if (c >= 0 && c < columnCount() && rowCount() > 0)
      emit dataChanged(index(0, c), index(rowCount() - 1, c), {Qt::DisplayRole});
  }

  // Shows the data control's recordset; true when the columns changed and the view was reset.
  bool reload() {
    QStringList names;
    int count = 0;
    if (data && data->hasRecordset()) {
      names = data->recordset().fieldNames();
      count = data->recordset().recordCount();
    }
    if (names != QStringList(names_.begin(), names_.end())) {
      beginResetModel();
      names_.assign(names.begin(), names.end());
      count_ = count;
      endResetModel();
      return true;
    }
    if (count > count_) {
      beginInsertRows(QModelIndex(), count_, count - 1);
      count_ = count;
      endInsertRows();
    } else if (count < count_) {
      beginRemoveRows(QModelIndex(), count, count_ - 1);
      count_ = count;
      endRemoveRows();
    }
    if (rowCount() > 0 && columnCount() > 0)
      emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    return false;
  }

  void setTrailing(const QList<QStringList>& rows) {
    const int before = static_cast<int>(trailing_.size());
    const int after = static_cast<int>(rows.size());
    if (after > before) {
      beginInsertRows(QModelIndex(), count_ + before, count_ + after - 1);
      trailing_.assign(rows.begin(), rows.end());
      endInsertRows();
    } else if (after < before) {
      beginRemoveRows(QModelIndex(), count_ + after, count_ + before - 1);
      trailing_.assign(rows.begin(), rows.end());
      endRemoveRows();
    } else {
      trailing_.assign(rows.begin(), rows.end());
    }
    if (after > 0 && columnCount() > 0)
      emit dataChanged(index(count_, 0), index(count_ + after - 1, columnCount() - 1));
  }

 private:
  kv::db::Value recordValue(int record, int field) const {
    if (!data || !data->hasRecordset()) return {};
    const kv::db::Recordset& rs = data->recordset();
    if (record >= rs.recordCount() || field >= rs.fieldCount()) return {};
    return rs.storedValue(record, field);
  }

  QString formatted(int col, const kv::db::Value& v) const {
    if (format(col) == DbGrid::ColFormat::Figure) {
      const bool number =
          v.type() == kv::db::Value::Type::Integer || v.type() == kv::db::Value::Type::Real;
      return kv::text::Format2(number ? v.toDouble() : kv::text::Val(v.toString()));
    }
    if (format(col) == DbGrid::ColFormat::Amount) {
      switch (v.type()) {
        case kv::db::Value::Type::Integer:
        case kv::db::Value::Type::Real:
          return kv::text::Format2(v.toDouble());
        case kv::db::Value::Type::Text:
          if (kv::text::IsNumeric(v.toString()))
            return kv::text::Format2(kv::text::Val(v.toString()));
          break;
        case kv::db::Value::Type::Null:
          break;
      }
    }
    return v.toString();
  }

  DbGrid* grid_;
  std::vector<QString> names_;
  int count_ = 0;
  std::vector<QStringList> trailing_;
};

DbGrid::DbGrid(QWidget* parent)
    : GridBase(parent), records_(new RecordsetModel(this)), reader_(new QTimer(this)) {
  setGridModel(records_);
  reader_->setInterval(0);
  connect(reader_, &QTimer::timeout, this, [this] { readMore(kPartRows); });
  // A change of the fixed row or column resets the view; it goes back to the current record.
  connect(records_, &QAbstractItemModel::modelReset, this, &DbGrid::followCurrent);
}

void DbGrid::setDataSource(DataControl* data) {
  if (data_) disconnect(data_, nullptr, this, nullptr);
  data_ = data;
  records_->data = data;
  if (data_) {
    connect(data_, &DataControl::recordsetReplaced, this, &DbGrid::showContent);
    connect(data_, &DataControl::currentChanged, this, &DbGrid::followCurrent);
    connect(data_, &QObject::destroyed, this, [this] {
      data_ = nullptr;
      records_->data = nullptr;
      showContent();
    });
  }
  showContent();
  followCurrent();
}

void DbGrid::setColFormat(int col, ColFormat format) {
  if (col < 0) return;
  std::vector<ColFormat>& formats = records_->formats;
  if (static_cast<size_t>(col) >= formats.size())
    formats.resize(static_cast<size_t>(col) + 1, ColFormat::General);
  formats[static_cast<size_t>(col)] = format;
  records_->columnChanged(col);
}

DbGrid::ColFormat DbGrid::colFormat(int col) const { return records_->format(col); }

void DbGrid::setTrailingRows(const QList<QStringList>& rows) { records_->setTrailing(rows); }

void DbGrid::readAll() { readMore(-1); }

void DbGrid::readMore(int rows) {
  if (!data_ || !data_->hasRecordset() || data_->recordset().complete()) return;
  kv::db::Recordset& rs = data_->recordset();
  bool failed = false;
  try {
    rs.fetch(rows < 0 ? INT_MAX : rows);
  } catch (const kv::db::Error& e) {
    failed = true;
    ShowMsg(e.text(), kSystemTitle);
  }
  // The rows read join the grid; the current record stays where it is.
  const bool wasFollowing = std::exchange(following_, true);
  records_->reload();
  following_ = wasFollowing;
  if (rs.complete()) {
    reader_->stop();
    emit recordsRead(!failed);
  }
}

void DbGrid::showContent() {
  const int top = topRow();
  // Rows taken out under the current one move the view's current row: that is no choice of
  // the user's, so the recordset stays where it is.
  const bool wasFollowing = std::exchange(following_, true);
  const bool reset = records_->reload();
  following_ = wasFollowing;
  if (reset) {
    // New columns: those without a width of their own get room for their captions.
    QHeaderView* h = horizontalHeader();
    for (int c = 0; c < records_->columnCount(); ++c) {
      if (hasColWidth(c + fixedCols())) continue;
      setColumnWidth(c, std::max(h->defaultSectionSize(), h->sectionSizeHint(c)));
    }
    setTopRow(top);
  }
  const bool inParts = data_ && data_->hasRecordset() && !data_->recordset().complete();
  if (inParts)
    reader_->start();
  else
    reader_->stop();
  followCurrent();
}

void DbGrid::followCurrent() {
  if (!data_ || !data_->hasRecordset()) return;
  const int pos = data_->recordset().absolutePosition();
  if (pos < 0 || pos >= records_->rowCount()) return;
  const bool wasFollowing = std::exchange(following_, true);
  setCurrentCell(pos + fixedRows(), std::max(col(), fixedCols()));
  following_ = wasFollowing;
  scrollTo(currentIndex());
}

void DbGrid::cellEntered() {
  if (following_ || !data_ || !data_->hasRecordset()) return;
  const int pos = row() - fixedRows();
  kv::db::Recordset& rs = data_->recordset();
  if (pos >= 0 && pos < rs.recordCount() && pos != rs.absolutePosition()) data_->moveTo(pos);
}

}  // namespace kv::forms
