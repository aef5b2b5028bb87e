#pragma once
// The query of a statistics window, apart from its widgets: a grouping is a select text and a
// group-and-order text, the filled filter boxes put their conditions between the two.
#include <QList>
#include <array>

#include "platform/db/conditions.h"
#include "platform/db/recordset.h"

namespace reports {

// How the slips-alone select of a grouping reads the lines: one by one, or summed per product
// (by its code, or by its code and the name the line stored, for a grouping by product name,
// which is the line's own name where the product is gone).
enum class PerProduct { No, ByCode, ByCodeAndName };

struct StatisticsGrouping {
  const char* caption;  // of the option button; the title names it trimmed
  kv::db::FixedSql select;
  kv::db::FixedSql groupAndOrder;
  QList<int> widths;  // twips, from column 0; columns beyond keep theirs
  QList<int> summed;  // columns of the totals row; none: no totals row
  // The same columns read from the slips and their lines alone (no "from": the query adds the
  // one that suits its conditions), for a grouping that needs nothing of the product or its
  // category: used while no condition names a product column, it spares the joins of every
  // line to the product and category tables.
  kv::db::FixedSql slipsSelect = "";
  // Summed per product, slipsSelect is the select over the lines summed per product (it ends in
  // "from ("): each product is then joined to its product and category rows once, not once
  // for every line it sold on. By code and name it selects from the columns cinvcode, xpname,
  // sl1, ja, cb and lu of those products (it ends in "from (select t.cinvcode as cinvcode,
  // coalesce(xpml.xpname, t.cinvname) as xpname, sl1, ja, cb, lu from (").
  PerProduct perProduct = PerProduct::No;
};

using StatisticsGroupings = std::array<StatisticsGrouping, 5>;

// The rows of the grouping under the conditions, read whole.
kv::db::Recordset openStatistics(kv::db::Database& db, const StatisticsGrouping& grouping,
                                 const kv::db::Conditions& conditions);

// The groupings of the sales statistics over the sales lines (vxsdk), in the order of their
// option buttons: product, category, customer, sales method, brand.
const StatisticsGroupings& salesGroupings();

}  // namespace reports
