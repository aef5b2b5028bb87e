/*
 * Turns the rows of a document query into amounts in whole cents and adds up what is open.
 */
#include "app/reports/openamounts.h"

#include "platform/db/query.h"
#include "platform/text/vb.h"

namespace reports {

using kv::text::ToCents;

qint64 OpenAmountList::openTotal() const {
  qint64 sum = 0;
  for (const OpenAmount& r : rows) sum += r.open;
  return sum;
}

std::vector<OpenAmount> readOpenAmounts(kv::db::Database& db, const QString& sql,
                                        const kv::db::Params& params, bool paidGiven) {
  std::vector<OpenAmount> rows;
  kv::db::Query q(db, sql, params);
  while (q.next()) {
    OpenAmount r;
    r.party = q.text(0);
    r.date = q.text(1);
    r.number = q.text(2);
    r.total = ToCents(q.number(3));
    // Without a paid column, column 4 is the open amount: a total of 100.00 with 30.00 open gives
    // 10000 - 3000 = 7000 cents paid.
    if (paidGiven) {
      r.paid = ToCents(q.number(4));
      r.open = ToCents(q.number(5));
    } else {
      r.open = ToCents(q.number(4));
      r.paid = r.total - r.open;
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace reports
