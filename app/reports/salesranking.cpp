/*
 * Holds the four sales ranking groupings as data: a select, its grouping and order, column widths,
 * summed columns and the keys that openStatistics reads to choose its way to the lines.
 */
#include "app/reports/salesranking.h"

namespace reports {

// The array is indexed by RankingBy, so entries and enum must keep one order. Summed columns count
// from 0: {1, 2} follows a single name column, and the product entry has {2, 3} because code and
// name come first. Sums of 10.001 and 10.004 both round to 1000 cents and tie, so the name, or for
// products the code, decides.
const std::array<StatisticsGrouping, kRankingGroupings>& rankingGroupings() {
  // The ranking is the order: amount in cents, largest first, then the query's own order.
  static const std::array<StatisticsGrouping, kRankingGroupings> groupings = {{
      {"按客户",
       "select kfname as 客户名称,sum(sl1) as 数量,sum(ja) as 金额 from vxsdk ",
       " group by kfname order by round(sum(ja) * 100) desc, kfname COLLATE GBK",
       {3400, 1400, 1600},
       {1, 2},
       {.slipColumn = "kfname"}},
      {"按分类",
       "select pbname as 分类名称,sum(sl1) as 数量,sum(ja) as 金额 from vxsdk ",
       " group by pbname order by round(sum(ja) * 100) desc, pbname COLLATE GBK",
       {1400, 1400, 1600},
       {1, 2},
       {.products = true, .costs = false}},
      {"按型号",
       "select cinvcode as 商品编码,xpname as 商品名称,sum(sl1) as 数量,sum(ja) as 金额 from "
       "vxsdk ",
       " group by cinvcode, xpname order by round(sum(ja) * 100) desc, cinvcode, xpname COLLATE "
       "GBK",
       {1400, 3600, 1200, 1400},
       {2, 3},
       {.products = true, .names = true, .costs = false}},
      {"按品牌",
       "select lp as 品牌,sum(sl1) as 数量,sum(ja) as 金额 from vxsdk ",
       " group by lp order by lp COLLATE GBK",
       {1400, 1400, 1600},
       {1, 2},
       {.products = true, .costs = false}},
  }};
  return groupings;
}

}  // namespace reports
