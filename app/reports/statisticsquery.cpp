#include "app/reports/statisticsquery.h"

#include "app/masterdata/firstproductrow.h"

namespace reports {

kv::db::Recordset openStatistics(kv::db::Database& db, const StatisticsGrouping& grouping,
                                 const kv::db::Conditions& conditions) {
  bool slipsAlone = !grouping.slipsSelect.text().isEmpty();
  for (QStringView column : {u"xpname", u"pbname", u"lp"})
    if (conditions.mentions(column)) slipsAlone = false;
  if (!slipsAlone)
    return db.openRecordset(conditions.statement(grouping.select, grouping.groupAndOrder),
                            conditions.params());
  // One customer's slips lead through the customer index, one product's lines through the
  // product index, a period's slips through the date index; the rest is left to the engine.
  const kv::db::FixedSql slipsFirst = " from xsdk cross join xsdk1 on xsdk.xsdh = xsdk1.xsdh ";
  const kv::db::FixedSql linesFirst = " from xsdk1 cross join xsdk on xsdk.xsdh = xsdk1.xsdh ";
  const kv::db::FixedSql ofPeriod =
      " from xsdk indexed by xsdk_ddate cross join xsdk1 on xsdk.xsdh = xsdk1.xsdh ";
  const kv::db::FixedSql whole = " from xsdk inner join xsdk1 on xsdk.xsdh = xsdk1.xsdh ";
  // Summed per product, the whole history reads the lines in their table's order and sorts
  // them by product, which is faster than following the product index to each line.
  const kv::db::FixedSql linesInOrder =
      " from xsdk1 not indexed cross join xsdk on xsdk.xsdh = xsdk1.xsdh ";
  const bool period = conditions.mentions(u"ddate");
  const bool perProduct = grouping.perProduct != PerProduct::No;
  const kv::db::FixedSql& from = conditions.mentions(u"kfname")     ? slipsFirst
                                 : conditions.mentions(u"cinvcode") ? linesFirst
                                 : perProduct ? (period ? whole : linesInOrder)
                                 : period     ? ofPeriod
                                              : whole;
  if (!perProduct)
    return db.openRecordset(grouping.slipsSelect.text() + from.text() + conditions.clause() +
                                grouping.groupAndOrder.text(),
                            conditions.params());
  const bool byName = grouping.perProduct == PerProduct::ByCodeAndName;
  const kv::db::FixedSql linesPerProduct =
      "select xsdk1.cinvcode as cinvcode,sum(sl1) as sl1,sum(ja) as ja,sum(sl1 * jj) as cb,"
      "sum(ja - sl1 * jj) as lu";
  const kv::db::FixedSql linesPerProductAndName =
      "select xsdk1.cinvcode as cinvcode,xsdk1.cinvname as cinvname,sum(sl1) as sl1,"
      "sum(ja) as ja,sum(sl1 * jj) as cb,sum(ja - sl1 * jj) as lu";
  const kv::db::FixedSql productsOfLines =
      " group by xsdk1.cinvcode) as t left join xpml on t.cinvcode = xpml.xpbm "
      "and " KORVANE_FIRST_PRODUCT_ROW " left join pb on xpml.pb = pb.pbbm ";
  // By name the products give the columns cinvcode and xpname, as the sales view does.
  const kv::db::FixedSql productsOfNamedLines =
      " group by xsdk1.cinvcode,xsdk1.cinvname) as t left join xpml on t.cinvcode = xpml.xpbm "
      "and " KORVANE_FIRST_PRODUCT_ROW ") as t ";
  return db.openRecordset(
      grouping.slipsSelect.text() + (byName ? linesPerProductAndName : linesPerProduct).text() +
          from.text() + conditions.clause() +
          (byName ? productsOfNamedLines : productsOfLines).text() + grouping.groupAndOrder.text(),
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
       {1, 2, 3, 4},
       "select pbname as 商品分类,sum(sl1) as 数量,sum(ja) as 金额 ,sum(cb) as 成本,"
       "sum(lu) as 利润 from (",
       PerProduct::ByCode},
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
       {1, 2, 3, 4},
       "select lp as 品牌,sum(sl1) as 数量,sum(ja) as 金额  ,sum(cb) as 成本,"
       "sum(lu) as 利润 from (",
       PerProduct::ByCode},
  }};
  return groupings;
}

}  // namespace reports
