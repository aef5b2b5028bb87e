/*
 * Works the users window through its grid, text boxes and six buttons, then checks the user and
 * righta tables behind it. The window is either idle, with button pattern "100111", or editing,
 * with "011001": add and change start editing, and a successful save or a cancel ends it. The last
 * three tests open the rights window from here, which saves one row per area under the user's
 * name. Rights are tied to that name, so renaming and deleting must carry them along.
 */
#include "app/shell/frmuser.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/shell/frmright.h"
#include "app/shell/loginstate.h"
#include "app/shell/passwords.h"
#include "app/shell/rights.h"
#include "platform/db/recordset.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/windowregistry.h"
#include "tests/support/shelltest.h"

namespace {

class UsersWindowTest : public kv::test::ShellTest {
 protected:
  // Different areas for the two users let a test tell whose rights it is reading.
  void SetUp() override {
    ShellTest::SetUp();
    addUser("甲", "pw1", {5});
    addUser("乙", "pw2", {0});
  }
  // Windows closed during the test are deleted later; delete them before the next test.
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShellTest::TearDown();
  }

  Frmuser& open() { return kv::forms::showDefault<Frmuser>(); }
  static kv::forms::FlexGrid* grid(QWidget& w) {
    return w.findChild<kv::forms::FlexGrid*>("MSFlexGrid1");
  }
  // Box 0 holds the name, 1 the password and 2 its confirmation, which is visible only while
  // editing.
  static QLineEdit* box(QWidget& w, int i) {
    return w.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i));
  }
  static QPushButton* button(QWidget& w, int i) {
    return w.findChild<QPushButton*>(QStringLiteral("Command%1").arg(i));
  }
  static void click(QWidget& w, int i) { QTest::mouseClick(button(w, i), Qt::LeftButton); }
  // Which of 增加 保存 取消 删除 修改 权限 are enabled, as "110111".
  static QString buttons(QWidget& w) {
    QString s;
    for (int i = 1; i <= 6; ++i) s += button(w, i)->isEnabled() ? '1' : '0';
    return s;
  }
  // Includes the header in row 0 and the blank row at the end, so two users give four entries.
  static QStringList listed(QWidget& w) {
    QStringList out;
    for (int r = 0; r < grid(w)->rows(); ++r) out << grid(w)->textMatrix(r, 0);
    return out;
  }
  QString stored(const QString& name) {
    return ls().sysdb->scalar("SELECT password FROM user WHERE username = ?", {name}).toString();
  }
};

// The blank row is row 3, after the header and two users. Moving to a user fills in the name but
// leaves the password empty, and so does starting a change.
TEST_F(UsersWindowTest, OpensOnTheBlankRowAndNeverShowsAPassword) {
  Frmuser& w = open();
  EXPECT_EQ(w.windowTitle(), "用户");
  EXPECT_EQ(listed(w), QStringList({"用户名", "甲", "乙", ""}));
  EXPECT_EQ(grid(w)->row(), 3);
  EXPECT_EQ(grid(w)->colWidth(0), 3400);
  EXPECT_EQ(buttons(w), "100111");
  EXPECT_FALSE(box(w, 2)->isVisible());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(box(w, i)->text().isEmpty());
  EXPECT_EQ(box(w, 1)->echoMode(), QLineEdit::Password);

  grid(w)->setRow(1);
  EXPECT_EQ(box(w, 0)->text(), "甲");
  EXPECT_TRUE(box(w, 1)->text().isEmpty());
  click(w, 5);  // 修改
  EXPECT_EQ(buttons(w), "011001");
  EXPECT_TRUE(box(w, 2)->isVisible());
  EXPECT_TRUE(box(w, 1)->text().isEmpty());
  EXPECT_TRUE(box(w, 2)->text().isEmpty());
}

// The confirmation must match exactly, so "Abc" and "abc" are refused, although the saved password
// later matches in any case. A new user starts without rights.
TEST_F(UsersWindowTest, AddSavesAfterTheConfirmationAgrees) {
  Frmuser& w = open();
  click(w, 1);  // 增加
  EXPECT_EQ(buttons(w), "011001");
  box(w, 0)->setText("丙");
  box(w, 1)->setText("Abc");
  box(w, 2)->setText("abc");  // letter case counts here
  click(w, 2);
  ASSERT_EQ(prompter->texts(), QStringList({"密码不能通过校验"}));
  EXPECT_EQ(prompter->boxes[0].title, "系统提示");
  EXPECT_EQ(buttons(w), "011001");
  EXPECT_EQ(box(w, 0)->text(), "丙");

  box(w, 2)->setText("Abc");
  click(w, 2);
  // After a save the header reads 用户名称, while on opening and after a delete it is 用户名.
  EXPECT_EQ(listed(w), QStringList({"用户名称", "甲", "乙", "丙", ""}));
  EXPECT_EQ(buttons(w), "100111");
  EXPECT_FALSE(box(w, 2)->isVisible());
  EXPECT_TRUE(shell::passwordMatches(stored("丙"), "abc"));
  EXPECT_EQ(shell::GetRight("丙", 5), 0);
}

