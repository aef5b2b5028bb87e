#include "app/reports/customerstats.h"

#include "app/shell/firstproductrow.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace reports {

namespace {

// One customer's rows (the customer is the first parameter, null for the slips without one);
// the filter's conditions follow it. Rows of one product code by sales method, then name.
const kv::db::FixedSql kOfCustomer =
    "select kfname as 客户名称,xsname  as 销售方式, cinvcode as 商品编码,xpname as 商品名称,"
    "sum(sl1) as 数量,sum(ja) as 金额 from vxsdk where kfname is ?";
const kv::db::FixedSql kOfCustomerGroup =
    " group by xsname,cinvcode,xpname order by cinvcode,xsname,xpname";

// The same rows from the slips and their lines alone, for a filter that names no column of the
// product or its category: the lines are summed per sales method, code and stored name first,
// so that each such group, not each line, looks its product's name up.
const kv::db::FixedSql kLinesOfCustomer =
    "select kfname as 客户名称,xsname  as 销售方式, cinvcode as 商品编码,xpname as 商品名称,"
    "sum(sl1) as 数量,sum(ja) as 金额 from (select t.kfname as kfname,t.xsname as xsname,"
    "t.cinvcode as cinvcode,coalesce(xpml.xpname, t.cinvname) as xpname,t.sl1 as sl1,t.ja as ja "
    "from (select xsdk.kfname as kfname,xsdk.xsname as xsname,xsdk1.cinvcode as cinvcode,"
    "xsdk1.cinvname as cinvname,sum(xsdk1.sl1) as sl1,sum(xsdk1.ja) as ja "
    "from xsdk cross join xsdk1 on xsdk.xsdh = xsdk1.xsdh where xsdk.kfname is ?";
const kv::db::FixedSql kLinesOfCustomerGroup =
    " group by xsdk.xsname,xsdk1.cinvcode,xsdk1.cinvname) as t left join xpml "
    "on t.cinvcode = xpml.xpbm";
// Left out where no product code is stored twice: every row of a code is then its first.
const kv::db::FixedSql kFirstRowOfCode = " and " KORVANE_FIRST_PRODUCT_ROW;
const kv::db::FixedSql kLinesOfCustomerOrder =
    ") group by xsname,cinvcode,xpname order by cinvcode,xsname,xpname";

}  // namespace

kv::db::Recordset openCustomerStatistics(kv::db::Database& db, const kv::db::Conditions& filter,
                                         int firstRows) {
  // The customers, the question and the rows in one read: no slip or product card saved in
  // between (the recordset holds the read on until its last customer).
  kv::db::ReadTransaction read(db);
  bool productColumns = false;
  for (QStringView column : {u"xpname", u"pbname", u"lp"})
    productColumns = productColumns || filter.mentions(column);
  QString sql;
  if (productColumns) {
    sql = kOfCustomer.text() + filter.andClause() + kOfCustomerGroup.text();
  } else {
    const bool twice = db.scalar(QStringLiteral(KORVANE_ANY_CODE_TWICE)).toInt() != 0;
    sql = kLinesOfCustomer.text() + filter.andClause() + kLinesOfCustomerGroup.text() +
          (twice ? kFirstRowOfCode.text() : QString()) + kLinesOfCustomerOrder.text();
  }
  // Every customer of the slips in the shop's name order (the slips without one first), each
  // one read of the statement.
  std::vector<kv::db::Params> runs;
  kv::db::Query customers(
      db, QStringLiteral("select distinct kfname from xsdk order by kfname COLLATE GBK"));
  while (customers.next()) {
    kv::db::Params p;
    p.reserve(filter.params().size() + 1);
    p.push_back(customers.value(0));
    p.insert(p.end(), filter.params().begin(), filter.params().end());
    runs.push_back(std::move(p));
  }
  if (runs.empty()) {
    // No slip at all: one read that finds nothing gives the columns.
    runs.emplace_back(1, kv::db::Value());
    runs.back().insert(runs.back().end(), filter.params().begin(), filter.params().end());
  }
  return db.openRecordsetInRuns(sql, std::move(runs), firstRows);
}

}  // namespace reports
