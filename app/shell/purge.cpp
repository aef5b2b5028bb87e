#include "app/shell/purge.h"

#include <vector>

#include "app/shell/firstproductrow.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"

namespace shell {

using kv::db::Database;
using kv::db::Value;

namespace {

// The balances of the ledger rows up to the cut-off, with each product's price per base unit
// (the first product row of the code).
const QString kBalances = QStringLiteral(
    "SELECT g.cwhcode, g.cinvcode, g.cinvname, g.qin - g.qout AS sl, "
    "COALESCE((SELECT CAST(COALESCE(xpml.jj, 0) AS REAL) / "
    "(CASE WHEN COALESCE(xpml.sl, 0) = 0 THEN 1 ELSE xpml.sl END) "
    "FROM xpml WHERE xpml.xpbm = g.cinvcode AND " KORVANE_FIRST_PRODUCT_ROW
    "), 0) AS dj "
    "FROM (SELECT cwhcode, cinvcode, cinvname, COALESCE(SUM(sl), 0) AS qin, "
    "COALESCE(SUM(sl1), 0) AS qout FROM xpmxk WHERE ddate <= ? "
    "GROUP BY cwhcode, cinvcode, cinvname) g");

const QString kCarryForward = QStringLiteral(
    "INSERT INTO xpmxk (cwhcode, cinvcode, cinvname, sl, dj, dh, ddate, lp) "
    "VALUES (?, ?, ?, ?, ?, '期初数据', ?, '03')");

// Document headers and lines, joined by number, deleted lines first.
struct Document {
  const char* header;
  const char* lines;
  const char* number;
};
const Document kDocuments[] = {{"xsdk", "xsdk1", "xsdh"},
                               {"jhdk", "jhdk1", "jhdh"},
                               {"tbdk", "tbdk1", "jhdh"},
                               {"pddk", "pddk1", "jhdh"},
                               {"csdk", "csdk1", "jhdh"}};

struct Balance {
  Value warehouse, code, name;
  double quantity;
  double price;
};

}  // namespace

void purgeUpTo(Database& maindb, const QDate& cutoff) {
  // Dates are stored as yyyy-MM-dd, sometimes with a time of day after a blank: a row belongs
  // to the cut-off day up to midnight exactly.
  const Value upTo(cutoff.toString(Qt::ISODate) + QStringLiteral(" 00:00:00"));
  const Value day(cutoff);

  kv::db::Transaction t(maindb);
  std::vector<Balance> balances;
  {
    auto rs = maindb.openRecordset(kBalances, {upTo});
    balances.reserve(static_cast<size_t>(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext())
      balances.push_back({rs.value(0), rs.value(1), rs.value(2), rs.number(3), rs.number(4)});
  }
  maindb.execute(QStringLiteral("DELETE FROM xpmxk WHERE ddate <= ?"), {upTo});
  for (const Balance& b : balances)
    maindb.execute(kCarryForward, {b.warehouse, b.code, b.name, b.quantity, b.price, day});

  for (const Document& d : kDocuments) {
    maindb.execute(
        QStringLiteral("DELETE FROM %1 WHERE %3 IN (SELECT %3 FROM %2 WHERE ddate <= ?)")
            .arg(QLatin1String(d.lines), QLatin1String(d.header), QLatin1String(d.number)),
        {upTo});
    maindb.execute(QStringLiteral("DELETE FROM %1 WHERE ddate <= ?").arg(QLatin1String(d.header)),
                   {upTo});
  }
  // Settled receivables: nothing left to receive, to the cent.
  maindb.execute(
      QStringLiteral("DELETE FROM ap_bill WHERE ddate <= ? AND ABS(COALESCE(irmoney, 0)) < 0.005"),
      {upTo});
  maindb.execute(QStringLiteral("DELETE FROM ap_billmx WHERE ddate <= ?"), {upTo});
  t.commit();
}

}  // namespace shell
