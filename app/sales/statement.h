#pragma once
// The customer statement (单位销售对帐单) without its window: the invoiced sales lines of the
// customers whose name contains a text, optionally within a date range, slip by slip in slip
// number order, a subtotal row after each slip and the grand total at the end.
#include <QDate>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace kv::db {
class Database;
}

namespace sales {

struct StatementCriteria {
  QString customer;           // part of the customer's name, trimmed; required
  std::optional<QDate> from;  // slips dated on or after
  std::optional<QDate> to;    // slips dated on or before
};

// The statement's rows, seven cells each (日期, 单号, 商品名称, 数量, 单价, 金额, 备注), kept
// cell after cell: a long statement makes one list of texts, not one a row.
class StatementRows {
 public:
  static constexpr int kColumns = 7;
  // A row's cells, valid while the rows are.
  class Row {
   public:
    explicit Row(const QString* cells) : cells_(cells) {}
    const QString& operator[](int column) const { return cells_[column]; }
    operator QStringList() const { return QStringList(cells_, cells_ + kColumns); }

   private:
    const QString* cells_;
  };
  class Iterator {
   public:
    explicit Iterator(const QString* at) : at_(at) {}
    Row operator*() const { return Row(at_); }
    Iterator& operator++() {
      at_ += kColumns;
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    const QString* at_;
  };

  size_t size() const { return cells_.size() / kColumns; }
  Row operator[](size_t row) const { return Row(cells_.data() + row * kColumns); }
  Row back() const { return (*this)[size() - 1]; }
  Iterator begin() const { return Iterator(cells_.data()); }
  Iterator end() const { return Iterator(cells_.data() + cells_.size()); }
  // The next row, its seven cells in order.
  template <typename... Cells>
  void add(Cells&&... cells) {
    static_assert(sizeof...(Cells) == kColumns);
    (cells_.emplace_back(std::forward<Cells>(cells)), ...);
  }

 private:
  std::vector<QString> cells_;
};

// The statement: the line rows of a slip, then its subtotal row ("小计" and the slip's amount),
// and after the last slip one more subtotal row (also when nothing was found) and the total row
// ("合计").
StatementRows statementRows(kv::db::Database& db, const StatementCriteria& criteria);

// The header line the statement shows over its rows, the box texts as typed.
QString statementHeading(const QString& customer, const QString& from, const QString& to);

}  // namespace sales
