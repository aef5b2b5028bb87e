#include "platform/forms/enterfilter.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace kv::forms;

namespace {

// A small window: a line edit, a date box, an editable combo, a button and a last line edit,
// in that tab order; every box moves on with Enter.
class EnterWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w :
         {static_cast<QWidget*>(name), static_cast<QWidget*>(date), static_cast<QWidget*>(combo),
          static_cast<QWidget*>(button), static_cast<QWidget*>(last)}) {
      layout->addWidget(w);
    }
    combo->setEditable(true);
    installEnterMovesOn({name, date, combo, button, last});
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QWidget window;
  QLineEdit* name = new QLineEdit;
  QDateEdit* date = new QDateEdit;
  QComboBox* combo = new QComboBox;
  QPushButton* button = new QPushButton(QStringLiteral("确定"));
  QLineEdit* last = new QLineEdit;
};

}  // namespace

TEST_F(EnterWindow, EnterMovesThroughTheTabOrder) {
  name->setFocus();
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_TRUE(date->hasFocus());
  // In a date box Enter leaves the box instead of moving to its next section.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(combo->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(button->hasFocus());
  EXPECT_EQ(combo->count(), 0);  // the combo did not take Enter as "add this item"
}

TEST_F(EnterWindow, OtherKeysPassThrough) {
  name->setFocus();
  QTest::keyClicks(name, QStringLiteral("ab"));
  QTest::keyClick(name, Qt::Key_Left);
  EXPECT_EQ(name->text(), QStringLiteral("ab"));
  EXPECT_EQ(name->cursorPosition(), 1);
  EXPECT_TRUE(name->hasFocus());
}

TEST_F(EnterWindow, ButtonStillPressesOnEnter) {
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  button->setAutoDefault(true);
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(button->hasFocus());
}
