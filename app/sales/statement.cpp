#include "app/sales/statement.h"

#include <QDate>
#include <QHash>
#include <string>
#include <string_view>

#include "app/documents/documentlines.h"
#include "app/masterdata/firstproductrow.h"
#include "platform/db/conditions.h"
#include "platform/db/database.h"
#include "platform/db/fixedsql.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/text/vb.h"

namespace sales {

namespace {

void addSumRow(StatementRows& rows, const QString& caption, qint64 cents) {
  rows.add(caption, QString(), QString(), QString(), QString(),
           kv::text::Format2(double(cents) / 100), QString());
}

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

// The texts of a long statement, each made once and shared by every line that shows it: the
// same products (by their row), prices and amounts come back line after line.
class SharedTexts {
 public:
  const QString& name(qint64 productRow, std::string_view bytes) {
    auto it = names_.find(productRow);
    if (it == names_.end()) it = names_.insert(productRow, QString::fromUtf8(bytes));
    return *it;
  }
  const QString& quantity(double v) { return shared(quantities_, v, &documents::plainNumber); }
  const QString& amount(double v) { return shared(amounts_, v, &kv::text::Format2); }

 private:
  static const QString& shared(QHash<double, QString>& made, double v, QString (*make)(double)) {
    auto it = made.find(v);
    if (it == made.end()) it = made.insert(v, make(v));
    return *it;
  }
  QHash<qint64, QString> names_;
  QHash<double, QString> quantities_, amounts_;
};

// Lines of a slip in the order they were entered.
const kv::db::FixedSql kStatementOrder = " ORDER BY xsdk.xsdh, xsdk1.rowid";

}  // namespace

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
  QString previous;
  bool first = true;
  qint64 subtotal = 0, total = 0;  // in cents
  kv::db::Query q(db, sql, params);
  const auto text = [&q](int col) {
    const std::string_view bytes = q.utf8(col);
    return bytes.data() ? QString::fromUtf8(bytes) : q.text(col);
  };
  // The slip's number and date as stored, and their texts: the lines of a slip share them.
  std::string slipBytes, dateBytes;
  QString stored, shownDate;
  SharedTexts shared;
  while (q.next()) {
    const std::string_view slip = q.utf8(1);
    if (first || !slip.data() || slip != slipBytes) {
      slipBytes.assign(slip.data() ? slip : std::string_view());
      stored = text(1);
      const QString number = kv::text::Trim(stored);
      if (first || number != previous) {
        if (!first) addSumRow(rows, QStringLiteral("小计"), subtotal);
        previous = number;
        subtotal = 0;
        first = false;
      }
    }
    const std::string_view date = q.utf8(0);
    if (!date.data() || date != dateBytes || shownDate.isNull()) {
      dateBytes.assign(date.data() ? date : std::string_view());
      // The day of a date (a time of day left off), or the stored text where it holds none.
      const QString dated = text(0);
      const QString day = isoDay(dated);
      shownDate = day.isEmpty() ? dated : day;
    }
    const auto fixed = [&](int col) {
      return q.isNull(col) ? QString() : shared.amount(q.number(col));
    };
    const std::string_view product = q.utf8(2);
    rows.add(shownDate, stored, product.data() ? shared.name(q.integer(7), product) : text(2),
             q.isNull(3) ? QString() : shared.quantity(q.number(3)), fixed(4), fixed(5), text(6));
    const qint64 cents = q.isNull(5) ? 0 : kv::text::ToCents(q.number(5));
    subtotal += cents;
    total += cents;
  }
  addSumRow(rows, QStringLiteral("小计"), subtotal);
  addSumRow(rows, QStringLiteral("合计"), total);
  return rows;
}

QString statementHeading(const QString& customer, const QString& from, const QString& to) {
  return QStringLiteral("客户：") + customer + QStringLiteral("  日期：") + from +
         QStringLiteral(" 至 ") + to;
}

}  // namespace sales
