#include "app/sales/statement.h"

#include <QDate>
#include <QHash>
#include <string>
#include <string_view>

#include "app/documents/documentlines.h"
#include "app/shell/firstproductrow.h"
#include "platform/db/conditions.h"
#include "platform/db/database.h"
#include "platform/db/fixedsql.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/text/vb.h"

namespace sales {

namespace {

// The invoiced lines (those of products with their category, each product by the first row of
// its code) of the slips whose customer's name holds the text, slip-first: the distinct names
// are walked through the customer index, one step a name; the slips of each name that may hold
// the text (any letter case, as the index groups names) follow from that index in date order,
// and each slip's lines from the line index.
const kv::db::FixedSql kStatementHead =
    "WITH RECURSIVE names(n) AS (SELECT min(kfname) FROM xsdk UNION ALL "
    "SELECT (SELECT min(kfname) FROM xsdk WHERE kfname > names.n) FROM names "
    "WHERE names.n IS NOT NULL) "
    "SELECT xsdk.ddate, xsdk.xsdh, xpml.xpname, xsdk1.sl1, xsdk1.d2, xsdk1.d3, xsdk1.memo, "
    "xpml.rowid "
    "FROM names CROSS JOIN xsdk ON xsdk.kfname = names.n "
    "CROSS JOIN xsdk1 ON xsdk1.xsdh = xsdk.xsdh "
    "CROSS JOIN xpml ON xpml.xpbm = xsdk1.cinvcode "
    "CROSS JOIN pb ON pb.pbbm = xpml.pb "
    "WHERE instr(lower(names.n), lower(?)) > 0 AND instr(xsdk.kfname, ?) > 0";
// Each product by the first row of its code, where a code is stored twice.
const kv::db::FixedSql kFirstRowOnly = KORVANE_FIRST_PRODUCT_ROW;
// The day of a stored date ("2022-03-05", a time of day after it left off), or an empty text
// when the text does not start with a day of the calendar in that form.
QString isoDay(const QString& stored) {
  if (stored.size() < 10 || stored[4] != u'-' || stored[7] != u'-') return {};
  int part[3] = {0, 0, 0};
  const int starts[3] = {0, 5, 8}, ends[3] = {4, 7, 10};
  for (int k = 0; k < 3; ++k)
    for (int i = starts[k]; i < ends[k]; ++i) {
      const char16_t c = stored[i].unicode();
      if (c < u'0' || c > u'9') return {};
      part[k] = part[k] * 10 + (c - u'0');
    }
  return QDate(part[0], part[1], part[2]).isValid() ? stored.left(10) : QString();
}

// The places of the texts of a long statement, each text kept once: the same products (by their
// row), quantities, prices and amounts come back line after line.
class SharedTexts {
 public:
  using Place = StatementRows::Place;
  explicit SharedTexts(StatementRows& rows) : rows_(rows) {}

  Place name(qint64 productRow, std::string_view bytes) {
    auto it = names_.find(productRow);
    if (it == names_.end()) it = names_.insert(productRow, rows_.keep(QString::fromUtf8(bytes)));
    return *it;
  }
  Place quantity(double v) { return shared(quantities_, v, &documents::plainNumber); }
  Place amount(double v) { return shared(amounts_, v, &kv::text::Format2); }

