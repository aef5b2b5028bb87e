/*
 * Stores dates and times as ISO-style text and converts a held value to text, number or date
 * according to the type the variant holds. A value with no sensible reading in the wanted form
 * falls back to an empty text, 0 or an invalid date.
 */
#include "platform/db/value.h"

#include <cmath>

namespace kv::db {

Value::Value(const QDate& d) {
  if (d.isValid()) v_ = d.toString(Qt::ISODate);
}

Value::Value(const QTime& t) {
  if (t.isValid()) v_ = t.toString(QStringLiteral("HH:mm:ss"));
}

QString Value::toString() const {
  switch (type()) {
    case Type::Null:
      return QString();
    case Type::Integer:
      return QString::number(std::get<qint64>(v_));
    case Type::Real: {
      double d = std::get<double>(v_);
      // Whole numbers read without a fraction, as the stored files have always shown them.
      if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
        return QString::number(static_cast<qint64>(d));
      // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives 0.3. A whole 1e15 also ends
      // here and reads 1e+15.
      return QString::number(d, 'g', 15);
    }
    case Type::Text:
      return std::get<QString>(v_);
  }
  return QString();
}

double Value::toDouble() const {
  switch (type()) {
    case Type::Integer:
      return static_cast<double>(std::get<qint64>(v_));
    case Type::Real:
      return std::get<double>(v_);
    case Type::Text:
      // The whole trimmed text must be a number: " 12.5 " gives 12.5, "12abc" gives 0.
      return std::get<QString>(v_).trimmed().toDouble();
    default:
      return 0.0;
  }
}

qint64 Value::toInt() const {
  switch (type()) {
    case Type::Integer:
      return std::get<qint64>(v_);
    case Type::Real:
      // Halves round away from zero: 2.5 gives 3, -2.5 gives -3.
      return static_cast<qint64>(std::llround(std::get<double>(v_)));
    case Type::Text:
      return static_cast<qint64>(std::llround(std::get<QString>(v_).trimmed().toDouble()));
    default:
      return 0;
  }
}

QDate Value::toDate() const {
  if (type() != Type::Text) return QDate();
  const QString& s = std::get<QString>(v_);
  // Ten characters cover yyyy-MM-dd, so a time after the date is ignored.
  return QDate::fromString(s.left(10), Qt::ISODate);
}

}  // namespace kv::db
