#include "app/documents/documentnumber.h"

#include <cmath>

#include "app/documents/documentkind.h"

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

QString takeNumber(kv::db::Database& db, const DocumentKind& kind) {
  const kv::db::Params lp{kind.counterName};
  if (db.execute(QStringLiteral("UPDATE maxdh SET maxdh = COALESCE(maxdh, 0) + 1 WHERE lp = ?"),
                 lp) == 0)
    db.execute(QStringLiteral("INSERT INTO maxdh (lp, maxdh) VALUES (?, 1)"), lp);
  return formatDocumentNumber(kind.prefix, lastSerial(db, kind.counterName));
}

}  // namespace documents
