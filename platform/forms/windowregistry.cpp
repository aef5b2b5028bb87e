#include "platform/forms/windowregistry.h"

#include <QPointer>
#include <algorithm>
#include <map>

namespace kv::forms {

namespace {

std::map<std::type_index, QPointer<QWidget>>& registry() {
  static std::map<std::type_index, QPointer<QWidget>> windows;
  return windows;
}

// A window that accepted its close has handed itself to deleteLater and dropped its
// delete-on-close flag; until the deletion runs it is closed all the same.
bool isOpen(const QWidget* w) { return w != nullptr && w->testAttribute(Qt::WA_DeleteOnClose); }

}  // namespace

namespace detail {

QWidget* findDefault(std::type_index key) {
  auto& windows = registry();
  const auto it = windows.find(key);
  if (it == windows.end()) return nullptr;
  if (!isOpen(it->second)) {
    windows.erase(it);
    return nullptr;
  }
  return it->second;
}

void addDefault(std::type_index key, QWidget* w) {
  w->setAttribute(Qt::WA_DeleteOnClose);
  registry()[key] = w;
}

}  // namespace detail

std::vector<QWidget*> openDefaults(const std::vector<const QWidget*>& keep) {
  std::vector<QWidget*> open;
  for (const auto& [key, w] : registry())
    if (isOpen(w) && std::find(keep.begin(), keep.end(), w.data()) == keep.end()) open.push_back(w);
  return open;
}

bool closeDefaults(const std::vector<const QWidget*>& keep) {
  for (QPointer<QWidget> w : openDefaults(keep)) {
    if (w) w->close();
    if (w && !isOpen(w)) delete w.data();
  }
  return openDefaults(keep).empty();
}

void closeAll() {
  auto windows = std::move(registry());
  registry().clear();
  for (auto& [key, w] : windows) {
    if (w) w->close();
    if (w) delete w.data();  // also a window that refused to close
  }
}

}  // namespace kv::forms
