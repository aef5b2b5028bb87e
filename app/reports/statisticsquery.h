#pragma once
// The query of a statistics window, apart from its widgets: a grouping is a select text over the
// stored query of the lines and a group-and-order text, the filled filter boxes put their
// conditions between the two.
//
// openStatistics gives the rows of that statement without reading the stored query itself: in
// its statement the stored query's name stands for a read that suits the grouping and the
// conditions. Where neither names a product column it is the lines with their slips alone;
// else the lines are summed per product first and each product is joined to its row and
// category once. A period's lines are found from their slips' dates, a customer's from the
// customer index, one product's through the product index, and over the whole history those of
// the products a category or brand box names through those products.
#include <QList>
#include <array>

#include "platform/db/conditions.h"
#include "platform/db/recordset.h"

namespace reports {

// The lines a statistics totals, with their slips: the sales lines (vxsdk) or the purchase lines
// (vjhdk).
struct StatisticsSource;
extern const StatisticsSource kSalesLines;
extern const StatisticsSource kPurchaseLines;

// What the groups of a grouping are made of, besides the lines' figures: a column of the
// product's row (category, brand), the product's name as the stored query gives it (the sales
// view's xpname, from the product's row; the purchase view's cinvname, the line's own), a
// column of the slip (customer, supplier, method).
struct StatisticsKeys {
  bool products = false;
  bool names = false;
  kv::db::FixedSql slipColumn = "";
  bool costs = true;  // the groups show the cost and the profit of their lines
};

struct StatisticsGrouping {
  const char* caption;  // of the option button; the title names it trimmed
  kv::db::FixedSql select;
  kv::db::FixedSql groupAndOrder;
  QList<int> widths;  // twips, from column 0; columns beyond keep theirs
  QList<int> summed;  // columns of the totals row; none: no totals row
  StatisticsKeys keys = {};
  const StatisticsSource* source = &kSalesLines;
};

using StatisticsGroupings = std::array<StatisticsGrouping, 5>;

// The rows of the grouping under the conditions, read whole: those of its select text over the
// stored query with the conditions and the group-and-order text.
kv::db::Recordset openStatistics(kv::db::Database& db, const StatisticsGrouping& grouping,
                                 const kv::db::Conditions& conditions);

// The groupings of the sales statistics over the sales lines (vxsdk), in the order of their
// option buttons: product, category, customer, sales method, brand.
const StatisticsGroupings& salesGroupings();

}  // namespace reports
