#pragma once
// Ground of the purchase receipt window tests: suppliers, a warehouse, a purchase method and
// products; a clerk with the purchase rights logged in; ways to drive the toolbar and the lines
// grid, and to act on a modal window while the window under test waits for it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/purchase/frmjhd.h"
#include "app/shell/loginstate.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/windowregistry.h"
#include "tests/support/modal.h"
#include "tests/support/shelltest.h"
#include "tests/support/windows.h"

namespace kv::test {

class PurchaseWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db().execute(
        "INSERT INTO vendor (cvencode, cvenname) VALUES ('V1', '东方批发'), ('V2', '南方')");
    db().execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓')");
    db().execute("INSERT INTO xshs (xsbm, xsname) VALUES ('1', '现金')");
    db().execute(
        "INSERT INTO xpml (xpbm, xpname, dw, dw1, sl, flag, jj) VALUES "
        "('P1', '可乐', '瓶', '箱', 12, 1, 60), ('P2', '饼干', '包', '', 1, 0, 2.5)");
    addUser("clerk", "pw", {0, 1});
    loginAs("clerk");
    ls().curdw = "测试商店";
  }

  static kv::db::Database& db() { return *ls().maindb; }
  static double num(const QString& sql, const kv::db::Params& p = {}) {
    return db().scalar(sql, p).toDouble();
  }
  static double stock(const QString& code) {
    return num("SELECT coalesce(sum(sl), 0) FROM xpzk WHERE cinvcode = ? AND cwhcode = '01'",
               {code});
  }

  static Frmjhd& open() { return kv::test::openDefault<Frmjhd>(); }
  static QAction* button(Frmjhd& w, int index) { return kv::test::toolbarButton(w, index); }
  static void click(Frmjhd& w, int index) { kv::test::clickToolbarButton(w, index); }
  static kv::forms::FlexGrid* lines(Frmjhd& w) {
    return w.findChild<kv::forms::FlexGrid*>(QStringLiteral("MSFGd1"));
  }
  static kv::forms::FlexGrid* totals(Frmjhd& w) {
    return w.findChild<kv::forms::FlexGrid*>(QStringLiteral("MSFGd2"));
  }
  static QLineEdit* text1(Frmjhd& w, int i) {
    return w.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i));
  }
  static QLineEdit* editor(Frmjhd& w) { return w.findChild<QLineEdit*>(QStringLiteral("Text4")); }
  static QComboBox* combo1(Frmjhd& w, int i) {
    return w.findChild<QComboBox*>(QStringLiteral("Combo1_%1").arg(i));
  }

  // Types into the grid's current cell as a user does (first key on the grid, the rest in the
  // editor) and presses Enter; then lets the focus-loss lookup run.
  static void typeCell(Frmjhd& w, const QString& text) {
    QTest::keyClick(lines(w), text.at(0).toLatin1());
    if (text.size() > 1) QTest::keyClicks(editor(w), text.mid(1));
    QTest::keyClick(editor(w), Qt::Key_Return);
    QApplication::processEvents();
  }
  // Starts a receipt from 东方批发 into 总仓.
  static void startReceipt(Frmjhd& w) {
    click(w, 3);
    combo1(w, 0)->setEditText("东方批发");
    combo1(w, 1)->setEditText("总仓");
    lines(w)->setFocus();
    lines(w)->setRow(1);
    lines(w)->setCol(1);
  }

  static void whileModal(const std::function<void()>& open,
                         const std::function<void(QDialog&)>& act) {
    kv::test::whileModal(open, act);
  }
};

}  // namespace kv::test
