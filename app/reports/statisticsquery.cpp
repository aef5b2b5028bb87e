#include "app/reports/statisticsquery.h"

namespace reports {

kv::db::Recordset openStatistics(kv::db::Database& db, const StatisticsGrouping& grouping,
                                 const kv::db::Conditions& conditions) {
  bool slipsAlone = !grouping.slipsSelect.text().isEmpty();
  for (QStringView column : {u"xpname", u"pbname", u"lp"})
    if (conditions.mentions(column)) slipsAlone = false;
  if (!slipsAlone)
    return db.openRecordset(conditions.statement(grouping.select, grouping.groupAndOrder),
                            conditions.params());
  // One customer's slips come from the customer index, a period's from the date index; the
  // whole history reads the lines in their own order and finds each line's slip.
  const kv::db::FixedSql ofCustomer = " from xsdk cross join xsdk1 on xsdk.xsdh = xsdk1.xsdh ";
  const kv::db::FixedSql ofPeriod =
      " from xsdk indexed by xsdk_ddate cross join xsdk1 on xsdk.xsdh = xsdk1.xsdh ";
  const kv::db::FixedSql whole = " from xsdk1 cross join xsdk on xsdk.xsdh = xsdk1.xsdh ";
  const kv::db::FixedSql& from = conditions.mentions(u"kfname")  ? ofCustomer
                                 : conditions.mentions(u"ddate") ? ofPeriod
                                                                 : whole;
  return db.openRecordset(grouping.slipsSelect.text() + from.text() + conditions.clause() +
                              grouping.groupAndOrder.text(),
                          conditions.params());
}

const StatisticsGroupings& salesGroupings() {
  static const StatisticsGroupings groupings = {{
      {"按商品",
       "select cinvcode as 商品编码,xpname as 商品名称,sum(sl1) as 数量,sum(ja) as 金额 ,"
       "sum(cb) as 成本,sum(lu) as 利润 from vxsdk ",
       " group by cinvcode,xpname order by xpname COLLATE GBK ",
       {1400, 4400},
       {2, 3, 4, 5}},
      {"按分类",
       "select pbname as 商品分类,sum(sl1) as 数量,sum(ja) as 金额 ,sum(cb) as 成本,"
       "sum(lu) as 利润 from vxsdk ",
       " group by pbname order by pbname COLLATE GBK ",
       {2400, 1600},
       {1, 2, 3, 4}},
      {"按客户",
       "select kfname as 客户名称,sum(sl1) as 数量,sum(ja) as 金额 ,sum(cb) as 成本,"
       "sum(lu) as 利润 from vxsdk ",
       " group by kfname order by kfname COLLATE GBK ",
       {4400, 1600},
       {1, 2, 3, 4},
       "select kfname as 客户名称,sum(sl1) as 数量,sum(ja) as 金额 ,sum(sl1 * jj) as 成本,"
       "sum(ja - sl1 * jj) as 利润 "},
      {"按销售方式",
       "select xsname as 销售方式,sum(sl1) as 数量,sum(ja) as 金额 ,sum(cb) as 成本,"
       "sum(lu) as 利润 from vxsdk ",
       " group by xsname order by xsname COLLATE GBK ",
       {2400, 1600},
       {1, 2, 3, 4},
       "select xsname as 销售方式,sum(sl1) as 数量,sum(ja) as 金额 ,sum(sl1 * jj) as 成本,"
       "sum(ja - sl1 * jj) as 利润 "},
      {"按品牌",
       "select lp as 品牌,sum(sl1) as 数量,sum(ja) as 金额  ,sum(cb) as 成本,"
       "sum(lu) as 利润 from vxsdk ",
       " group by lp order by lp COLLATE GBK ",
       {2400, 1600},
       {1, 2, 3, 4}},
  }};
  return groupings;
}

}  // namespace reports
