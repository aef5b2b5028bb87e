#include "tests/support/windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace kv::test {

bool showActive(QWidget& w) {
  w.show();
  w.activateWindow();
  // The platform window may count as active before the application has made w its active
  // window; keys sent before then go astray.
  const bool active =
      QTest::qWaitForWindowActive(&w) && QTest::qWaitFor([&w] { return w.isActiveWindow(); });
  EXPECT_TRUE(active) << w.objectName().toStdString();
  return active;
}

QAction* toolbarButton(const QWidget& w, int index) {
  return w.findChild<QAction*>(QStringLiteral("Toolbar1_%1").arg(index));
}

void clickToolbarButton(const QWidget& w, int index) {
  QAction* button = toolbarButton(w, index);
  ASSERT_NE(button, nullptr) << index;
  button->trigger();
  QApplication::processEvents();
}

}  // namespace kv::test
