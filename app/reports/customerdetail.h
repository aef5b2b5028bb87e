#pragma once
// What the customer sales detail reads: the customers of the sales slips for its tree, and the
// sales lines of all customers or of one, listed line by line (detail) or totalled per sales
// method and product (summary), narrowed by the filter the window took from its boxes.
#include <QList>
#include <QString>
#include <vector>

#include "platform/db/conditions.h"
#include "platform/db/recordset.h"

namespace reports {

// A customer of the tree: the name without its outer blanks, and whether a slip stores it
// with blanks around it (its lines are then found by the trimmed name).
struct DetailCustomer {
  QString name;
  bool padded = false;
};

// The customers of the stored slips in name order, each name once: a blank name is left out,
// and names that differ only in outer blanks make one customer. Read in one pass.
std::vector<DetailCustomer> detailCustomers(kv::db::Database& db);

enum class DetailMode { Detail, Summary };

// The summed columns of a customer's result: quantity and amount.
QList<int> detailSummed(DetailMode mode);
// The column widths of a result, twips.
QList<int> detailWidths(DetailMode mode);

// Both read their first rows at once and the others as the grid asks (Recordset::fetch).
// Every customer's lines for the filter, one by one, by date, sales method and product code.
kv::db::Recordset allSalesLines(kv::db::Database& db, const kv::db::Conditions& filter);
// One customer's lines for the filter: in detail mode one by one as above, in summary mode
// totalled per sales method and product, by product name.
kv::db::Recordset customerSalesLines(kv::db::Database& db, const kv::db::Conditions& filter,
                                     const DetailCustomer& customer, DetailMode mode);

}  // namespace reports
