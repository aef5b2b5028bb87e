/*
 * Checks the company data window, which edits the first row of usedw through five boxes, each tied
 * to one column. Tests put rows into the system database, open the window, change boxes and click
 * confirm or cancel, then read the whole table back to see what was written and that other rows
 * stayed as they were. A failed write must show the engine's message and keep the window open with
 * the typed text.
 */
#include "app/shell/frmdw.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/shell/loginstate.h"
#include "tests/support/rowtexts.h"
#include "tests/support/shelltest.h"
#include "tests/support/windows.h"

namespace {

class CompanyTest : public kv::test::ShellTest {
 protected:
  void addRow(const QString& code, const QString& name, const QString& address, const QString& tel,
              const QString& fax) {
    ls().sysdb->execute("INSERT INTO usedw (dwbm, dwname, dwadree, tel, fax) VALUES (?,?,?,?,?)",
                        {code, name, address, tel, fax});
  }
  // Every row of usedw as "code|name|address|tel|fax", nulls marked as "<null>".
  QStringList rows() {
    // Nulls are given a visible mark so that a box stored as an empty string can be told from one
    // stored as null.
    return kv::test::rows(*ls().sysdb,
                          "SELECT coalesce(dwbm, '<null>'), coalesce(dwname, '<null>'), "
                          "coalesce(dwadree, '<null>'), coalesce(tel, '<null>'), "
                          "coalesce(fax, '<null>') FROM usedw ORDER BY rowid");
  }
  static QLineEdit* box(Frmdw& w, int i) {
    return w.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i));
  }
  static QPushButton* button(Frmdw& w, const char* name) {
    return w.findChild<QPushButton*>(QLatin1String(name));
  }
};

TEST_F(CompanyTest, ShowsTheFirstRowWithConfirmDisabledUntilAChange) {
  addRow("07", "甲公司", "北京路1号", "111", "222");
  addRow("08", "乙公司", "南京路2号", "333", "444");
  Frmdw w;
  EXPECT_EQ(w.windowTitle(), "单位基本情况");
  const char* fields[] = {"dwbm", "dwname", "dwadree", "tel", "fax"};
  const char* shown[] = {"07", "甲公司", "北京路1号", "111", "222"};
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(box(w, i), nullptr);
    EXPECT_EQ(box(w, i)->property("DataField").toString(), fields[i]);
    EXPECT_EQ(box(w, i)->text(), shown[i]);
  }
  w.show();
  // The code box is hidden from the user but still loaded, so its value can be written back with
  // the others.
  EXPECT_FALSE(box(w, 0)->isVisible());
  EXPECT_TRUE(box(w, 1)->isVisible());
  EXPECT_FALSE(button(w, "Command1")->isEnabled());

  box(w, 2)->setText("北京路9号");
  EXPECT_TRUE(button(w, "Command1")->isEnabled());
  // The activation event is sent by hand, so the result does not depend on the window system. It
  // disables confirm again even though a box was changed before.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&w, &activate);  // coming back to the window
  EXPECT_FALSE(button(w, "Command1")->isEnabled());
}

TEST_F(CompanyTest, ConfirmWritesEveryBoxIntoTheFirstRowOnly) {
  addRow("07", "甲公司", "北京路1号", "111", "222");
  addRow("08", "乙公司", "南京路2号", "333", "444");
  Frmdw w;
  w.show();
  box(w, 1)->setText("甲公司新");
  // A cleared box must be stored as an empty string: the expected row shows nothing between the
  // bars, not the null mark.
  box(w, 3)->clear();
  QTest::mouseClick(button(w, "Command1"), Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(rows(), QStringList({"07|甲公司新|北京路1号||222", "08|乙公司|南京路2号|333|444"}));
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(CompanyTest, EmptyTableGetsItsFirstRow) {
  Frmdw w;
  w.show();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(box(w, i)->text().isEmpty());
  box(w, 1)->setText("新公司");
  QTest::mouseClick(button(w, "Command1"), Qt::LeftButton);
  // With no row to update, confirming inserts one, and the untouched boxes are stored as empty
  // strings, the code included.
  EXPECT_EQ(rows(), QStringList({"|新公司|||"}));
}

TEST_F(CompanyTest, CancelWritesNothing) {
  addRow("07", "甲公司", "北京路1号", "111", "222");
  const QStringList before = rows();
  Frmdw w;
  w.show();
  box(w, 1)->setText("改了");
  QTest::mouseClick(button(w, "Command2"), Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(rows(), before);
}

TEST_F(CompanyTest, FailedWriteShowsTheEngineTextAndKeepsTheWindow) {
  addRow("07", "甲公司", "北京路1号", "111", "222");
  // The trigger makes the UPDATE itself fail with a known text, so the test can look for that text
  // in the message box.
  ls().sysdb->execute(
      "CREATE TRIGGER usedw_locked BEFORE UPDATE ON usedw BEGIN SELECT RAISE(ABORT, 'usedw is "
      "locked'); END");
  Frmdw w;
  w.show();
  box(w, 1)->setText("改了");
  QTest::mouseClick(button(w, "Command1"), Qt::LeftButton);
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_TRUE(prompter->boxes[0].text.contains("usedw is locked"));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(box(w, 1)->text(), "改了");
  EXPECT_EQ(rows(), QStringList({"07|甲公司|北京路1号|111|222"}));
}

TEST_F(CompanyTest, EnterMovesToTheNextBox) {
  addRow("07", "甲公司", "北京路1号", "111", "222");
  Frmdw w;
  // Focus is reported by QApplication for the active window, so the window must be active before
  // focus moves can be checked.
  ASSERT_TRUE(kv::test::showActive(w));
  box(w, 1)->setFocus();
  QTest::keyClick(box(w, 1), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), box(w, 2));
}

}  // namespace