 private:
  Place shared(QHash<double, Place>& kept, double v, QString (*make)(double)) {
    auto it = kept.find(v);
    if (it == kept.end()) it = kept.insert(v, rows_.keep(make(v)));
    return *it;
  }
  StatementRows& rows_;
  QHash<qint64, Place> names_;
  QHash<double, Place> quantities_, amounts_;
};

// Lines of a slip in the order they were entered.
const kv::db::FixedSql kStatementOrder = " ORDER BY xsdk.xsdh, xsdk1.rowid";

}  // namespace

StatementRows::Row::operator QStringList() const {
  QStringList cells;
  for (int c = 0; c < kColumns; ++c) cells << (*this)[c];
  return cells;
}

StatementRows::Place StatementRows::keep(QString text) {
  if (text.isEmpty()) return 0;
  texts_.push_back(std::move(text));
  return Place(texts_.size() - 1);
}

StatementRows statementRows(kv::db::Database& db, const StatementCriteria& criteria) {
  const QString customer = kv::text::Trim(criteria.customer);
  kv::db::Conditions after;  // the conditions after those of the head
  // The question and the rows in one read: no product card saved in between.
  kv::db::ReadTransaction read(db);
  if (db.scalar(QStringLiteral(KORVANE_ANY_CODE_TWICE)).toInt() != 0) after.add(kFirstRowOnly);
  after.addDates("xsdk.ddate", criteria.from, criteria.to);
  const QString sql = kStatementHead.text() + after.andClause() + kStatementOrder.text();
  kv::db::Params params = {customer, customer};
  params.insert(params.end(), after.params().begin(), after.params().end());

  StatementRows rows;
  SharedTexts shared(rows);
  const StatementRows::Place subtotalCaption = rows.keep(QStringLiteral("小计"));
  const auto addSumRow = [&](StatementRows::Place caption, qint64 cents) {
    rows.add({caption, 0, 0, 0, 0, shared.amount(double(cents) / 100), 0});
  };
  QString previous;
  bool first = true;
  qint64 subtotal = 0, total = 0;  // in cents
  kv::db::Query q(db, sql, params);
  const auto text = [&q](int col) {
    const std::string_view bytes = q.utf8(col);
    return bytes.data() ? QString::fromUtf8(bytes) : q.text(col);
  };
  // The slip's number and date as stored, and the places of their texts: the lines of a slip
  // share them.
  std::string slipBytes, dateBytes;
  bool dated = false;
  StatementRows::Place stored = 0, shownDate = 0;
  while (q.next()) {
    const std::string_view slip = q.utf8(1);
    if (first || !slip.data() || slip != slipBytes) {
      slipBytes.assign(slip.data() ? slip : std::string_view());
      const QString storedText = text(1);
      const QString number = kv::text::Trim(storedText);
      stored = rows.keep(storedText);
      if (first || number != previous) {
        if (!first) addSumRow(subtotalCaption, subtotal);
        previous = number;
        subtotal = 0;
        first = false;
      }
    }
    const std::string_view date = q.utf8(0);
    if (!date.data() || date != dateBytes || !dated) {
      dateBytes.assign(date.data() ? date : std::string_view());
      dated = date.data() != nullptr;
      // The day of a date (a time of day left off), or the stored text where it holds none.
      const QString storedDate = text(0);
      const QString day = isoDay(storedDate);
      shownDate = rows.keep(day.isEmpty() ? storedDate : day);
    }
    const auto fixed = [&](int col) -> StatementRows::Place {
      return q.isNull(col) ? 0 : shared.amount(q.number(col));
    };
    const std::string_view product = q.utf8(2);
    const std::string_view memo = q.utf8(6);
    rows.add({shownDate, stored,
              product.data() ? shared.name(q.integer(7), product) : rows.keep(text(2)),
              q.isNull(3) ? 0 : shared.quantity(q.number(3)), fixed(4), fixed(5),
              memo.data() && memo.empty() ? 0 : rows.keep(text(6))});
    const qint64 cents = q.isNull(5) ? 0 : kv::text::ToCents(q.number(5));
    subtotal += cents;
    total += cents;
  }
  addSumRow(subtotalCaption, subtotal);
  addSumRow(rows.keep(QStringLiteral("合计")), total);
  return rows;
}

QString statementHeading(const QString& customer, const QString& from, const QString& to) {
  return QStringLiteral("客户：") + customer + QStringLiteral("  日期：") + from +
         QStringLiteral(" 至 ") + to;
}

}  // namespace sales