// The name is trimmed before the check, so " 甲 " collides with 甲 and the message shows the trimmed
// form.
TEST_F(UsersWindowTest, DuplicateNameIsRefusedAndTheTypingKept) {
  Frmuser& w = open();
  click(w, 1);
  box(w, 0)->setText(" 甲 ");
  box(w, 1)->setText("x");
  box(w, 2)->setText("x");
  click(w, 2);
  EXPECT_EQ(prompter->texts(), QStringList({"用户名[甲]已存在！"}));
  EXPECT_EQ(buttons(w), "011001");
  EXPECT_EQ(box(w, 1)->text(), "x");
  EXPECT_EQ(listed(w).size(), 4);
}

// An empty password with an empty confirmation means keep the old one, and the stored text must
// stay identical. Filling only the confirmation is a mismatch, not a request to keep it.
TEST_F(UsersWindowTest, ChangeWithEmptyPasswordKeepsTheOldOne) {
  const QString before = stored("乙");
  Frmuser& w = open();
  grid(w)->setRow(2);
  click(w, 5);  // 修改
  click(w, 2);  // 保存 without typing
  EXPECT_TRUE(prompter->boxes.empty());
  EXPECT_EQ(stored("乙"), before);

  grid(w)->setRow(2);
  click(w, 5);
  box(w, 0)->setText("乙二");
  box(w, 2)->setText("x");  // confirmation without a password
  click(w, 2);
  EXPECT_EQ(prompter->texts(), QStringList({"密码不能通过校验"}));
  click(w, 3);  // 取消 restores the row and hides the confirmation
  EXPECT_EQ(box(w, 0)->text(), "乙");
  EXPECT_FALSE(box(w, 2)->isVisible());
  EXPECT_EQ(buttons(w), "100111");

  // No row is chosen again here: cancelling left the user's row current.
  click(w, 5);
  box(w, 0)->setText("乙二");
  box(w, 1)->setText("new");
  box(w, 2)->setText("new");
  click(w, 2);
  EXPECT_EQ(listed(w), QStringList({"用户名称", "甲", "乙二", ""}));
  EXPECT_TRUE(shell::passwordMatches(stored("乙二"), "NEW"));
  EXPECT_EQ(shell::GetRight("乙二", 0), 1);  // the rights went with the name
}

// Both buttons are enabled on the blank row, so each must refuse by itself, without entering edit
// mode or changing the list.
TEST_F(UsersWindowTest, ChangeAndDeleteNeedAUserRow) {
  Frmuser& w = open();  // the blank row is current
  click(w, 5);
  click(w, 4);
  EXPECT_EQ(prompter->texts(), QStringList({"请先选择用户！", "请先选择用户！"}));
  EXPECT_EQ(buttons(w), "100111");
  EXPECT_EQ(listed(w).size(), 4);
}

TEST_F(UsersWindowTest, DeleteAsksAndRemovesTheRightsToo) {
  Frmuser& w = open();
  grid(w)->setRow(1);
  prompter->answers = {kv::forms::AnsNo};
  click(w, 4);
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "是否删除[甲]?");
  // Masking the style picks out the default-button bit: the second button is preselected, so
  // pressing Enter by habit does not delete.
  EXPECT_EQ(prompter->boxes[0].style & kv::forms::MsgDefaultButton2, kv::forms::MsgDefaultButton2);
  EXPECT_EQ(listed(w).size(), 4);

  // Row 1 is still current after the refusal, so the same user is asked about again.
  prompter->answers = {kv::forms::AnsYes};
  click(w, 4);
  EXPECT_EQ(listed(w), QStringList({"用户名", "乙", ""}));
  EXPECT_EQ(ls().sysdb->scalar("SELECT COUNT(*) FROM righta WHERE username = '甲'").toInt(), 0);
}

