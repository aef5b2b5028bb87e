#pragma once
// What customers still owe on credit sales and what is still owed to suppliers on purchase
// receipts, as the receivables and payables windows list them: one row per document with its
// party, date, number and the amounts in cents (total, paid so far, still open).
#include <QString>
#include <QtGlobal>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/fixedsql.h"

namespace reports {

struct OpenAmount {
  QString party;   // customer or supplier named on the document, as stored
  QString date;    // as stored ("yyyy-MM-dd")
  QString number;  // slip or receipt number, as stored
  qint64 total = 0;
  qint64 paid = 0;
  qint64 open = 0;
};

// A listing as shown: for every party (the party column first) or for one.
struct OpenAmountList {
  bool allParties = true;
  std::vector<OpenAmount> rows;

  qint64 openTotal() const;
};

// Reads the rows of a query whose columns are party, date, number, total, then the amount paid
// and the amount open (paidGiven), or the amount open alone, the rest of the total being paid.
// Every amount is taken to the cent.
std::vector<OpenAmount> readOpenAmounts(kv::db::Database& db, const QString& sql,
                                        const kv::db::Params& params, bool paidGiven);

}  // namespace reports
