/*
 * Supplies the table of captions, filter fields and choice lists from which the shared statistics
 * window builds itself and its queries.
 */
#include "app/reports/frmxstj.h"

namespace {

using kv::db::FilterTag;

// The last number counts the choice lists from 0: 分类 is 0, 销售方式 1 and 客户 2, so reordering them
// means changing it too.
const reports::StatisticsLayout kLayout = {
    "Frmxstj",
    "商品销售统计",
    {4020, 615},
    reports::salesGroupings(),
    {{{"起始时间：", "ddate", FilterTag::DateFrom},
      {"终止时间：", "ddate", FilterTag::DateTo},
      {"商品编号：", "cinvcode", FilterTag::Exact},
      {"品牌：", "lp", FilterTag::Name}}},
    {{{{"分类：", "pbname", FilterTag::Name}, "select * from pb", "pbname"},
      {{"销售方式：", "xsname", FilterTag::Name}, "select * from xshs", "xsname"},
      {{" 客户：", "kfname", FilterTag::Name},
       "select * from kf order by kfname COLLATE GBK",
       "kfname"}}},
    {0, 2, 1},
    1,  // the sales method
};

}  // namespace

Frmxstj::Frmxstj(QWidget* parent) : reports::StatisticsWindow(kLayout, parent) {}
