// The application as the program prepares it: Qt's own buttons in Chinese, Enter pressing the
// focused button in any window without taking Enter from boxes or a dialog's default button,
// and a visible mark on the focused button.
#include "platform/forms/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "platform/forms/enterfilter.h"
#include "platform/forms/prompter.h"
#include "platform/forms/qttranslations.h"

using namespace kv::forms;

namespace {

class PreparedApplication : public ::testing::Test {
 protected:
  void SetUp() override { prepareApplication(); }

  // Shows the window and makes it the active one.
  static void activate(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
};

// Counts the clicks of a button.
struct Clicks {
  explicit Clicks(QAbstractButton* b) {
    QObject::connect(b, &QAbstractButton::clicked, [this] { ++n; });
  }
  int n = 0;
};

TEST_F(PreparedApplication, StandardButtonsSpeakChineseAndAnUntitledBoxIsTitled) {
  ASSERT_TRUE(loadQtTranslations()) << "Qt's translations (qt6-translations-l10n) are missing";
  std::unique_ptr<QMessageBox> ok(makeMessageBox("库存不足", "", MsgExclamation));
  EXPECT_EQ(ok->button(QMessageBox::Ok)->text(), "确定");
  EXPECT_EQ(ok->windowTitle(), "系统提示");
  std::unique_ptr<QMessageBox> question(
      makeMessageBox("是否保存？", "  ", MsgYesNoCancel + MsgQuestion));
  EXPECT_EQ(question->windowTitle(), "系统提示");
  EXPECT_TRUE(question->button(QMessageBox::Yes)->text().startsWith("是"));
  EXPECT_TRUE(question->button(QMessageBox::No)->text().startsWith("否"));
  EXPECT_EQ(question->button(QMessageBox::Cancel)->text(), "取消");
  std::unique_ptr<QMessageBox> titled(makeMessageBox("t", "提示", MsgOk));
  EXPECT_EQ(titled->windowTitle(), "提示");
}

// A window that is no dialog: a box that moves on, two buttons, a tool button.
TEST_F(PreparedApplication, EnterPressesTheFocusedButtonOnceAndBoxesStillMoveOn) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* box = new QLineEdit;
  auto* first = new QPushButton("&A 增加");
  auto* second = new QPushButton(">>");
  auto* tool = new QToolButton;
  tool->setFocusPolicy(Qt::StrongFocus);
  for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(first),
                     static_cast<QWidget*>(second), static_cast<QWidget*>(tool)})
    layout->addWidget(w);
  installEnterMovesOn(box);
  Clicks firstClicks(first), secondClicks(second), toolClicks(tool);
  activate(window);

  box->setFocus();
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_TRUE(first->hasFocus());  // the box moved on and pressed nothing
  EXPECT_EQ(firstClicks.n, 0);

  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_EQ(firstClicks.n, 1);
  second->setFocus();
  QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(secondClicks.n, 1);
  // A held key presses once; Ctrl+Enter is not Enter.
  QTest::keyPress(second, Qt::Key_Return);
  QTest::simulateEvent(second, true, Qt::Key_Return, Qt::NoModifier, QString(), true);
  QTest::keyRelease(second, Qt::Key_Return);
  QTest::keyClick(second, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(secondClicks.n, 2);
  tool->setFocus();
  QTest::keyClick(tool, Qt::Key_Return);
  EXPECT_EQ(toolClicks.n, 1);
  EXPECT_EQ(firstClicks.n, 1);
}

TEST_F(PreparedApplication, InADialogEnterInABoxPressesTheDefaultAndOnAButtonThatButton) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* box = new QLineEdit;
  auto* other = new QPushButton(">>");
  auto* ok = new QPushButton("确定");
  other->setAutoDefault(false);
  ok->setDefault(true);
  for (QWidget* w :
       {static_cast<QWidget*>(box), static_cast<QWidget*>(other), static_cast<QWidget*>(ok)})
    layout->addWidget(w);
  Clicks otherClicks(other), okClicks(ok);
  activate(dialog);

  box->setFocus();
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(okClicks.n, 1);
  EXPECT_EQ(otherClicks.n, 0);
  // A focused button that is not the default is pressed itself, and only it, only once.
  other->setFocus();
  QTest::keyClick(other, Qt::Key_Return);
  EXPECT_EQ(otherClicks.n, 1);
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_Return);
  EXPECT_EQ(okClicks.n, 2);
  EXPECT_EQ(otherClicks.n, 1);
}

TEST_F(PreparedApplication, TheFocusedButtonIsMarked) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* box = new QLineEdit;
  auto* button = new QPushButton("   &S 保存");
  layout->addWidget(box);
  layout->addWidget(button);
  activate(window);
  box->setFocus();
  QApplication::processEvents();
  const QImage plain = button->grab().toImage();
  button->setFocus();
  QApplication::processEvents();
  const QImage marked = button->grab().toImage();
  ASSERT_EQ(plain.size(), marked.size());
  // The mark runs round the button just inside its frame: left middle and top middle.
  const QColor highlight = button->palette().color(QPalette::Highlight);
  const int dpr = static_cast<int>(marked.devicePixelRatio());
  for (const QPoint p : {QPoint(2, button->height() / 2), QPoint(button->width() / 2, 2)}) {
    EXPECT_EQ(marked.pixelColor(p * dpr), highlight) << p.x() << "," << p.y();
    EXPECT_NE(plain.pixelColor(p * dpr), highlight) << p.x() << "," << p.y();
  }
}

}  // namespace
