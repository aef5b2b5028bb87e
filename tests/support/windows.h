#pragma once
// Driving windows in tests: showing one as the active window, opening a registered window,
// and finding its toolbar buttons.
#include <QAction>
#include <QWidget>

#include "platform/forms/windowregistry.h"

namespace kv::test {

// Shows the window and makes it the active one, as a click on it would, so that the focus
// moves between its boxes as it does for a user. False (and a failed expectation) when the
// window did not become active.
bool showActive(QWidget& w);

// The registry's default instance of W, shown and active.
template <class W>
W& openDefault() {
  W& w = kv::forms::showDefault<W>();
  showActive(w);
  return w;
}

// Button index of the window's standard toolbar (the action named "Toolbar1_<index>").
QAction* toolbarButton(const QWidget& w, int index);
// Presses that button and lets the window answer.
void clickToolbarButton(const QWidget& w, int index);

}  // namespace kv::test
