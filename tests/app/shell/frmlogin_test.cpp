/*
 * Tests the login window from filling its lists to the logged-in state. The helper login() types
 * into the boxes and clicks the OK caption; the outcome is read from succeeded(), the window's
 * visibility, the recorded message boxes, the user table, and curuser and workdate in the shared
 * login state. The cases cover matching and wrong passwords, unknown users, conversion of
 * clear-text passwords, refused dates and creation of the first user. The rest deal with the
 * company and user lists, the painted buttons, the date picker and the keyboard.
 */
#include "app/shell/frmlogin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/shell/frmdate.h"
#include "app/shell/frmmain.h"
#include "app/shell/loginstate.h"
#include "app/shell/passwords.h"
#include "platform/db/recordset.h"
#include "platform/forms/windowregistry.h"
#include "tests/support/modal.h"
#include "tests/support/shelltest.h"
#include "tests/support/windows.h"

namespace {

// The value workdate still holds when no login has succeeded, used to show that a refused login
// leaves it alone.
const QDate kZeroDate(1899, 12, 30);

class LoginTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Built after the base has set up the shared state and destroyed in TearDown before the base
    // clears it, so the window lives entirely within that state.
    w = std::make_unique<Frmlogin>();
  }
  void TearDown() override {
    w.reset();
    ShellTest::TearDown();
  }

  template <class T>
  T* child(const char* name) {
    T* c = w->findChild<T*>(QLatin1String(name));
    // EXPECT is used because the ASSERT macros contain a plain return and do not compile in a
    // function that returns a value. After a failure the caller receives null.
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // The ASSERT inside leaves this helper, not the calling test, which goes on after the failure.
  void showActive() { ASSERT_TRUE(kv::test::showActive(*w)); }
  // Fills the user, password and date boxes and clicks the OK caption.
  void login(const QString& user, const QString& password, const QString& date = "2024-03-10") {
    w->show();
    child<QComboBox>("Combo2")->setEditText(user);
    child<QLineEdit>("Text2")->setText(password);
    child<QLineEdit>("Text1")->setText(date);
    QTest::mouseClick(child<QLabel>("Label10_0"), Qt::LeftButton);
  }
  QString storedPassword(const QString& user) {
    return ls().sysdb->scalar("SELECT password FROM user WHERE username = ?", {user}).toString();
  }
  int userCount() { return int(ls().sysdb->scalar("SELECT COUNT(*) FROM user").toInt()); }

  std::unique_ptr<Frmlogin> w;
};

struct Accepted {
  const char* storedName;
  const char* storedPassword;
  const char* typedName;
  const char* typedPassword;
};

TEST_F(LoginTest, MatchingPasswordLogsInUnderTheStoredNameAndOpensTheMainWindow) {
  // Names match regardless of letter case, and passwords also regardless of surrounding spaces.
  // The apostrophe in O'Brien would break a query that pasted the name into its SQL text.
  const Accepted cases[] = {{"Admin", "Secret", "ADMIN", "  secret "},
                            {"O'Brien", "pw", "o'brien", "PW"},
                            {"张三", "密码1", "张三", "密码1"}};
  for (const auto& c : cases) addUser(c.storedName, c.storedPassword, {});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typedName);
    w = std::make_unique<Frmlogin>();
    // Cleared so that the name checked below must come from this login and not from the round
    // before.
    ls().curuser.clear();
    login(c.typedName, c.typedPassword);
    EXPECT_TRUE(w->succeeded());
    EXPECT_FALSE(w->isVisible());
    // The stored spelling counts: typing ADMIN logs in as Admin.
    EXPECT_EQ(ls().curuser, QString(c.storedName));
    EXPECT_EQ(ls().workdate, QDate(2024, 3, 10));
    EXPECT_TRUE(kv::forms::isLoaded<frmmain>());
  }
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(LoginTest, WrongPasswordSaysSoAndKeepsTheWindowForAnotherTry) {
  addUser("clerk", "right", {});
  showActive();
  login("clerk", "wrong");
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "密码错误！");
  EXPECT_EQ(prompter->boxes[0].title, "系统提示");  // as for an empty title
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->succeeded());
  EXPECT_EQ(child<QLineEdit>("Text2")->text(), "wrong");
  EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>("Text2"));
  EXPECT_TRUE(ls().curuser.isEmpty());
  EXPECT_EQ(ls().workdate, kZeroDate);

  // The second try goes through the same open window, and RIGHT matches the stored right because
  // letter case is ignored.
  child<QLineEdit>("Text2")->setText("RIGHT");
  QTest::mouseClick(child<QLabel>("Label10_0"), Qt::LeftButton);
  EXPECT_TRUE(w->succeeded());
}

