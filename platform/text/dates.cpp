#include "platform/text/dates.h"

namespace kv::text {

QDate readDate(QStringView text) {
  const QString t = text.trimmed().toString();
  if (t.isEmpty()) return QDate();
  // "M" and "d" also take two digits, so "yyyy-M-d" covers the padded form too.
  for (const char* format : {"yyyy-M-d", "yyyy/M/d", "yyyy.M.d"}) {
    const QDate d = QDate::fromString(t, QString::fromLatin1(format));
    if (d.isValid()) return d;
  }
  return QDate();
}

QString dateText(const QDate& date) {
  return date.isValid() ? date.toString(QString::fromLatin1(kDateFormat)) : QString();
}

}  // namespace kv::text
