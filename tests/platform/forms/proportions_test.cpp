#include "platform/forms/proportions.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>
#include <QWidget>

using kv::forms::Proportions;

TEST(Proportions, ChildrenKeepTheirShareOfTheWindowAndAiRecordsAgain) {
  QWidget window;
  window.resize(400, 300);
  auto* right = new QLabel(&window);
  right->setGeometry(200, 30, 200, 150);
  auto* small = new QLabel(&window);
  small->setGeometry(10, 250, 100, 30);
  Proportions p(&window);
  window.show();  // a hidden window gets its resize events when shown

  window.resize(800, 600);
  EXPECT_EQ(right->geometry(), QRect(400, 60, 400, 300));
  EXPECT_EQ(small->geometry(), QRect(20, 500, 200, 60));
  window.resize(401, 299);
  window.resize(800, 600);  // no drift from rounding
  EXPECT_EQ(right->geometry(), QRect(400, 60, 400, 300));

  // The window moves a child itself and records again.
  right->setGeometry(0, 0, 400, 300);
  p.ai();
  window.resize(400, 300);
  EXPECT_EQ(right->geometry(), QRect(0, 0, 200, 150));

  delete small;  // a child gone is skipped
  window.resize(200, 150);
  EXPECT_EQ(right->geometry(), QRect(0, 0, 100, 75));
}

TEST(Proportions, AMainWindowScalesTheChildrenOfItsCentralWidget) {
  QMainWindow window;
  auto* central = new QWidget;
  window.setCentralWidget(central);
  window.resize(400, 300);
  window.show();
  auto* half = new QLabel(central);
  half->setGeometry(0, 0, central->width() / 2, central->height());
  Proportions p(&window);
  window.resize(600, 500);
  window.layout()->activate();
  EXPECT_EQ(half->width(), central->width() / 2);
  EXPECT_EQ(half->height(), central->height());
}
