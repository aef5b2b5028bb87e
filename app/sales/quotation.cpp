/*
 * Computes, checks and stores price quotations, and looks up the products and past quotations they
 * need. Saving runs check first, then opens a transaction in which write inserts one header in bj
 * and its lines in bj1, tied by the number dh. Database errors during saving and deleting come
 * back as a Result with a message, while the lookups and load leave them to the caller. Lines with
 * a blank name are passed over throughout, so grid rows not yet filled in do no harm.
 */
#include "app/sales/quotation.h"

#include <QDate>

#include "app/documents/documentlines.h"
#include "app/documents/documentnumber.h"
#include "app/masterdata/productrow.h"
#include "platform/db/conditions.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

namespace sales {

using kv::text::Trim;

namespace {

// The largest number the quotation counter gives.
constexpr qint64 kLastNumber = 32767;

// The one test of what counts as a line. Totals, check and write share it, so a line that is
// skipped by the check is also never stored.
bool named(const QuotationLine& line) { return !Trim(line.name).isEmpty(); }

}  // namespace

QuotationTotals quotationTotals(const std::vector<QuotationLine>& lines) {
  QuotationTotals t;
  double quantity = 0;
  // The total is summed in whole cents from the rounded amounts, so it agrees with the column
  // above it: three lines of 1 x 0.333 give 0.33 each and 0.99 in all, not 1.00.
  qint64 cents = 0;
  for (const QuotationLine& line : lines) {
    if (!named(line)) {
      // An empty entry keeps amounts in step with lines by index and tells the caller to leave
      // that cell alone.
      t.amounts.emplace_back();
      continue;
    }
    const double q = kv::text::Val(line.quantity);
    const double amount = kv::text::RoundCents(q * kv::text::Val(line.price));
    t.amounts.emplace_back(kv::text::Format2(amount));
    quantity += q;
    cents += kv::text::ToCents(amount);
  }
  t.quantity = documents::plainNumber(quantity);
  t.amount = kv::text::Format2(double(cents) / 100);
  return t;
}

std::vector<QuotationProduct> quotationProducts(kv::db::Database& db, const QString& typed) {
  const QString text = Trim(typed);
  std::vector<QuotationProduct> found;
  if (text.isEmpty()) return found;
  // A code match ends the search, so a text that is one product's code and also part of other
  // names gives just that product.
  if (auto p = masterdata::productByCode(db, text)) return {{p->name, p->unit}};
  for (const masterdata::ProductRow& p : masterdata::productsByNamePart(db, text))
    found.push_back({p.name, p.unit});
  return found;
}

std::vector<QStringList> findQuotations(kv::db::Database& db, const QuotationCriteria& criteria) {
  kv::db::Conditions c;
  const QString customer = Trim(criteria.customer);
  if (!customer.isEmpty()) c.add("instr(kfname, ?) > 0", {customer});
  c.addDates("ddate", criteria.from, criteria.to);
  std::vector<QStringList> rows;
  // The ordering is handed over apart from the SELECT because the conditions have to come between
  // the two.
  kv::db::Query q(
      db,
      c.statement("SELECT kfname, ddate, ja, dh FROM bj", " ORDER BY kfname COLLATE GBK, ddate"),
      c.params());
  while (q.next())
    rows.push_back({q.text(0), q.text(1).left(10),
                    q.isNull(2) ? QString() : documents::plainNumber(q.number(2)), q.text(3)});
  return rows;
}

// Returns the first reason to refuse, or nullopt. The date and the total are tested before the
// lines, and a named line with a bad number is reported before the absence of lines can be.
std::optional<QString> QuotationStore::check(const Quotation& q) const {
  if (!kv::text::readDate(q.date).isValid()) return kQuotationBadDate;
  if (!kv::text::IsNumeric(q.total)) return kQuotationBadLine;
  bool anyLine = false;
  for (const QuotationLine& line : q.lines) {
    if (!named(line)) continue;
    anyLine = true;
    if (!(kv::text::IsNumeric(line.quantity) && kv::text::IsNumeric(line.price) &&
          kv::text::IsNumeric(line.amount)))
      return kQuotationBadLine;
  }
  if (!anyLine) return kQuotationNoLine;
  return std::nullopt;
}

// Inserts only and opens no transaction. The caller must hold one, and for an existing number must
// have deleted the old rows, or header and lines could be stored in part or twice.
void QuotationStore::write(const QString& number, const Quotation& q) {
  db_.execute(QStringLiteral("INSERT INTO bj (dh, kfname, ddate, ja) VALUES (?, ?, ?, ?)"),
              {number, Trim(q.customer), kv::text::dateText(kv::text::readDate(q.date)),
               kv::text::Val(q.total)});
  for (const QuotationLine& line : q.lines) {
    if (!named(line)) continue;
    // The remark is stored with one blank at its end, so an empty one becomes " ". Trimming first
    // keeps the blank from piling up when a loaded quotation is saved again.
    db_.execute(QStringLiteral("INSERT INTO bj1 (dh, xpname, xpdw, sl, dj, ja, memo) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {number, Trim(line.name), Trim(line.unit), kv::text::Val(line.quantity),
                 kv::text::Val(line.price), kv::text::Val(line.amount),
                 Trim(line.remark) + QLatin1Char(' ')});
  }
}

QuotationStore::Result QuotationStore::saveNew(const Quotation& q) {
  // Checked before the counter is touched, so a refused quotation uses up no number.
  if (auto refusal = check(q)) return {false, {}, *refusal};
  try {
    kv::db::Transaction tx(db_);
    const qint64 serial = documents::takeSerial(db_, kQuotationCounter);
    // 32767 can still be given, 32768 is refused. Leaving without commit also undoes the step of
    // the counter.
    if (serial > kLastNumber) return {false, {}, kQuotationNoNumber};  // rolled back
    const QString number = QString::number(serial);
    write(number, q);
    tx.commit();
    return {true, number, {}};
  } catch (const kv::db::Error&) {
    return {false, {}, kQuotationSaveFailed};
  }
}

QuotationStore::Result QuotationStore::saveChange(const QString& number, const Quotation& q) {
  if (auto refusal = check(q)) return {false, number, *refusal};
  try {
    kv::db::Transaction tx(db_);
    // Deleting and inserting anew lets lines be added, dropped or reordered without matching old
    // to new. Both happen in one transaction, so a failed insert brings the old quotation back. A
    // number with no stored rows is simply inserted.
    db_.execute(QStringLiteral("DELETE FROM bj WHERE dh = ?"), {number});
    db_.execute(QStringLiteral("DELETE FROM bj1 WHERE dh = ?"), {number});
    write(number, q);
    tx.commit();
    return {true, number, {}};
  } catch (const kv::db::Error&) {
    return {false, number, kQuotationSaveFailed};
  }
}

QuotationStore::Result QuotationStore::remove(const QString& number) {
  const QString dh = Trim(number);
  // Nothing to delete counts as success, and so does a number that matches no rows.
  if (dh.isEmpty()) return {true, dh, {}};
  try {
    kv::db::Transaction tx(db_);
    db_.execute(QStringLiteral("DELETE FROM bj WHERE dh = ?"), {dh});
    db_.execute(QStringLiteral("DELETE FROM bj1 WHERE dh = ?"), {dh});
    tx.commit();
    return {true, dh, {}};
  } catch (const kv::db::Error&) {
    return {false, dh, kQuotationDeleteFailed};
  }
}

std::optional<Quotation> QuotationStore::load(const QString& number) {
  kv::db::Query header(db_, QStringLiteral("SELECT ddate, kfname, ja FROM bj WHERE dh = ?"),
                       {number});
  if (!header.next()) return std::nullopt;
  Quotation q;
  q.date = header.text(0).left(10);
  q.customer = header.text(1);
  q.total = kv::text::Format2(header.number(2));
  // Rowid order gives the lines back as write inserted them, which is the grid's order.
  kv::db::Query lines(
      db_,
      QStringLiteral("SELECT xpname, xpdw, sl, dj, ja, memo FROM bj1 WHERE dh = ? ORDER BY rowid"),
      {number});
  while (lines.next()) {
    q.lines.push_back({lines.text(0), lines.text(1), documents::plainNumber(lines.number(2)),
                       documents::plainNumber(lines.number(3)),
                       documents::plainNumber(lines.number(4)), lines.text(5)});
  }
  return q;
}

}  // namespace sales
