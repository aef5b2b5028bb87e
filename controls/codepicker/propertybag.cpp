/*
 * Keeps named values as a flat list of pairs, storing only those that differ from their default.
 * Writing first drops the old entry, so reading can stop at the first match.
 */
#include "controls/codepicker/propertybag.h"

#include <algorithm>

namespace codepicker {

QVariant PropertyBag::read(const QString& key, const QVariant& defaultValue) const {
  const auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
  return it == entries_.end() ? defaultValue : it->second;
}

void PropertyBag::write(const QString& key, const QVariant& value, const QVariant& defaultValue) {
  std::erase_if(entries_, [&](const auto& e) { return e.first == key; });
  // A default leaves no entry; read then answers with its own caller's default.
  if (value != defaultValue) entries_.emplace_back(key, value);
}

bool PropertyBag::contains(const QString& key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e.first == key; });
}

}  // namespace codepicker
