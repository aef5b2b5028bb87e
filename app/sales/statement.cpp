#include "app/sales/statement.h"

#include "app/documents/documentlines.h"
#include "app/masterdata/firstproductrow.h"
#include "platform/db/database.h"
#include "platform/db/fixedsql.h"
#include "platform/db/query.h"
#include "platform/text/vb.h"

namespace sales {

namespace {

QStringList sumRow(const QString& caption, qint64 cents) {
  return {caption, {}, {}, {}, {}, kv::text::Format2(double(cents) / 100), {}};
}

// The invoiced lines (those of products with their category, each product by the first row of
// its code) of the slips whose customer's name holds the text, slip-first: the distinct names
// are walked through the customer index, one step a name; the slips of each name that may hold
// the text (any letter case, as the index groups names) follow from that index in date order,
// and each slip's lines from the line index.
const kv::db::FixedSql kStatementHead =
    "WITH RECURSIVE names(n) AS (SELECT min(kfname) FROM xsdk UNION ALL "
    "SELECT (SELECT min(kfname) FROM xsdk WHERE kfname > names.n) FROM names "
    "WHERE names.n IS NOT NULL) "
    "SELECT xsdk.ddate, xsdk.xsdh, xpml.xpname, xsdk1.sl1, xsdk1.d2, xsdk1.d3, xsdk1.memo "
    "FROM names CROSS JOIN xsdk ON xsdk.kfname = names.n "
    "CROSS JOIN xsdk1 ON xsdk1.xsdh = xsdk.xsdh "
    "CROSS JOIN xpml ON xpml.xpbm = xsdk1.cinvcode AND " KORVANE_FIRST_PRODUCT_ROW
    " "
    "CROSS JOIN pb ON pb.pbbm = xpml.pb "
    "WHERE instr(lower(names.n), lower(?)) > 0 AND instr(xsdk.kfname, ?) > 0";
// Lines of a slip in the order they were entered.
const kv::db::FixedSql kStatementOrder = " ORDER BY xsdk.xsdh, xsdk1.rowid";

}  // namespace

std::vector<QStringList> statementRows(kv::db::Database& db, const StatementCriteria& criteria) {
  const QString customer = kv::text::Trim(criteria.customer);
  QString sql = kStatementHead.text();
  kv::db::Params params = {customer, customer};
  if (criteria.from) {
    sql += QStringLiteral(" AND xsdk.ddate >= ?");
    params.push_back(criteria.from->toString(Qt::ISODate));
  }
  if (criteria.to) {
    // Dates may carry a time of day; the whole end day counts.
    sql += QStringLiteral(" AND substr(xsdk.ddate, 1, 10) <= ?");
    params.push_back(criteria.to->toString(Qt::ISODate));
  }
  sql += kStatementOrder.text();

  std::vector<QStringList> rows;
  QString previous;
  bool first = true;
  qint64 subtotal = 0, total = 0;  // in cents
  kv::db::Query q(db, sql, params);
  while (q.next()) {
    const QString stored = q.text(1);
    const QString number = kv::text::Trim(stored);
    if (first || number != previous) {
      if (!first) rows.push_back(sumRow(QStringLiteral("小计"), subtotal));
      previous = number;
      subtotal = 0;
      first = false;
    }
    // The day of a date (a time of day left off), or the stored text where it holds none.
    const QString dated = q.text(0);
    const QString day = dated.left(10);
    const auto fixed = [&](int col) {
      return q.isNull(col) ? QString() : kv::text::Format2(q.number(col));
    };
    rows.push_back({QDate::fromString(day, Qt::ISODate).isValid() ? day : dated, stored, q.text(2),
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