TEST_F(LoginTest, UnknownUserClosesTheWindowWithoutAMessage) {
  // At least one user must exist, since an empty table would lead to the offer to create the first
  // user instead.
  addUser("clerk", "pw", {});
  for (const char* name : {"nobody", " ", "clerk2"}) {
    SCOPED_TRACE(name);
    login(name, "pw");
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->succeeded());
  }
  EXPECT_TRUE(prompter->boxes.empty());
  EXPECT_TRUE(ls().curuser.isEmpty());
  EXPECT_FALSE(kv::forms::isLoaded<frmmain>());
}

TEST_F(LoginTest, ClearTextPasswordIsAcceptedOnceAndStoredHashed) {
  addClearTextUser("clerk", "abc");
  login("clerk", " ABC ");
  ASSERT_TRUE(w->succeeded());
  const QString stored = storedPassword("clerk");
  // The successful login has replaced the clear text: the new value needs no further conversion,
  // still matches the password and no longer contains it.
  EXPECT_FALSE(shell::passwordNeedsRehash(stored));
  EXPECT_TRUE(shell::passwordMatches(stored, "abc"));
  EXPECT_FALSE(stored.contains("abc", Qt::CaseInsensitive));
}

TEST_F(LoginTest, DateThatIsNoDateRefusesTheLogin) {
  // A clear-text user is chosen on purpose: a login would convert the password, so one that still
  // needs conversion afterwards shows that the date was refused before anything was written.
  addClearTextUser("clerk", "abc");
  for (const char* date : {" ", "2024-13-01", "15.03.2024", "2024-02-30"}) {
    SCOPED_TRACE(date);
    prompter->boxes.clear();
    login("clerk", "abc", date);
    ASSERT_EQ(prompter->boxes.size(), 1u);
    EXPECT_EQ(prompter->boxes[0].text, "日期格式错误！请输入 yyyy-MM-dd");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->succeeded());
    EXPECT_EQ(ls().workdate, kZeroDate);
    EXPECT_TRUE(ls().curuser.isEmpty());
  }
  EXPECT_TRUE(shell::passwordNeedsRehash(storedPassword("clerk")));  // no login happened
  // Month and day may be typed without leading zeros, although the message asks for yyyy-MM-dd:
  // 2024-3-5 is read as 5 March 2024.
  login("clerk", "abc", "2024-3-5");
  EXPECT_EQ(ls().workdate, QDate(2024, 3, 5));
}

TEST_F(LoginTest, EmptyUserTableOffersToCreateTheFirstUserWithAllRights) {
  // Queued before the login, because the question appears while the click is being handled and the
  // prompter answers it at once.
  prompter->answers = {kv::forms::AnsYes};
  login("  Boss ", "Start1");
  ASSERT_GE(prompter->boxes.size(), 1u);
  EXPECT_TRUE(prompter->boxes[0].text.startsWith("系统中还没有用户。"));
  ASSERT_TRUE(w->succeeded());
  // The typed name is stored without its surrounding spaces.
  EXPECT_EQ(ls().curuser, "Boss");
  EXPECT_EQ(ls().workdate, QDate(2024, 3, 10));
  EXPECT_TRUE(shell::passwordMatches(storedPassword("Boss"), "start1"));
  EXPECT_FALSE(shell::passwordNeedsRehash(storedPassword("Boss")));
  auto rights = ls().sysdb->openRecordset(
      "SELECT menu, righta FROM righta WHERE username = 'Boss' ORDER BY menu");
  // The first user gets one row per menu area, numbered 0 to 11 without gaps, each with the right
  // set to 1.
  ASSERT_EQ(rights.recordCount(), 12);
  for (int area = 0; !rights.eof(); rights.moveNext(), ++area) {
    EXPECT_EQ(rights.value(0).toInt(), area);
    EXPECT_EQ(rights.value(1).toInt(), 1);
  }
}

