#pragma once
// The property bag a host saves with its form: an ordered list of key -> value. A value equal
// to the default it is written with is not stored, and a key that is missing reads as the
// default it is read with.
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace codepicker {

class PropertyBag {
 public:
  QVariant read(const QString& key, const QVariant& defaultValue) const;
  void write(const QString& key, const QVariant& value, const QVariant& defaultValue);
  bool contains(const QString& key) const;
  const std::vector<std::pair<QString, QVariant>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<QString, QVariant>> entries_;
};

}  // namespace codepicker
