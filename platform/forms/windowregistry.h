#pragma once
// Single default instances of modeless windows: the first request creates the window, later
// requests get the same one while it is open, and a closed window is forgotten so that the
// next request creates a fresh one (its load runs again, as after the user closed it).
#include <QWidget>
#include <functional>
#include <typeindex>
#include <vector>

namespace kv::forms {

namespace detail {
// The open window registered under key, or nullptr.
QWidget* findDefault(std::type_index key);
// Registers w (made delete-on-close) as the default window under key.
void addDefault(std::type_index key, QWidget* w);
}  // namespace detail

// The default instance of W, created by factory on first use (or after it was closed).
template <class W>
W& defaultInstance(const std::function<W*()>& factory) {
  const std::type_index key(typeid(W));
  if (QWidget* w = detail::findDefault(key)) return *static_cast<W*>(w);
  W* created = factory();
  detail::addDefault(key, created);
  return *created;
}

template <class W>
W& defaultInstance() {
  return defaultInstance<W>([] { return new W(); });
}

// Creates the default instance if needed, then shows it modeless, raised and active.
template <class W>
W& showDefault(const std::function<W*()>& factory) {
  W& w = defaultInstance<W>(factory);
  if (w.isMinimized()) {
    w.showNormal();
  } else {
    w.show();
  }
  w.raise();
  w.activateWindow();
  return w;
}

template <class W>
W& showDefault() {
  return showDefault<W>([] { return new W(); });
}

// Whether the default instance of W exists and has not been closed.
template <class W>
bool isLoaded() {
  return detail::findDefault(std::type_index(typeid(W))) != nullptr;
}

// The default windows that are open, but those in keep.
std::vector<QWidget*> openDefaults(const std::vector<const QWidget*>& keep = {});

// Closes the open default windows but those in keep as the user would (a window may refuse)
// and deletes at once those that closed, so that nothing of theirs outlives this call.
// Returns whether no other default window is open.
bool closeDefaults(const std::vector<const QWidget*>& keep);

// Closes and deletes every default window at once and forgets them (tests, program end).
void closeAll();

}  // namespace kv::forms