// Opening shows the saved rights, with only area 5 ticked for this user. Colours follow each
// click, and saving replaces the rights so that area 9 alone is left.
TEST_F(UsersWindowTest, RightsWindowShowsAndSavesTheTwelveAreas) {
  Frmuser& w = open();
  grid(w)->setRow(1);
  click(w, 6);  // 权限
  ASSERT_TRUE(kv::forms::isLoaded<Frmright>());
  Frmright& r = kv::forms::defaultInstance<Frmright>();
  EXPECT_TRUE(r.isVisible());
  EXPECT_EQ(r.windowTitle(), "用户权限设置");
  EXPECT_EQ(r.findChild<QLineEdit*>("Text1")->text(), "甲");
  auto check = [&r](int i) { return r.findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(i)); };
  auto colour = [&](int i) { return check(i)->palette().color(QPalette::WindowText); };
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(check(i)->text(), shell::kRightAreas[i]);
    EXPECT_EQ(check(i)->isChecked(), i == 5) << i;
  }
  EXPECT_EQ(colour(5), Frmright::tickedColor());
  // Areas 0 and 1 are both unticked but differ in colour, so an unticked area may be highlighted.
  EXPECT_EQ(colour(1), Frmright::highlightColor());
  EXPECT_EQ(colour(0), Frmright::untickedColor());

  check(5)->click();
  check(9)->click();
  EXPECT_EQ(colour(5), Frmright::untickedColor());
  EXPECT_EQ(colour(9), Frmright::tickedColor());
  QTest::mouseClick(r.findChild<QPushButton*>("Command1"), Qt::LeftButton);
  EXPECT_FALSE(kv::forms::isLoaded<Frmright>());
  auto rs = ls().sysdb->openRecordset(
      "SELECT menu, righta FROM righta WHERE username = '甲' ORDER BY menu");
  EXPECT_EQ(rs.recordCount(), 12);
  // Areas without the right are stored too, with 0; only the row for menu 9 holds 1.
  for (; !rs.eof(); rs.moveNext()) EXPECT_EQ(rs.value(1).toInt(), rs.value(0).toInt() == 9);
}

// The rights window shows the name as typed, with its trailing space, but saves under the trimmed
// 丁. The twelve rows exist before the user does, and adding the user must keep them: area 2 still
// reads 1 afterwards.
TEST_F(UsersWindowTest, RightsForANameTypedBeforeTheUserIsSaved) {
  Frmuser& w = open();
  click(w, 1);
  box(w, 0)->setText("丁 ");
  click(w, 6);
  click(w, 6);  // a second 权限 refills the same window
  Frmright& r = kv::forms::defaultInstance<Frmright>();
  EXPECT_EQ(r.findChild<QLineEdit*>("Text1")->text(), "丁 ");
  for (int i = 0; i < 12; ++i)
    EXPECT_FALSE(r.findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(i))->isChecked());
  r.findChild<QCheckBox*>("Check1_2")->click();
  QTest::mouseClick(r.findChild<QPushButton*>("Command1"), Qt::LeftButton);
  EXPECT_EQ(ls().sysdb->scalar("SELECT COUNT(*) FROM righta WHERE username = '丁'").toInt(), 12);

  box(w, 1)->setText("p");
  box(w, 2)->setText("p");
  click(w, 2);
  EXPECT_EQ(shell::GetRight("丁", 2), 1);
}

// Area 11 is the last, so rows for other areas may already be written when the insert fails. Area
// 0 must still read 0 and area 5 still 1, which holds only if the whole save is undone. The new
// tick stays in the window for another try.
TEST_F(UsersWindowTest, FailedRightsSaveKeepsTheWindowAndTheOldRows) {
  ls().sysdb->execute(
      "CREATE TRIGGER fail_last BEFORE INSERT ON righta WHEN NEW.menu = 11 BEGIN "
      "SELECT RAISE(ABORT, 'disk full'); END");
  Frmuser& w = open();
  grid(w)->setRow(1);
  click(w, 6);
  Frmright& r = kv::forms::defaultInstance<Frmright>();
  r.findChild<QCheckBox*>("Check1_0")->click();
  QTest::mouseClick(r.findChild<QPushButton*>("Command1"), Qt::LeftButton);
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_TRUE(prompter->boxes[0].text.startsWith("权限保存错误！"));
  EXPECT_TRUE(kv::forms::isLoaded<Frmright>());
  EXPECT_TRUE(r.findChild<QCheckBox*>("Check1_0")->isChecked());
  EXPECT_EQ(shell::GetRight("甲", 0), 0);
  EXPECT_EQ(shell::GetRight("甲", 5), 1);
}

}  // namespace
