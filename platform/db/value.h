#pragma once
// One value of a field or a statement parameter: null, integer, real or text.
#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>
#include <variant>

namespace kv::db {

class Value {
 public:
  enum class Type { Null, Integer, Real, Text };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(int v) : v_(static_cast<qint64>(v)) {}
  Value(qint64 v) : v_(v) {}
  Value(long v) : v_(static_cast<qint64>(v)) {}
  Value(bool v) : v_(static_cast<qint64>(v ? 1 : 0)) {}
  Value(double v) : v_(v) {}
  Value(const QString& v) : v_(v) {}
  Value(const char* utf8) : v_(QString::fromUtf8(utf8)) {}
  // Dates are stored as text "yyyy-MM-dd", times of day as "HH:mm:ss"; an invalid date is null.
  Value(const QDate& d);
  Value(const QTime& t);

  Type type() const { return static_cast<Type>(v_.index()); }
  bool isNull() const { return type() == Type::Null; }
  // The text of a text value, without a copy; null for the other types.
  const QString* textIf() const { return std::get_if<QString>(&v_); }

  // Conversions as the windows read fields: null reads as "" or 0.
  QString toString() const;
  double toDouble() const;
  qint64 toInt() const;
  bool toBool() const { return toInt() != 0; }
  QDate toDate() const;  // invalid when the text is not a date

  bool operator==(const Value& o) const { return v_ == o.v_; }

 private:
  std::variant<std::monostate, qint64, double, QString> v_;
};

}  // namespace kv::db
