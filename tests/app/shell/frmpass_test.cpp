/*
 * Types into the password window's three boxes, confirms, and checks the message box, whether the
 * window closed and what the user table holds. A successful change closes the window; a refusal or
 * failed write leaves it open with the old password in force. Stored passwords are judged through
 * passwordMatches() and not by comparing text.
 */
#include "app/shell/frmpass.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/shell/loginstate.h"
#include "app/shell/passwords.h"
#include "platform/forms/windowregistry.h"
#include "tests/support/shelltest.h"

namespace {

class PasswordWindowTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    addUser("u", "secret", {});
    loginAs("u");
  }
  // Windows closed during the test are deleted later; delete them before the next test.
  void TearDown() override {
    // Deferred deletes normally wait for an event loop, so they are sent explicitly; null means
    // for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShellTest::TearDown();
  }
  Frmpass& open() { return kv::forms::showDefault<Frmpass>(); }
  static void type(Frmpass& w, const QString& old, const QString& fresh, const QString& again) {
    w.findChild<QLineEdit*>("Text1")->setText(old);
    w.findChild<QLineEdit*>("Text2")->setText(fresh);
    w.findChild<QLineEdit*>("Text3")->setText(again);
  }
  static void confirm(Frmpass& w) {
    QTest::mouseClick(w.findChild<QPushButton*>("Command1"), Qt::LeftButton);
  }
  QString stored() {
    return ls().sysdb->scalar("SELECT password FROM user WHERE username = 'u'").toString();
  }
};

// Surrounding spaces and letter case do not count: " SECRET " passes for "secret", and " Next "
// agrees with "next".
TEST_F(PasswordWindowTest, ChangesThePasswordAndCloses) {
  Frmpass& w = open();
  EXPECT_EQ(w.windowTitle(), "密码修改");
  for (const char* name : {"Text1", "Text2", "Text3"})
    EXPECT_EQ(w.findChild<QLineEdit*>(name)->echoMode(), QLineEdit::Password);
  type(w, " SECRET ", " Next ", "next");
  confirm(w);
  EXPECT_TRUE(prompter->boxes.empty());
  EXPECT_FALSE(kv::forms::isLoaded<Frmpass>());
  EXPECT_TRUE(shell::passwordMatches(stored(), "NEXT"));
}

// The first refusal leaves the window open, so the second case refills that same window. The new
// password stays as typed, and "secret" must still match.
TEST_F(PasswordWindowTest, RefusalsArePlainBoxesAndKeepTheWindow) {
  struct Case {
    const char* old;
    const char* fresh;
    const char* again;
    const char* message;
  };
  for (const Case c :
       {Case{"wrong", "a", "a", "旧密码不正确！"}, Case{"secret", "a", "b", "校验密码错误！"}}) {
    prompter->boxes.clear();
    Frmpass& w = open();
    type(w, c.old, c.fresh, c.again);
    confirm(w);
    ASSERT_EQ(prompter->boxes.size(), 1u) << c.message;
    EXPECT_EQ(prompter->boxes[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(prompter->boxes[0].title, "Korvane");
    EXPECT_EQ(prompter->boxes[0].style, kv::forms::MsgOk);
    EXPECT_TRUE(kv::forms::isLoaded<Frmpass>());
    EXPECT_EQ(w.findChild<QLineEdit*>("Text2")->text(), c.fresh);
    EXPECT_TRUE(shell::passwordMatches(stored(), "secret"));
  }
}

// The trigger makes SQLite abort the update, which gives a message and keeps the window. The
// second confirm reuses the text still in the boxes.
TEST_F(PasswordWindowTest, DeletedUserOrFailedWrite) {
  ls().sysdb->execute(
      "CREATE TRIGGER fail_u BEFORE UPDATE ON user BEGIN SELECT RAISE(ABORT, 'locked'); END");
  Frmpass& w = open();
  type(w, "secret", "n", "n");
  confirm(w);
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_TRUE(prompter->boxes[0].text.startsWith("密码保存错误！"));
  EXPECT_TRUE(kv::forms::isLoaded<Frmpass>());

  prompter->boxes.clear();
  loginAs("gone");  // the user no longer exists: nothing happens
  confirm(w);
  EXPECT_TRUE(prompter->boxes.empty());
  EXPECT_TRUE(kv::forms::isLoaded<Frmpass>());
}

}  // namespace
