/*
 * Supplies the tables that drive the purchase statistics window and leaves the behaviour to the
 * base class. Each grouping holds a statement over vjhdk cut in two, before and from its group by,
 * which leaves the place between the parts for the filter's conditions. The layout joins these
 * groupings to the filter boxes and lists, and the constructor hands it on.
 */
#include "app/reports/frmjhtj.h"

// The Grouping enum lists the same order: ByBrand is 4 and 品牌 is the fifth entry, so a new entry
// needs its place in both. Being a local static, the table is built on the first call, which lets
// kLayout use it during start-up.
const reports::StatisticsGroupings& Frmjhtj::groupings() {
  static const reports::StatisticsGroupings groupings = {{
      {"按商品",
       "select cinvcode as 商品编码,cinvname as 商品名称,sum(sl1) as 数量,sum(ja) as 金额 "
       "from vjhdk ",
       " group by cinvcode,cinvname order by cinvname COLLATE GBK ",
       {1400, 4400},
       {},
       {.names = true},
       &reports::kPurchaseLines},
      {"按分类",
       "select pbname as 商品分类,sum(sl1) as 数量,sum(ja) as 金额 from vjhdk ",
       " group by pbname order by pbname COLLATE GBK ",
       {2400},
       {},
       {.products = true},
       &reports::kPurchaseLines},
      {"按供商",
       "select gxname as 供商名称,sum(sl1) as 数量,sum(ja) as 金额 from vjhdk ",
       " group by gxname order by gxname COLLATE GBK ",
       {4400},
       {},
       {.slipColumn = "gxname"},
       &reports::kPurchaseLines},
      {"按进货方式",
       "select cinvcode as 商品编码,cinvname as 商品名称,xsname as 进货方式,sum(sl1) as 数量,"
       "sum(ja) as 金额 from vjhdk ",
       " group by cinvcode,cinvname,xsname order by cinvcode ",
       {1400, 4400},
       {},
       {.names = true, .slipColumn = "xsname"},
       &reports::kPurchaseLines},
      {"品牌",
       "select lp as 品牌,sum(sl1) as 数量,sum(ja) as 金额 from vjhdk ",
       " group by lp order by lp COLLATE GBK ",
       {1400, 4400},
       {},
       {.products = true},
       &reports::kPurchaseLines},
  }};
  return groupings;
}

namespace {

using kv::db::FilterTag;

// Both date boxes test the one column ddate and differ only in their tags. Each list names the
// column it filters first and the column its own statement shows last: suppliers are filtered on
// gxname but listed from cvenname.
const reports::StatisticsLayout kLayout = {
    "Frmjhtj",
    "商品进货统计",
    {3930, 600},
    Frmjhtj::groupings(),
    {{{"起始时间：", "ddate", FilterTag::DateFrom},
      {"终止时间：", "ddate", FilterTag::DateTo},
      {"商品编号：", "cinvcode", FilterTag::Exact},
      {"品牌：", "lp", FilterTag::Name}}},
    {{{{"分类：", "pbname", FilterTag::Name}, "select * from pb", "pbname"},
      {{" 供商：", "gxname", FilterTag::Name},
       "select * from vendor order by cvenname COLLATE GBK",
       "cvenname"},
      {{"进货方式：", "xsname", FilterTag::Name}, "select * from xshs", "xsname"}}},
    {0, 1, 2},
    2,  // the purchase method
};

}  // namespace

Frmjhtj::Frmjhtj(QWidget* parent) : reports::StatisticsWindow(kLayout, parent) {}