TEST_F(LoginTest, FirstUserIsNotCreatedWithoutConsentNameOrPassword) {
  struct Case {
    int answer;
    const char* name;
    const char* password;
    const char* message;  // after the question; empty for none
    bool windowStays;
  };
  // Name and password are checked after the user has agreed, so their messages come second. Cancel
  // goes back to the open window, while No closes it.
  const Case cases[] = {{kv::forms::AnsYes, "  ", "pw", "用户名不能为空！", true},
                        {kv::forms::AnsYes, "boss", " ", "密码不能为空！", true},
                        {kv::forms::AnsCancel, "boss", "pw", "", true},
                        {kv::forms::AnsNo, "boss", "pw", "", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    prompter->boxes.clear();
    prompter->answers = {c.answer};
    login(c.name, c.password);
    ASSERT_EQ(prompter->boxes.size(), QString(c.message).isEmpty() ? 1u : 2u);
    if (!QString(c.message).isEmpty()) {
      EXPECT_EQ(prompter->boxes[1].text, c.message);
    }
    EXPECT_EQ(w->isVisible(), c.windowStays);
    EXPECT_FALSE(w->succeeded());
    EXPECT_EQ(userCount(), 0);
  }
  // No rights may be left behind for a user who was never created.
  EXPECT_EQ(ls().sysdb->scalar("SELECT COUNT(*) FROM righta").toInt(), 0);
}

TEST_F(LoginTest, StartupListsEveryCompanyAndKeepsThePhonesOfTheLast) {
  addCompany(" 甲公司 ", "111", "222");
  addCompany("乙公司", " 333 ", "444");
  addUser("clerk", "pw", {});
  addUser("boss", "pw", {});
  w->prepareForStartup();
  auto* combo1 = child<QComboBox>("Combo1");
  auto* combo2 = child<QComboBox>("Combo2");
  ASSERT_EQ(combo1->count(), 2);
  EXPECT_EQ(combo1->itemText(0), "甲公司");
  EXPECT_EQ(combo1->itemText(1), "乙公司");
  EXPECT_EQ(combo1->currentText(), "甲公司");
  // Both companies are listed, but the phone and fax come from the last row read, trimmed: 333 and
  // 444, not 111 and 222.
  EXPECT_EQ(ls().dwtel, "333");
  EXPECT_EQ(ls().dwfax, "444");
  EXPECT_EQ(child<QLineEdit>("Text1")->text(), "2024-03-15");
  // At startup the user list stays empty and no company is set until the company box is left.
  EXPECT_EQ(combo2->count(), 0);
  EXPECT_TRUE(ls().curdw.isEmpty());

  // Leaving the company box (Enter moves on) names the company and lists every user.
  showActive();
  EXPECT_EQ(QApplication::focusWidget(), combo1);
  // A name that is not in the list is accepted as typed.
  combo1->setEditText("丙公司");
  QTest::keyClick(combo1, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>("Text1"));
  EXPECT_EQ(ls().curdw, "丙公司");
  ASSERT_EQ(combo2->count(), 2);
  // The first entry is the user added first; sorting by name would have put boss there.
  EXPECT_EQ(combo2->currentText(), "clerk");
}

TEST_F(LoginTest, ReloginListsCompaniesAndUsersBeforeShowing) {
  addCompany("甲公司", "111", "222");
  addUser("clerk", "pw", {});
  // Unlike the startup path, relogin must leave the phone number alone, which this marker value
  // shows.
  ls().dwtel = "unchanged";
  w->prepareForRelogin();
  EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), "甲公司");
  EXPECT_EQ(child<QComboBox>("Combo2")->currentText(), "clerk");
  EXPECT_EQ(child<QLineEdit>("Text1")->text(), "2024-03-15");
  EXPECT_EQ(ls().dwtel, "unchanged");
}

