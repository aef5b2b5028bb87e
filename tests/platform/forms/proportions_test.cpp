#include "platform/forms/proportions.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QToolBar>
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

// Controls inside a panel are placed inside it at their share of the window, so the panel's
// inner layout keeps its proportions; what a box holds is left to the box, and a panel with a
// layout places its own children.
TEST(Proportions, ControlsInsideAPanelKeepTheirShareAndWidgetInternalsAreLeftAlone) {
  QWidget window;
  window.resize(400, 300);
  auto* panel = new QFrame(&window);
  panel->setGeometry(100, 50, 200, 100);
  auto* box = new QLineEdit(panel);
  box->setGeometry(20, 10, 100, 30);
  auto* group = new QGroupBox(&window);
  group->setGeometry(0, 200, 400, 100);
  auto* grouped = new QLabel(group);
  grouped->setGeometry(40, 20, 200, 40);
  auto* laidOut = new QWidget(&window);
  laidOut->setGeometry(300, 0, 100, 50);
  auto* inLayout = new QLabel(laidOut);
  (new QVBoxLayout(laidOut))->addWidget(inLayout);
  auto* picker = new QPushButton(box);  // a button over the box's right end, the box's own
  picker->setGeometry(70, 0, 30, 30);
  Proportions p(&window);
  window.show();

  window.resize(800, 300);
  EXPECT_EQ(panel->geometry(), QRect(200, 50, 400, 100));
  EXPECT_EQ(box->geometry(), QRect(40, 10, 200, 30));
  EXPECT_EQ(grouped->geometry(), QRect(80, 20, 400, 40));
  EXPECT_EQ(laidOut->geometry(), QRect(600, 0, 200, 50));
  laidOut->layout()->activate();
  EXPECT_EQ(inLayout->geometry(), laidOut->layout()->contentsRect());
  EXPECT_EQ(picker->geometry(), QRect(70, 0, 30, 30));
}

// A combo box, a toolbar or a widget of fixed height gets its proportional left, top and width but
// keeps its height; a window made tiny and then returned to its design size gets its design layout.
TEST(Proportions, FixedHeightControlsKeepTheirHeightAndTheDesignSizeGivesTheDesignLayout) {
  QWidget window;
  window.resize(400, 300);
  auto* combo = new QComboBox(&window);
  const int comboHeight = combo->sizeHint().height();
  combo->setGeometry(40, 30, 100, comboHeight);
  auto* fixed = new QLineEdit(&window);
  fixed->setFixedHeight(24);
  fixed->setGeometry(200, 150, 100, 24);
  auto* free = new QLineEdit(&window);
  free->setGeometry(200, 200, 100, 30);
  auto* bar = new QToolBar(&window);
  bar->setGeometry(0, 0, 400, 40);
  Proportions p(&window);
  window.show();

  window.resize(800, 600);
  EXPECT_EQ(combo->geometry(), QRect(80, 60, 200, comboHeight));
  EXPECT_EQ(fixed->geometry(), QRect(400, 300, 200, 24));
  EXPECT_EQ(free->geometry(), QRect(400, 400, 200, 60));
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 800, 40));

  for (const QSize s : {QSize(1, 1), QSize(1000, 50), QSize(401, 299), QSize(400, 300)})
    window.resize(s);
  EXPECT_EQ(combo->geometry(), QRect(40, 30, 100, comboHeight));
  EXPECT_EQ(fixed->geometry(), QRect(200, 150, 100, 24));
  EXPECT_EQ(free->geometry(), QRect(200, 200, 100, 30));
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 400, 40));
}
