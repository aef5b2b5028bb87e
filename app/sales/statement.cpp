#include "app/sales/statement.h"

#include "app/documents/documentlines.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/text/vb.h"

namespace sales {

namespace {

QStringList sumRow(const QString& caption, qint64 cents) {
  return {caption, {}, {}, {}, {}, kv::text::Format2(double(cents) / 100), {}};
}

}  // namespace

std::vector<QStringList> statementRows(kv::db::Database& db, const StatementCriteria& criteria) {
  QString sql = QStringLiteral("SELECT ddate, xsdh, xpname, sl1, d2, d3, memo FROM vkfdj WHERE ");
  kv::db::Params params;
  if (criteria.from) {
    sql += QStringLiteral("ddate >= ? AND ");
    params.push_back(criteria.from->toString(Qt::ISODate));
  }
  if (criteria.to) {
    // Dates may carry a time of day; the whole end day counts.
    sql += QStringLiteral("substr(ddate, 1, 10) <= ? AND ");
    params.push_back(criteria.to->toString(Qt::ISODate));
  }
  sql += QStringLiteral("instr(kfname, ?) > 0 ORDER BY xsdh");
  params.push_back(kv::text::Trim(criteria.customer));

  std::vector<QStringList> rows;
  QString previous;
  bool first = true;
  qint64 subtotal = 0, total = 0;  // in cents
  kv::db::Query q(db, sql, params);
  while (q.next()) {
    const QString number = kv::text::Trim(q.text(1));
    if (first || number != previous) {
      if (!first) rows.push_back(sumRow(QStringLiteral("小计"), subtotal));
      previous = number;
      subtotal = 0;
      first = false;
    }
    const QDate date = QDate::fromString(q.text(0).left(10), Qt::ISODate);
    const auto fixed = [&](int col) {
      return q.isNull(col) ? QString() : kv::text::Format2(q.number(col));
    };
    rows.push_back({date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : q.text(0),
                    q.text(1), q.text(2),
                    q.isNull(3) ? QString() : documents::plainNumber(q.number(3)), fixed(4),
                    fixed(5), q.text(6)});
    const qint64 cents = q.isNull(5) ? 0 : kv::text::ToCents(q.number(5));
    subtotal += cents;
    total += cents;
  }
  rows.push_back(sumRow(QStringLiteral("小计"), subtotal));
  rows.push_back(sumRow(QStringLiteral("合计"), total));
  return rows;
}

QString statementHeading(const QString& customer, const QString& from, const QString& to) {
  return QStringLiteral("客户：") + customer + QStringLiteral("  日期：") + from +
         QStringLiteral(" 至 ") + to;
}

}  // namespace sales
