#pragma once
// A price quotation (报价单) without its window: its lines as the grid holds them, the totals,
// and saving, changing, deleting and loading one in the tables bj and bj1. A quotation is
// numbered with the bare serial of the counter row "报价单" (1, 2, ...). Every write is one
// transaction that takes the number inside it and is rolled back whole on any failure.
#include <QDate>
#include <QStringList>
#include <optional>
#include <vector>

namespace kv::db {
class Database;
}

namespace sales {

// One line of the lines grid, as cell texts: 商品名称, 单位, 数量, 单价, 金额, 备注.
struct QuotationLine {
  QString name, unit, quantity, price, amount, remark;
};

struct Quotation {
  QString date;      // 日期 box as typed (2024-03-05, 2024-3-5, 2024/03/05); stored yyyy-MM-dd
  QString customer;  // 客户 box
  QString total;     // the totals row's amount cell ("" until first computed)
  std::vector<QuotationLine> lines;
};

// The totals of the lines grid: each named line's amount = quantity x price rounded to cents
// (the leading number of each cell, 0 without one), in "0.00" form; lines with a blank name
// keep their amount cell and add nothing.
struct QuotationTotals {
  std::vector<std::optional<QString>> amounts;  // per line: the new amount cell, or untouched
  QString quantity;                             // plain number (3, 2.5)
  QString amount;                               // "0.00" form
};
QuotationTotals quotationTotals(const std::vector<QuotationLine>& lines);

// The products a name cell's text stands for: the product whose code it is, else every product
// whose name contains it, in table order. Name and unit only: a quotation line holds no code.
struct QuotationProduct {
  QString name, unit;
};
std::vector<QuotationProduct> quotationProducts(kv::db::Database& db, const QString& typed);

// The quotation query: the quotations whose customer contains the text (when given) dated within
// the bounds (each when given, both days included), by customer and date. Four cells a row:
// 客户名称, 报价日期, 金额 (plain number), 单号.
struct QuotationCriteria {
  QString customer;
  std::optional<QDate> from, to;
};
std::vector<QStringList> findQuotations(kv::db::Database& db, const QuotationCriteria& criteria);

inline const QString kQuotationCounter = QStringLiteral("报价单");

class QuotationStore {
 public:
  struct Result {
    bool ok = true;
    QString number;   // the quotation's number (the one taken for a new quotation)
    QString message;  // what went wrong; empty when ok
  };

  explicit QuotationStore(kv::db::Database& db) : db_(db) {}

  // A new quotation under the next number of the counter (a missing counter row is created).
  Result saveNew(const Quotation& q);
  // Replaces header and lines of the quotation numbered number, keeping the number.
  Result saveChange(const QString& number, const Quotation& q);
  // Deletes header and lines of the number; a blank number deletes nothing.
  Result remove(const QString& number);
  // The stored quotation, lines in stored order; nullopt when there is none.
  std::optional<Quotation> load(const QString& number);

 private:
  std::optional<QString> check(const Quotation& q) const;
  void write(const QString& number, const Quotation& q);
  kv::db::Database& db_;
};

inline const QString kQuotationSaveFailed = QStringLiteral("保存数据出现错误!请检查");
inline const QString kQuotationDeleteFailed = QStringLiteral("删除数据出现错误!请检查");
inline const QString kQuotationNoNumber = QStringLiteral("报价单号已用完，不能再增加报价单！");
inline const QString kQuotationBadDate = QStringLiteral("请输入正确的日期！");
inline const QString kQuotationBadLine =
    QStringLiteral("商品的数量、单价或金额不是数字，不能保存！");
inline const QString kQuotationNoLine = QStringLiteral("报价单没有商品明细，不能保存！");

}  // namespace sales
