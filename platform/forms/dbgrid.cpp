// DbGrid: the records of a data control in a grid, read cell by cell as the view asks.
#include <QHash>
#include <QHeaderView>
#include <algorithm>
#include <utility>

#include "platform/forms/datacontrol.h"
#include "platform/forms/gridmodel.h"

namespace kv::forms {

namespace {

// Puts the recordset back on the record (or the BOF/EOF side) it was on.
class PositionKeeper {
 public:
  explicit PositionKeeper(kv::db::Recordset& rs)
      : rs_(rs), pos_(rs.absolutePosition()), bof_(rs.bof()), eof_(rs.eof()) {}
  ~PositionKeeper() {
    if (rs_.recordCount() == 0) return;
    if (pos_ >= 0 && pos_ < rs_.recordCount()) {
      rs_.setAbsolutePosition(pos_);
    } else if (bof_) {
      rs_.moveFirst();
      rs_.movePrevious();
    } else if (eof_) {
      rs_.moveLast();
      rs_.moveNext();
    }
  }
  PositionKeeper(const PositionKeeper&) = delete;
  PositionKeeper& operator=(const PositionKeeper&) = delete;

 private:
  kv::db::Recordset& rs_;
  int pos_;
  bool bof_, eof_;
};

}  // namespace

// Caption row: the field names; row r: the record at position r - fixedRows(). The fixed
// column, when there is one, is an empty selector column before the fields.
class RecordsetModel : public GridModel {
 public:
  using GridModel::GridModel;

  DataControl* data = nullptr;

  int gridRows() const override { return fixedRows() + count_; }
  int gridCols() const override { return fixedCols() + static_cast<int>(names_.size()); }

  QString cellText(int row, int col) const override {
    if (row < 0 || col < fixedCols() || row >= gridRows() || col >= gridCols()) return QString();
    const int field = col - fixedCols();
    if (row < fixedRows()) return names_[static_cast<size_t>(field)];
    return recordText(row - fixedRows(), field);
  }

  // Shows the data control's recordset; true when the columns changed and the view was reset.
  bool reload() {
    QStringList names;
    int count = 0;
    if (data && data->hasRecordset()) {
      names = data->recordset().fieldNames();
      count = data->recordset().recordCount();
    }
    seen_.clear();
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

 private:
  QString recordText(int record, int field) const {
    if (!data || !data->hasRecordset()) return QString();
    kv::db::Recordset& rs = data->recordset();
    if (record >= rs.recordCount() || field >= rs.fieldCount()) return QString();
    const qint64 key = static_cast<qint64>(record) * rs.fieldCount() + field;
    if (rs.editing()) {
      // While a record is being edited or added the recordset answers with the pending values;
      // show what was read before, or the stored cell as it is.
      const auto it = seen_.constFind(key);
      if (it != seen_.constEnd()) return *it;
      PositionKeeper keep(rs);
      rs.setAbsolutePosition(record);
      if (rs.isNull(field)) return QString();
      const std::string_view utf8 = rs.utf8(field);
      if (!utf8.empty()) return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
      return kv::db::Value(rs.number(field)).toString();
    }
    QString text;
    {
      PositionKeeper keep(rs);
      rs.setAbsolutePosition(record);
      text = rs.text(field);
    }
    if (seen_.size() > 8192) seen_.clear();
    seen_.insert(key, text);
    return text;
  }

  std::vector<QString> names_;
  int count_ = 0;
  mutable QHash<qint64, QString> seen_;  // texts lately shown, for the time of an edit
};

DbGrid::DbGrid(QWidget* parent) : GridBase(parent), records_(new RecordsetModel(this)) {
  setGridModel(records_);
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
