/*
 * Keeps the entries in a list searched from the front by exact key, where a key stands at most
 * once because write and put both look for an old entry first.
 */
#include "platform/forms/propertybag.h"

namespace kv::forms {

QVariant PropertyBag::read(const QString& key, const QVariant& defaultValue) const {
  for (const auto& [k, v] : entries_)
    if (k == key) return v;
  return defaultValue;
}

void PropertyBag::write(const QString& key, const QVariant& value, const QVariant& defaultValue) {
  // The old entry goes even when the new value equals the default; otherwise read would go on
  // returning it.
  entries_.removeIf([&](const auto& e) { return e.first == key; });
  if (value != defaultValue) entries_.append({key, value});
}

void PropertyBag::put(const QString& key, const QVariant& value) {
  for (auto& e : entries_)
    if (e.first == key) {
      e.second = value;
      return;
    }
  entries_.append({key, value});
}

bool PropertyBag::contains(const QString& key) const {
  for (const auto& e : entries_)
    if (e.first == key) return true;
  return false;
}

QStringList PropertyBag::keys() const {
  QStringList out;
  for (const auto& e : entries_) out << e.first;
  return out;
}

}  // namespace kv::forms
