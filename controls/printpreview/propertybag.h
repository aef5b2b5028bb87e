#pragma once
// The control's saved properties: an ordered map of keys to values that the host keeps with
// its form. A value equal to its default is not written; a missing key reads as its default.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include "controls/printpreview/export.h"

namespace printpreview {

class PRINTPREVIEW_EXPORT PropertyBag {
 public:
  QVariant read(const QString& key, const QVariant& defaultValue) const;
  // Stores the value under the key, or leaves the key out when the value equals the default.
  void write(const QString& key, const QVariant& value, const QVariant& defaultValue);
  // Stores a value as it is (a host or an older build writing the bag).
  void put(const QString& key, const QVariant& value);
  bool contains(const QString& key) const;
  QStringList keys() const;

 private:
  QList<QPair<QString, QVariant>> entries_;
};

}  // namespace printpreview
