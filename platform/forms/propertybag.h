#pragma once
// The property bag a host saves with its form for each control placed on it: an ordered list of
// key -> value. A value equal to the default it is written with is not stored; a key that is
// missing reads as the default it is read with.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kv::forms {

class PropertyBag {
 public:
  QVariant read(const QString& key, const QVariant& defaultValue) const;
  // Stores the value under the key (at the end of the list), or leaves the key out when the
  // value equals the default.
  void write(const QString& key, const QVariant& value, const QVariant& defaultValue);
  // Stores a value as it is, in the key's place (a host or an older build writing the bag).
  void put(const QString& key, const QVariant& value);
  bool contains(const QString& key) const;
  QStringList keys() const;

 private:
  QList<QPair<QString, QVariant>> entries_;
};

}  // namespace kv::forms