TEST_F(LoginTest, CaptionsPressTheirFacesAndUncoveredFacesCancel) {
  auto* label0 = child<QLabel>("Label10_0");
  auto* face0 = child<QLabel>("Image2_0");
  const QImage normal = child<QLabel>("imgButton_0")->pixmap().toImage();
  const QImage pressed = child<QLabel>("imgButton_1")->pixmap().toImage();
  const QColor normalColor = child<QLabel>("Label10_5")->palette().color(QPalette::WindowText);
  // If both pictures were equal, the checks below could not tell a pressed face from a normal one.
  ASSERT_NE(normal, pressed);
  w->show();

  // The right button must not press the face.
  QTest::mousePress(label0, Qt::RightButton);
  EXPECT_EQ(face0->pixmap().toImage(), normal);
  QTest::mouseRelease(label0, Qt::RightButton);
  QTest::mousePress(label0, Qt::LeftButton);
  EXPECT_EQ(face0->pixmap().toImage(), pressed);
  EXPECT_EQ(label0->palette().color(QPalette::WindowText), QColor(Qt::black));
  QTest::mouseRelease(label0, Qt::LeftButton, {}, QPoint(-5, -5));  // released outside: no click
  EXPECT_EQ(face0->pixmap().toImage(), normal);
  EXPECT_EQ(label0->palette().color(QPalette::WindowText), normalColor);
  EXPECT_TRUE(w->isVisible());

  // The margin of the Cancel face that its caption leaves uncovered.
  auto* face1 = child<QLabel>("Image2_1");
  // This point lies on the face but outside the caption, so the click must be handled by the face
  // itself.
  QTest::mouseClick(face1, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w->succeeded());

  w->show();
  QTest::mouseClick(child<QLabel>("Label10_1"), Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(LoginTest, DateButtonClosedWithoutChoiceGivesToday) {
  loginAs("clerk", QDate(2004, 3, 15));
  // Three dates are kept apart so the result names its source: the picker opens at the working
  // date of 2004, seldate holds 2001, and the box must end with today, 2024-03-15 in this fixture.
  ls().seldate = QDate(2001, 1, 1);
  showActive();
  child<QLineEdit>("Text2")->setFocus();
  QTest::keyClick(child<QLineEdit>("Text2"), Qt::Key_Return);  // Enter moves on to ">>"
  auto* button = child<QPushButton>("Command1");
  EXPECT_EQ(QApplication::focusWidget(), button);

  QDate shownAt;
  // Queued before the click because the picker is modal: mouseClick does not return until it
  // closes, and the timer fires inside the picker's own event loop.
  QTimer::singleShot(0, [&] {
    auto* picker = qobject_cast<Frmdate*>(QApplication::activeModalWidget());
    ASSERT_NE(picker, nullptr);
    shownAt = picker->findChild<QCalendarWidget*>("MonthView1")->selectedDate();
    picker->close();
  });
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(shownAt, QDate(2004, 3, 15));
  EXPECT_EQ(child<QLineEdit>("Text1")->text(), "2024-03-15");
  // The window is asked for its own focus widget, which it knows even while it is not the active
  // window.
  EXPECT_EQ(w->focusWidget(), child<QLineEdit>("Text1"));
}

// From the keyboard alone: Enter in the password box moves on to ">>", Enter there opens the
// date picker, Enter on its 确定 chooses; no key confirms the login itself.
TEST_F(LoginTest, EnterOnTheFocusedDateButtonOpensThePicker) {
  addUser("clerk", "pw", {});
  loginAs("clerk", QDate(2004, 3, 15));
  showActive();
  child<QComboBox>("Combo2")->setEditText("clerk");
  auto* password = child<QLineEdit>("Text2");
  password->setFocus();
  QTest::keyClicks(password, "pw");
  QTest::keyClick(password, Qt::Key_Return);
  auto* button = child<QPushButton>("Command1");
  ASSERT_EQ(QApplication::focusWidget(), button);

  // The first function opens the picker and blocks; the second works on it in the meantime. The
  // keypad's Enter is used inside, so both Enter keys are covered by this test.
  kv::test::whileModal(
      [&] { QTest::keyClick(button, Qt::Key_Return); },
      [](QDialog& picker) {
        picker.activateWindow();
        // The picker takes the keyboard once the application has made it its active window,
        // which may come after its platform window reports itself active.
        ASSERT_TRUE(QTest::qWaitFor([&] { return picker.isActiveWindow(); }));
        picker.findChild<QCalendarWidget*>("MonthView1")->setSelectedDate(QDate(2004, 3, 10));
        auto* ok = picker.findChild<QPushButton*>("Command1");
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Enter, Qt::KeypadModifier);
      });
  // The chosen day goes into the date box, while the login itself is still waiting for the OK
  // caption.
  EXPECT_EQ(child<QLineEdit>("Text1")->text(), "2004-03-10");
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->succeeded());
  EXPECT_TRUE(prompter->boxes.empty());
}

// Alt+A and Alt+E, the access keys of 确定 and 取消, type nothing into the box that has the
// focus: they only move the focus, and the login stays open.
TEST_F(LoginTest, AccessKeysOfTheCaptionsTypeNothing) {
  addUser("clerk", "pw", {});
  showActive();
  auto* user = child<QComboBox>("Combo2");
  auto* password = child<QLineEdit>("Text2");
  user->setEditText("clerk");
  password->setText("pw");
  for (QWidget* box : {static_cast<QWidget*>(user), static_cast<QWidget*>(password)}) {
    for (Qt::Key key : {Qt::Key_A, Qt::Key_E}) {
      SCOPED_TRACE((box->objectName() + " Alt+" + QKeySequence(key).toString()).toStdString());
      // Set again in each round, because the access key of the round before has moved the focus.
      box->setFocus();
      QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
      EXPECT_EQ(user->currentText(), "clerk");
      EXPECT_EQ(password->text(), "pw");
      EXPECT_TRUE(w->isVisible());
      EXPECT_FALSE(w->succeeded());
    }
  }
}

}  // namespace
