#include "tests/support/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace kv::test {

void whileModal(const std::function<void()>& open, const std::function<void(QDialog&)>& act) {
  bool acted = false;
  int tries = 0;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d) {
      if (++tries > 400) {
        poll.stop();
        ADD_FAILURE() << "no modal window";
      }
      return;
    }
    poll.stop();
    acted = true;
    d->activateWindow();  // as a window manager would; the offscreen platform does not
    // The platform window may count as active before the application has made the dialog its
    // active window; keys sent before then go astray.
    EXPECT_TRUE(QTest::qWaitForWindowActive(d) &&
                QTest::qWaitFor([d] { return d->isActiveWindow(); }));
    act(*d);
    if (d->isVisible()) {
      ADD_FAILURE() << "the modal window is still open";
      d->done(QDialog::Rejected);
    }
  });
  poll.start();
  open();
  poll.stop();
  EXPECT_TRUE(acted);
}

}  // namespace kv::test
