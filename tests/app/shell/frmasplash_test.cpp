/*
 * Checks that the splash window closes by itself through its single-shot timer, and earlier on a
 * mouse press or on a key that types something.
 */
#include "app/shell/frmasplash.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

namespace {

TEST(SplashTest, ClosesByItselfAfterTenSeconds) {
  frmaSplash s;
  auto* timer = s.findChild<QTimer*>("Timer1");
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isSingleShot());
  EXPECT_EQ(timer->interval(), 10000);
  EXPECT_TRUE(timer->isActive());
  EXPECT_TRUE(s.windowFlags().testFlag(Qt::FramelessWindowHint));

  s.show();
  // Restarting the window's own timer with no delay exercises its real timeout handling without
  // waiting ten seconds.
  timer->start(0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !s.isVisible(); }, 2000));
}

TEST(SplashTest, TypedKeyOrMousePressClosesIt) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_A, Qt::Key_Space}) {
    frmaSplash s;
    s.show();
    QTest::keyClick(&s, key);
    EXPECT_FALSE(s.isVisible()) << key;
  }
  frmaSplash s;
  s.show();
  QTest::keyClick(&s, Qt::Key_Shift);  // types nothing
  EXPECT_TRUE(s.isVisible());
  QTest::mousePress(&s, Qt::RightButton);
  EXPECT_FALSE(s.isVisible());
}

}  // namespace
