/*
 * Turns the counter rows of maxdh into document numbers, and a typed number ending into a query
 * condition. Previewing and taking share one read of the counter and one formatting; only taking
 * writes.
 */
#include "app/documents/documentnumber.h"

#include <cmath>

#include "app/documents/documentkind.h"
#include "platform/text/vb.h"

namespace documents {

namespace {
qint64 serialOf(const kv::db::Value& v) { return std::llround(v.toDouble()); }
}  // namespace

QString formatDocumentNumber(const QString& prefix, qint64 serial) {
  return prefix + QString::number(serial).rightJustified(7, u'0');
}

qint64 lastSerial(kv::db::Database& db, const QString& counterName) {
  return serialOf(db.scalar(QStringLiteral("SELECT maxdh FROM maxdh WHERE lp = ?"), {counterName}));
}

QString previewNumber(kv::db::Database& db, const DocumentKind& kind) {
  return formatDocumentNumber(kind.prefix, lastSerial(db, kind.counterName) + 1);
}

qint64 takeSerial(kv::db::Database& db, const QString& counterName) {
  const kv::db::Params lp{counterName};
  // COALESCE lets a NULL counter start from 0. No row updated means that the counter row is
  // missing, so it is inserted with 1 and read back below like the others.
  if (db.execute(QStringLiteral("UPDATE maxdh SET maxdh = COALESCE(maxdh, 0) + 1 WHERE lp = ?"),
                 lp) == 0)
    db.execute(QStringLiteral("INSERT INTO maxdh (lp, maxdh) VALUES (?, 1)"), lp);
  return lastSerial(db, counterName);
}

QString takeNumber(kv::db::Database& db, const DocumentKind& kind) {
  return formatDocumentNumber(kind.prefix, takeSerial(db, kind.counterName));
}

void addNumberCondition(kv::db::Conditions& conditions, kv::db::FixedSql column,
                        const QString& prefix, const QString& typed) {
  const QString text = kv::text::Trim(typed);
  if (text.isEmpty() || text.size() > 6) return;
  if (conditions.isEmpty())
    conditions.addFilter(column, kv::db::FilterTag::Exact, prefix + text.rightJustified(7, u'0'));
  else
    conditions.addEndsWith(column, text);
}

}  // namespace documents
