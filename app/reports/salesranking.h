#pragma once
// The groupings of the sales ranking over the sales lines (vxsdk): the quantity and amount per
// customer, category, product or brand. Customers, categories and products come largest amount
// first; equal amounts (to the cent) keep the order of the group's name, as a stable sort of the
// named list. Brands come by name, unranked.
#include <array>

#include "app/reports/statisticsquery.h"

namespace reports {

enum RankingBy { RankByCustomer, RankByCategory, RankByProduct, RankByBrand, kRankingGroupings };

// In the order of their option buttons (RankingBy); run with openStatistics.
const std::array<StatisticsGrouping, kRankingGroupings>& rankingGroupings();

}  // namespace reports
