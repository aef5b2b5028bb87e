#include "app/reports/statisticsquery.h"

#include "app/shell/firstproductrow.h"

namespace reports {

using kv::db::Conditions;
using kv::db::FixedSql;

// The tables behind a stored query of lines, and the pieces of the statements that stand for it.
struct StatisticsSource {
  FixedSql view;   // its name, given to the read that stands for it
  FixedSql slips;  // the slips' table, for a slip column carried through the sums
  FixedSql line;   // the lines' table
  // The view's columns of a line and its slip, read without the products ("select ... ").
  FixedSql lineColumns;
  // The lines' figures summed per product, and passed on under their names; the cost and the
  // profit apart, for the groupings that show them.
  FixedSql sums;
  FixedSql summedColumns;
  FixedSql costSums;
  FixedSql costColumns;
  FixedSql nameColumn;  // the view's product name
  FixedSql name;        // its value in the products' rows (t the lines summed, xpml the product)
  bool nameOfProduct;   // the name needs the product's row
  FixedSql customer;    // a slip column with an index of its own ("" none)
  // The ways to the lines and their slips: from the customer index, from one product's lines,
  // from the slip date index, the engine's choice, the lines in their table's order (to be
  // sorted by product), and the lines of the products p.
  FixedSql ofCustomer, ofProduct, ofPeriod, whole, inOrder, ofProducts;
};

const StatisticsSource kSalesLines = {
    "vxsdk",
    "xsdk",
    "xsdk1",
    "select xsdk.xsdh as xsdh,xsdk.ddate as ddate,xsdk.kfname as kfname,xsdk.xsname as xsname,"
    "xsdk1.cinvcode as cinvcode,xsdk1.sl1 as sl1,xsdk1.dj1 as dj1,xsdk1.ja as ja,"
    "xsdk1.sl1 * xsdk1.jj as cb,xsdk1.ja - xsdk1.sl1 * xsdk1.jj as lu",
    ",sum(xsdk1.sl1) as sl1,sum(xsdk1.ja) as ja",
    ",t.sl1 as sl1,t.ja as ja",
    ",sum(xsdk1.sl1 * xsdk1.jj) as cb,sum(xsdk1.ja - xsdk1.sl1 * xsdk1.jj) as lu",
    ",t.cb as cb,t.lu as lu",
    "xpname",
    "coalesce(xpml.xpname, t.cinvname)",
    true,
    "kfname",
    " from xsdk cross join xsdk1 on xsdk.xsdh = xsdk1.xsdh ",
    " from xsdk1 cross join xsdk on xsdk.xsdh = xsdk1.xsdh ",
    " from xsdk indexed by xsdk_ddate cross join xsdk1 on xsdk.xsdh = xsdk1.xsdh ",
    " from xsdk inner join xsdk1 on xsdk.xsdh = xsdk1.xsdh ",
    " from xsdk1 not indexed cross join xsdk on xsdk.xsdh = xsdk1.xsdh ",
    " cross join xsdk1 on xsdk1.cinvcode = p.xpbm cross join xsdk on xsdk.xsdh = xsdk1.xsdh ",
};

const StatisticsSource kPurchaseLines = {
    "vjhdk",
    "jhdk",
    "jhdk1",
    "select jhdk.jhdh as jhdh,jhdk.ddate as ddate,jhdk.gxname as gxname,jhdk.xsname as xsname,"
    "jhdk.whcode as whcode,jhdk1.cinvcode as cinvcode,jhdk1.cinvname as cinvname,"
    "jhdk1.sl1 as sl1,jhdk1.ja as ja",
    ",sum(jhdk1.sl1) as sl1,sum(jhdk1.ja) as ja",
    ",t.sl1 as sl1,t.ja as ja",
    "",
    "",
    "cinvname",
    "t.cinvname",
    false,
    "",
    "",
    " from jhdk1 cross join jhdk on jhdk.jhdh = jhdk1.jhdh ",
    " from jhdk indexed by jhdk_ddate cross join jhdk1 on jhdk.jhdh = jhdk1.jhdh ",
    " from jhdk inner join jhdk1 on jhdk.jhdh = jhdk1.jhdh ",
    " from jhdk1 not indexed cross join jhdk on jhdk.jhdh = jhdk1.jhdh ",
    " cross join jhdk1 on jhdk1.cinvcode = p.xpbm cross join jhdk on jhdk.jhdh = jhdk1.jhdh ",
};

namespace {

void append(kv::db::Params& to, const kv::db::Params& values) {
  to.insert(to.end(), values.begin(), values.end());
}

enum class Path { OfCustomer, OfProduct, OfPeriod, Whole };

// Where the read of the lines starts, by the conditions of the slips and lines: one customer's
// slips lead through the customer index, one product's lines through the product index, a
// period's slips through the date index; the rest is left to the engine.
Path pathOf(const StatisticsSource& s, const Conditions& c) {
  const QString customer = s.customer.text();
  if (!customer.isEmpty() && c.mentions(customer)) return Path::OfCustomer;
  if (c.mentions(u"cinvcode")) return Path::OfProduct;
  if (c.mentions(u"ddate")) return Path::OfPeriod;
  return Path::Whole;
}

// Grouped by product, the whole history reads the lines in their table's order and sorts them
// by product, which is faster than following the product index to each line.
const FixedSql& from(const StatisticsSource& s, Path path, bool byProduct) {
  switch (path) {
    case Path::OfCustomer:
      return s.ofCustomer;
    case Path::OfProduct:
      return s.ofProduct;
    case Path::OfPeriod:
      return s.ofPeriod;
    case Path::Whole:
      break;
  }
  return byProduct ? s.inOrder : s.whole;
}

}  // namespace

kv::db::Recordset openStatistics(kv::db::Database& db, const StatisticsGrouping& grouping,
                                 const Conditions& conditions) {
  const StatisticsSource& s = *grouping.source;
  const StatisticsKeys& keys = grouping.keys;
  const QString nameColumn = s.nameColumn.text();
  const bool productConditions = conditions.mentions(u"pbname") || conditions.mentions(u"lp") ||
                                 (s.nameOfProduct && conditions.mentions(nameColumn));
  const QString with = QStringLiteral("with ") + s.view.text() + QStringLiteral(" as (");
  if (!keys.products && !(keys.names && s.nameOfProduct) && !productConditions) {
    // The lines and their slips alone; the conditions name their columns.
    const FixedSql& lines = from(s, pathOf(s, conditions), keys.names);
    return db.openRecordset(with + s.lineColumns.text() + lines.text() + QStringLiteral(") ") +
                                conditions.statement(grouping.select, grouping.groupAndOrder),
                            conditions.params());
  }
  // The lines summed per product (and per name and slip column where the groups need them)
  // under the conditions of the slips and lines; the product conditions then choose among the
  // products, each joined to its first row and its category once.
  const auto [ofProducts, ofLines] = conditions.split({u"pbname", u"lp", nameColumn});
  const bool byName = keys.names || ofProducts.mentions(nameColumn);
  const Path path = pathOf(s, ofLines);
  // Over the whole history, the lines of the products a category or brand names are found
  // through those products (a product name may also be a gone product's, kept by its lines).
  // Each product's lines then come in order of the product; a line's own name is read only
  // where the product has none.
  const bool productsFirst =
      path == Path::Whole && !ofProducts.isEmpty() && !ofProducts.mentions(nameColumn);
  const QString line = s.line.text();
  const QString code =
      productsFirst ? QStringLiteral("p.xpbm") : line + QStringLiteral(".cinvcode");
  QString keyColumns = code;
  QString inner = QStringLiteral("select ") + code + QStringLiteral(" as cinvcode");
  QString body = QStringLiteral("select t.cinvcode as cinvcode");
  if (byName) {
    const QString name = line + QStringLiteral(".cinvname");
    if (productsFirst && s.nameOfProduct) {
      inner += QStringLiteral(",min(case when p.xpname is null then ") + name +
               QStringLiteral(" end) as cinvname");
    } else {
      keyColumns += QStringLiteral(",") + name;
      inner += QStringLiteral(",") + name + QStringLiteral(" as cinvname");
    }
    body += QStringLiteral(",") + s.name.text() + QStringLiteral(" as ") + nameColumn;
  }
  const QString slipColumn = keys.slipColumn.text();
  if (!slipColumn.isEmpty()) {
    const QString carried = s.slips.text() + QStringLiteral(".") + slipColumn;
    keyColumns += QStringLiteral(",") + carried;
    inner += QStringLiteral(",") + carried + QStringLiteral(" as ") + slipColumn;
    body += QStringLiteral(",t.") + slipColumn + QStringLiteral(" as ") + slipColumn;
  }
  kv::db::Params params;
  QString lines = from(s, path, true).text();
  if (productsFirst) {
    lines = QStringLiteral(
                " from (select xpml.xpbm as xpbm,xpml.xpname as xpname from xpml "
                "left join pb on xpml.pb = pb.pbbm") +
            ofProducts.clause() + QStringLiteral(" and " KORVANE_FIRST_PRODUCT_ROW ") as p") +
            s.ofProducts.text();
    append(params, ofProducts.params());
  }
  inner += s.sums.text() + (keys.costs ? s.costSums.text() : QString()) + lines + ofLines.clause() +
           QStringLiteral(" group by ") + keyColumns;
  append(params, ofLines.params());
  body += QStringLiteral(",pb.pbname as pbname,xpml.lp as lp") + s.summedColumns.text() +
          (keys.costs ? s.costColumns.text() : QString()) + QStringLiteral(" from (") + inner +
          QStringLiteral(
              ") as t left join xpml on t.cinvcode = xpml.xpbm and " KORVANE_FIRST_PRODUCT_ROW
              " left join pb on xpml.pb = pb.pbbm");
  append(params, ofProducts.params());
  return db.openRecordset(with + body + QStringLiteral(") ") +
                              ofProducts.statement(grouping.select, grouping.groupAndOrder),
                          params);
}

const StatisticsGroupings& salesGroupings() {
  static const StatisticsGroupings groupings = {{
      {"按商品",
       "select cinvcode as 商品编码,xpname as 商品名称,sum(sl1) as 数量,sum(ja) as 金额 ,"
       "sum(cb) as 成本,sum(lu) as 利润 from vxsdk ",
       " group by cinvcode,xpname order by xpname COLLATE GBK ",
       {1400, 4400},
       {2, 3, 4, 5},
       {.products = true, .names = true}},
      {"按分类",
       "select pbname as 商品分类,sum(sl1) as 数量,sum(ja) as 金额 ,sum(cb) as 成本,"
       "sum(lu) as 利润 from vxsdk ",
       " group by pbname order by pbname COLLATE GBK ",
       {2400, 1600},
       {1, 2, 3, 4},
       {.products = true}},
      {"按客户",
       "select kfname as 客户名称,sum(sl1) as 数量,sum(ja) as 金额 ,sum(cb) as 成本,"
       "sum(lu) as 利润 from vxsdk ",
       " group by kfname order by kfname COLLATE GBK ",
       {4400, 1600},
       {1, 2, 3, 4},
       {.slipColumn = "kfname"}},
      {"按销售方式",
       "select xsname as 销售方式,sum(sl1) as 数量,sum(ja) as 金额 ,sum(cb) as 成本,"
       "sum(lu) as 利润 from vxsdk ",
       " group by xsname order by xsname COLLATE GBK ",
       {2400, 1600},
       {1, 2, 3, 4},
       {.slipColumn = "xsname"}},
      {"按品牌",
       "select lp as 品牌,sum(sl1) as 数量,sum(ja) as 金额  ,sum(cb) as 成本,"
       "sum(lu) as 利润 from vxsdk ",
       " group by lp order by lp COLLATE GBK ",
       {2400, 1600},
       {1, 2, 3, 4},
       {.products = true}},
  }};
  return groupings;
}

}  // namespace reports
