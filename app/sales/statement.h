#pragma once
// The customer statement (单位销售对帐单) without its window: the invoiced sales lines of the
// customers whose name contains a text, optionally within a date range, slip by slip in slip
// number order, a subtotal row after each slip and the grand total at the end.
#include <QDate>
#include <QStringList>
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

// The statement's rows, seven cells each (日期, 单号, 商品名称, 数量, 单价, 金额, 备注): the line
// rows of a slip, then its subtotal row ("小计" and the slip's amount), and after the last slip
// one more subtotal row (also when nothing was found) and the total row ("合计").
std::vector<QStringList> statementRows(kv::db::Database& db, const StatementCriteria& criteria);

// The header line the statement shows over its rows, the box texts as typed.
QString statementHeading(const QString& customer, const QString& from, const QString& to);

}  // namespace sales
