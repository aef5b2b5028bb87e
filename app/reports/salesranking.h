#pragma once
// What the sales ranking reads: the quantity and amount of the sales lines per customer,
// category, product or brand, narrowed by the filter boxes. Customers, categories and products
// come largest amount first; equal amounts (to the cent) keep the order of the group's name,
// as a stable sort of the named list. Brands come by name, unranked.
#include <QList>

#include "platform/db/conditions.h"
#include "platform/db/recordset.h"

namespace reports {

struct RankingGrouping {
  const char* caption;  // of the option button
  kv::db::FixedSql select;
  kv::db::FixedSql groupAndOrder;
  QList<int> widths;  // twips, from column 0
  QList<int> summed;  // quantity and amount
};

enum RankingBy { RankByCustomer, RankByCategory, RankByProduct, RankByBrand, kRankingGroupings };

const RankingGrouping& rankingGrouping(int by);

kv::db::Recordset salesRanking(kv::db::Database& db, int by, const kv::db::Conditions& filter);

}  // namespace reports
