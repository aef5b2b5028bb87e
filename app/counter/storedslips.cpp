/*
 * Reads saved slips back from xsdk and xsdk1, either as a list in a recordset or as one slip
 * rebuilt into a CounterSlip. loadSlip reads the header first, fetches the lines by the number
 * found there and marks the finished slip as reloaded. The day list and the slip query share
 * kListColumns, so both have the slip number in column 0.
 */
#include "app/counter/storedslips.h"

#include <QStringList>

#include "platform/db/conditions.h"
#include "platform/db/query.h"
#include "platform/text/vb.h"

namespace counter {

using kv::text::Trim;

namespace {

constexpr char kListColumns[] =
    "SELECT xsdh AS 销售单号, ja1 AS 销售金额, kfname AS 客户名称 FROM xsdk";

// A stored number as line text; a missing value gives the default.
QString numberOr(const kv::db::Query& q, int col, double fallback) {
  return plainText(q.isNull(col) ? fallback : q.number(col));
}

// Stored texts carry the blanks the save puts after some of them; the boxes show them without.
QString stored(const kv::db::Query& q, int col) { return kv::text::RTrim(q.text(col)); }

}  // namespace

kv::db::Recordset openDaySlips(kv::db::Database& db, const QDate& day) {
  kv::db::Conditions c;
  c.add("ddate = ?", {day});
  // Statement and parameters come from the same Conditions object, which keeps each placeholder in
  // step with its value.
  return db.openRecordset(c.statement(kListColumns, " ORDER BY xsdh"), c.params());
}

QList<int> daySlipWidths() { return {2000, 1800, 4200}; }

std::optional<CounterSlip> loadSlip(kv::db::Database& db, const QString& number,
                                    const LineOptions& options, bool withCost) {
  kv::db::Query h(db,
                  QStringLiteral("SELECT xsdh, ddate, tel1, kfbm, kfname, makeer, kfderr, ja2, "
                                 "ja3 FROM xsdk WHERE xsdh = ?"),
                  {number});
  // The header decides whether a slip exists: without one the result is nullopt, even if xsdk1
  // still holds lines under the number.
  if (!h.next()) return std::nullopt;
  CounterSlip slip(options);
  SlipHeader& header = slip.header;
  header.number = h.text(0);
  header.date = h.value(1).toDate();
  header.telephone = stored(h, 2);
  header.customerCode = stored(h, 3);
  header.customerName = stored(h, 4);
  header.cashier = stored(h, 5);
  header.address = stored(h, 6);
  header.cash = plainText(h.number(7));
  header.outstanding = plainText(h.number(8));

  // whcode alone decides the source of both warehouse fields. A line with a blank or null whcode
  // takes code and name together from the header, so a code from one row is not paired with a name
  // from the other.
  std::vector<CounterLine> lines;
  // Slips entered in the grid keep their warehouse on the header only; their lines take it
  // from there, so that a re-save never books stock out of no warehouse.
  kv::db::Query q(
      db,
      QStringLiteral("SELECT l.cinvname, l.dj, l.dw, l.sl, l.ja, "
                     "CASE WHEN trim(coalesce(l.whcode, '')) = '' THEN h.whcode ELSE l.whcode END, "
                     "CASE WHEN trim(coalesce(l.whcode, '')) = '' THEN h.whname ELSE l.whname END, "
                     "l.cinvcode, l.lp, l.flag, l.gk, l.sz, l.d1, l.d2, l.d3, l.d4, l.jj "
                     "FROM xsdk1 AS l LEFT JOIN xsdk AS h ON h.xsdh = l.xsdh WHERE l.xsdh = ? "
                     "ORDER BY l.rowid"),
      {header.number});
  while (q.next()) {
    CounterLine l;
    l.name = q.text(0);
    l.price = plainText(q.number(1));
    l.unit = q.text(2);
    l.quantity = plainText(q.number(3));
    l.amount = moneyText(q.number(4));
    l.warehouseCode = q.text(5);
    l.warehouseName = q.text(6);
    l.code = q.text(7);
    l.brand = q.text(8);
    l.flag = numberOr(q, 9, 0);
    // Only null falls back to 1, one unit per package; a stored 0 stays 0.
    l.unitsPerPackage = numberOr(q, 10, 1);
    l.byPackage = numberOr(q, 11, 0);
    l.discount = numberOr(q, 12, 0);
    l.invoicedPrice = numberOr(q, 13, 0);
    l.invoicedAmount = moneyText(q.isNull(14) ? 0 : q.number(14));
    l.listPrice = numberOr(q, 15, 0);
    // Without withCost the cost keeps its initial value, so a caller that means to save the slip
    // again has to ask for it.
    if (withCost) l.cost = plainText(q.number(16));
    lines.push_back(std::move(l));
  }
  slip.setLines(std::move(lines));
  // Comes last, once header and lines are in place. The loadedNumber belonging to this state is
  // what the slip editor later passes to resaveSlip as the number to store under.
  slip.markReloaded();
  return slip;
}

std::optional<double> storedSlipTotal(kv::db::Database& db, const QString& number) {
  kv::db::Query q(db, QStringLiteral("SELECT coalesce(ja1, 0) FROM xsdk WHERE xsdh = ?"), {number});
  // No row means the slip does not exist, which callers can tell from a slip whose ja1 is null:
  // that one gives 0.
  if (!q.next()) return std::nullopt;
  return q.number(0);
}

kv::db::Recordset openSlipQuery(kv::db::Database& db, const SlipCriteria& criteria) {
  kv::db::Conditions c;
  // Trimming makes a box holding only blanks count as empty, so it does not filter for a number
  // made of spaces.
  c.addFilter("xsdh", kv::db::FilterTag::Exact, Trim(criteria.number));
  c.addDates("ddate", criteria.from, criteria.to);
  return db.openRecordset(c.statement(kListColumns, " ORDER BY xsdh"), c.params());
}

QList<int> slipQueryWidths() { return {1600, 1600, 2600}; }

}  // namespace counter
