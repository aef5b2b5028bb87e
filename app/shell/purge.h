#pragma once
// The purge of old data: the stock ledger up to a cut-off date is folded into one
// carried-forward row per warehouse and product, and the documents, the settled receivables
// and the receivable log up to that date are deleted. Stock figures stay as they were.
#include <QDate>
#include <QString>

#include "platform/db/database.h"

namespace shell {

// Runs the purge up to and including cutoff (a stored time of day after midnight counts as
// later) in one transaction. A carried-forward row ("03", "期初数据", dated cutoff) holds
// per warehouse, product code and product name the incoming minus outgoing quantity of the
// folded rows, priced per base unit: the product's purchase price divided by its units per
// package (0 read as 1), 0 for a product no longer listed. Throws kv::db::Error, and then
// nothing has changed.
void purgeUpTo(kv::db::Database& maindb, const QDate& cutoff);

}  // namespace shell
