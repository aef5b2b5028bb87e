/*
 * Reads the view vxsdk for the sales detail, and the customer names from vkf. detailCustomers()
 * notes for each name whether it is stored with outer blanks, and customerSalesLines() uses that
 * note to choose its condition. Column numbers and widths depend on the order of the two select
 * lists, so these have to be changed together.
 */
#include "app/reports/customerdetail.h"

#include <QHash>

#include "app/reports/reportgrid.h"
#include "platform/db/query.h"
#include "platform/text/vb.h"

namespace reports {

namespace {

const kv::db::FixedSql kDetail =
    "select ddate as 销售日期,xsname as 销售方式,cinvcode as 商品编码,xpname as 商品名称,"
    "sl1 as 数量,dj1 as 单价,ja as 金额 from vxsdk ";
// The tails begin with a blank because the filter's conditions are placed between them and the
// select text.
const kv::db::FixedSql kDetailOrder = " order by ddate,xsname COLLATE GBK,cinvcode ";
const kv::db::FixedSql kSummary =
    "select xsname  as 销售方式, cinvcode as 商品编码,xpname as 商品名称,sum(sl1) as 数量,"
    "sum(ja) as 金额 from vxsdk ";
const kv::db::FixedSql kSummaryGroup =
    " group by xsname,cinvcode,xpname order by xpname COLLATE GBK,xsname COLLATE GBK,cinvcode ";

}  // namespace

std::vector<DetailCustomer> detailCustomers(kv::db::Database& db) {
  std::vector<DetailCustomer> customers;
  QHash<QString, size_t> seen;  // name -> its place in customers
  // Sorting by the trimmed name keeps padded names in their alphabetical place instead of at the
  // front.
  kv::db::Query q(
      db, QStringLiteral("select kfname from vkf order by trim(kfname) COLLATE GBK, kfname"));
  while (q.next()) {
    const QString stored = q.text(0);
    const QString name = kv::text::Trim(stored);
    if (name.isEmpty()) continue;
    const bool padded = name != stored;
    const auto known = seen.constFind(name);
    // seen holds positions, not pointers, since customers may move its elements as it grows. One
    // padded spelling is enough to mark the customer.
    if (known != seen.constEnd()) {
      // The same customer stored once more, with other blanks around the name.
      customers[*known].padded = customers[*known].padded || padded;
      continue;
    }
    // Goes before push_back, while the size is still the position the new customer will get.
    seen.insert(name, customers.size());
    customers.push_back({name, padded});
  }
  return customers;
}

// Counted from 0 in the select lists: 数量 and 金额 are columns 4 and 6 in detail, where date and
// price are included, and 3 and 4 in the summary.
QList<int> detailSummed(DetailMode mode) {
  return mode == DetailMode::Detail ? QList<int>{4, 6} : QList<int>{3, 4};
}

// Seven widths for the detail and five for the summary, one per selected column.
QList<int> detailWidths(DetailMode mode) {
  // The whole of a result fits beside the tree, the dates in full.
  return mode == DetailMode::Detail ? QList<int>{1300, 900, 1000, 1500, 800, 800, 1000}
                                    : QList<int>{900, 1100, 3000, 1000, 1200};
}

kv::db::Recordset allSalesLines(kv::db::Database& db, const kv::db::Conditions& filter) {
  return db.openRecordsetInParts(filter.statement(kDetail, kDetailOrder), filter.params(),
                                 kFirstRows);
}

kv::db::Recordset customerSalesLines(kv::db::Database& db, const kv::db::Conditions& filter,
                                     const DetailCustomer& customer, DetailMode mode) {
  // Works on a copy, so the customer's condition does not stay in the caller's filter for the next
  // customer. If slips hold both "A" and " A ", the name is marked padded and trim() finds the
  // lines of both, where a plain comparison with "A" would miss the second.
  kv::db::Conditions c = filter;
  // The stored name as the index finds it; a padded one only without its blanks.
  if (customer.padded)
    c.add("trim(kfname) = ?", {customer.name});
  else
    c.add("kfname = ?", {customer.name});
  const bool detail = mode == DetailMode::Detail;
  return db.openRecordsetInParts(
      detail ? c.statement(kDetail, kDetailOrder) : c.statement(kSummary, kSummaryGroup),
      c.params(), kFirstRows);
}

}  // namespace reports
