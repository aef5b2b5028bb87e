/*
 * Finds what customers were charged for products by joining slip headers with their lines, and
 * turns each result into display cells. A typed product goes through productCodeOf first, and the
 * code it gives can then narrow findInvoicedPrices; invoicedPriceCells formats the rows found.
 */
#include "app/sales/invoicedprices.h"

#include <QStringList>

#include "app/documents/documentlines.h"
#include "app/documents/productlookup.h"
#include "platform/db/conditions.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/text/vb.h"

namespace sales {

namespace {

// Keeps a field without a value apart from a stored 0, so the first shows as an empty cell and the
// second as a number.
std::optional<double> numberOrNone(const kv::db::Query& q, int col) {
  if (q.isNull(col)) return std::nullopt;
  return q.number(col);
}

}  // namespace

std::vector<InvoicedPriceRow> findInvoicedPrices(kv::db::Database& db,
                                                 const InvoicedPriceCriteria& criteria) {
  // Every line of a slip joined with its header; instr keeps the customer text literal.
  kv::db::Conditions c;
  c.add("instr(xsdk.kfname, ?) > 0", {kv::text::Trim(criteria.customer)});
  if (criteria.productCode) c.add("xsdk1.cinvcode = ?", {*criteria.productCode});
  c.addDates("xsdk.ddate", criteria.from, std::nullopt);
  std::vector<InvoicedPriceRow> rows;
  kv::db::Query q(
      db,
      c.statement("SELECT xsdk.ddate, xsdk1.cinvcode, xsdk1.cinvname, xsdk1.dj, xsdk1.d2 "
                  "FROM xsdk INNER JOIN xsdk1 ON xsdk.xsdh = xsdk1.xsdh"),
      c.params());
  while (q.next()) {
    InvoicedPriceRow row;
    // Ten characters are the yyyy-MM-dd part, so a time after it is cut off. Text that is no date
    // gives an invalid QDate, shown later as an empty cell.
    row.date = QDate::fromString(q.text(0).left(10), Qt::ISODate);
    row.code = q.text(1);
    row.name = q.text(2);
    row.price = numberOrNone(q, 3);
    row.invoiced = numberOrNone(q, 4);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<QString> productCodeOf(kv::db::Database& db, const QString& typed) {
  const QString text = kv::text::Trim(typed);
  // Blank text and an unknown product both return nullopt, which as a criterion means every
  // product, so the caller has to tell these cases apart before querying.
  if (text.isEmpty()) return std::nullopt;
  if (auto p = documents::productByCode(db, text)) return p->code;
  if (auto p = documents::productByName(db, text)) return p->code;
  return std::nullopt;
}

QStringList invoicedPriceCells(const InvoicedPriceRow& row) {
  const auto number = [](const std::optional<double>& v) {
    return v ? documents::plainNumber(*v) : QString();
  };
  return {row.date.isValid() ? row.date.toString(QStringLiteral("yyyy-MM-dd")) : QString(),
          row.code, row.name, number(row.price), number(row.invoiced)};
}

}  // namespace sales
