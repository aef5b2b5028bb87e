#pragma once
// The customer statement (单位销售对帐单) without its window: the invoiced sales lines of the
// customers whose name contains a text, optionally within a date range, slip by slip in slip
// number order, a subtotal row after each slip and the grand total at the end.
#include <QDate>
#include <QStringList>
#include <array>
#include <optional>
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

// The statement's rows, seven cells each (日期, 单号, 商品名称, 数量, 单价, 金额, 备注). A long
// statement shows few texts many times over (the same products, prices and days), so each text
// is kept once and a cell holds its place.
class StatementRows {
 public:
  static constexpr int kColumns = 7;
  using Place = quint32;  // of a text; 0 is the empty cell

  // A row's cells, valid while the rows are.
  class Row {
   public:
    Row(const StatementRows& rows, size_t row) : rows_(&rows), first_(row * kColumns) {}
    const QString& operator[](int column) const {
      return rows_->texts_[rows_->cells_[first_ + size_t(column)]];
    }
    operator QStringList() const;

   private:
    const StatementRows* rows_;
    size_t first_;
  };
  class Iterator {
   public:
    Iterator(const StatementRows& rows, size_t row) : rows_(&rows), row_(row) {}
    Row operator*() const { return Row(*rows_, row_); }
    Iterator& operator++() {
      ++row_;
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    const StatementRows* rows_;
    size_t row_;
  };

  size_t size() const { return cells_.size() / kColumns; }
  Row operator[](size_t row) const { return Row(*this, row); }
  Row back() const { return Row(*this, size() - 1); }
  Iterator begin() const { return Iterator(*this, 0); }
  Iterator end() const { return Iterator(*this, size()); }

  // Keeps a text for the cells to come; an empty text is the empty cell.
  Place keep(QString text);
  // The next row: the places of its seven texts in order.
  void add(const std::array<Place, kColumns>& places) {
    cells_.insert(cells_.end(), places.begin(), places.end());
  }

 private:
  std::vector<QString> texts_{QString()};
  std::vector<Place> cells_;
};

// The statement: the line rows of a slip, then its subtotal row ("小计" and the slip's amount),
// and after the last slip one more subtotal row (also when nothing was found) and the total row
// ("合计").
StatementRows statementRows(kv::db::Database& db, const StatementCriteria& criteria);

// The header line the statement shows over its rows, the box texts as typed.
QString statementHeading(const QString& customer, const QString& from, const QString& to);

}  // namespace sales
