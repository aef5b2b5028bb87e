/*
 * Ticks boxes in the options window, confirms or cancels, and compares three places that must
 * agree: the option table, the flags in the login state and the xsgl8 item of the main window. The
 * helpers turn the table and the flags into strings of the same order, so "101" means the first
 * and third options are on in either.
 */
#include "app/shell/frmsel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include "app/shell/frmmain.h"
#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"
#include "platform/forms/windowregistry.h"
#include "tests/support/shelltest.h"

namespace {

class OptionsWindowTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    frmmain::clearOpeners();
    // With an opener present, xsgl8 is enabled or disabled by the option alone.
    frmmain::setOpener("Frmkfkdlq", [] {});  // the item itself can be opened
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // windows closed here
    frmmain::clearOpeners();
    ShellTest::TearDown();
  }
  Frmsel& open() { return kv::forms::showDefault<Frmsel>(); }
  static QCheckBox* check(Frmsel& w, int i) {
    return w.findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(i));
  }
  static void press(Frmsel& w, const char* name) {
    QTest::mouseClick(w.findChild<QPushButton*>(name), Qt::LeftButton);
  }
  // Sorting by d1 ties each character to its check box, counted from 0.
  QString table() {
    QString s;
    auto rs = ls().sysdb->openRecordset("SELECT d2 FROM option1 ORDER BY d1");
    for (; !rs.eof(); rs.moveNext()) s += rs.text(0);
    return s;
  }
  QString flags() { return QString("%1%2%3").arg(ls().optkdj).arg(ls().optzk).arg(ls().optscj); }
  bool menuEnabled() { return showMainWindow().findChild<QAction*>("xsgl8")->isEnabled(); }
};

// The main window is shown first, so confirming has to update a menu that is already open.
// Unticking the first box later takes both the table to "001" and the item back to disabled.
TEST_F(OptionsWindowTest, ConfirmWritesTableFlagsAndMenu) {
  showMainWindow();
  Frmsel& w = open();
  EXPECT_EQ(w.windowTitle(), "选项");
  EXPECT_EQ(w.findChild<QPushButton*>("Command2")->text(), "N 取消");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(check(w, i)->isChecked());
  EXPECT_FALSE(menuEnabled());

  check(w, 0)->setChecked(true);
  check(w, 2)->setChecked(true);
  press(w, "Command1");
  EXPECT_FALSE(kv::forms::isLoaded<Frmsel>());
  EXPECT_EQ(table(), "101");
  EXPECT_EQ(flags(), "101");
  EXPECT_TRUE(menuEnabled());

  Frmsel& again = open();  // shows the flags
  EXPECT_TRUE(check(again, 0)->isChecked());
  EXPECT_FALSE(check(again, 1)->isChecked());
  check(again, 0)->setChecked(false);
  press(again, "Command1");
  EXPECT_EQ(table(), "001");
  EXPECT_FALSE(menuEnabled());
}

// A ticked box alone writes nothing; only Command1 saves.
TEST_F(OptionsWindowTest, CancelChangesNothing) {
  Frmsel& w = open();
  check(w, 1)->setChecked(true);
  press(w, "Command2");
  EXPECT_FALSE(kv::forms::isLoaded<Frmsel>());
  EXPECT_EQ(table(), "000");
  EXPECT_EQ(flags(), "000");
}

// The ticked box belongs to the first row, but the trigger fails on the row with d1 = 2, which is
// not being changed. The table must still read "000", so the save is all or nothing, and flags and
// menu may follow only after it succeeds.
TEST_F(OptionsWindowTest, FailedWriteKeepsFlagsAndWindow) {
  ls().sysdb->execute(
      "CREATE TRIGGER fail_opt BEFORE UPDATE ON option1 WHEN NEW.d1 = 2 BEGIN "
      "SELECT RAISE(ABORT, 'locked'); END");
  showMainWindow();
  Frmsel& w = open();
  check(w, 0)->setChecked(true);
  press(w, "Command1");
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_TRUE(prompter->boxes[0].text.startsWith("选项保存错误！"));
  EXPECT_TRUE(kv::forms::isLoaded<Frmsel>());
  EXPECT_TRUE(check(w, 0)->isChecked());
  EXPECT_EQ(table(), "000");
  EXPECT_EQ(flags(), "000");
  EXPECT_FALSE(menuEnabled());
}

}  // namespace
