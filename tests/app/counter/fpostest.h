#pragma once
// Ground of the counter window tests: a warehouse, products and customers, a cashier logged in
// with the counter's right, and ways to type into the boxes, press keys and act on a modal
// window while the counter waits for it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/counter/fpos.h"
#include "app/shell/loginstate.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/windowregistry.h"
#include "tests/support/modal.h"
#include "tests/support/shelltest.h"
#include "tests/support/windows.h"

namespace counter::test {

class FposTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db().execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓')");
    // P1 is sold by the case of 12 (40.00 a case, 3.50 a can), P2 and P3 loose.
    db().execute(
        "INSERT INTO xpml (xpbm, xpname, dw, dj, dw1, dj1, sl, flag, jj) VALUES "
        "('P1', '可乐罐装', '罐', 3.5, '箱', 40, 12, 1, 36), "
        "('P2', '饼干', '包', 2.5, '', 0, 1, 0, 2), "
        "('P3', '夹心饼干', '包', 4, '', 0, 1, 0, 3)");
    // Opening stock, so that no stock warning interrupts the sales.
    db().execute(
        "INSERT INTO xpmxk (dh, lp, cwhcode, cinvcode, sl) VALUES "
        "('CSD0000001', '03', '01', 'P1', 100), ('CSD0000001', '03', '01', 'P2', 100), "
        "('CSD0000001', '03', '01', 'P3', 100)");
    db().execute(
        "INSERT INTO kf (kfbm, kfname, tel, aderr) VALUES "
        "('K1', '张三', '13800000000', '北京路1号')");
    addUser("clerk", "pw", {2});
    loginAs("clerk");
    ls().curdw = "测试商店";
    ls().spos = "0";
    ls().sfilter = " ";
  }

  static kv::db::Database& db() { return *ls().maindb; }
  static int count(const QString& table) {
    return db().scalar("SELECT count(*) FROM " + table).toInt();
  }

  static Fpos& open() { return kv::test::openDefault<Fpos>(); }
  static QLineEdit* box(Fpos& w, int n) {
    return w.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
  }
  static kv::forms::FlexGrid* lines(Fpos& w) {
    return w.findChild<kv::forms::FlexGrid*>(QStringLiteral("MSFGd1"));
  }
  static QAction* button(Fpos& w, int index) { return kv::test::toolbarButton(w, index); }
  static void click(Fpos& w, int index) { kv::test::clickToolbarButton(w, index); }
  // A key pressed where the focus is, as the cashier presses it.
  static void key(Fpos& w, Qt::Key k) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target && w.isAncestorOf(target) ? target : &w, k);
    QApplication::processEvents();
  }
  // Types the text into box n (replacing what it holds) and presses Enter, or leaves the box
  // with the key given (Tab).
  static void type(Fpos& w, int n, const QString& text, Qt::Key end = Qt::Key_Return) {
    if (QApplication::activeWindow() != &w) kv::test::showActive(w);  // after a modal window
    QLineEdit* b = box(w, n);
    b->setFocus();
    QApplication::processEvents();
    b->selectAll();
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 128;
    if (text.isEmpty()) {
      QTest::keyClick(b, Qt::Key_Backspace);
    } else if (ascii) {
      QTest::keyClicks(b, text);
    } else {
      b->insert(text);  // as an input method commits it
    }
    QTest::keyClick(b, end);
    QApplication::processEvents();
  }
  // A product code (or name part) typed and Enter: the entry runs as the box is left.
  static void enterCode(Fpos& w, const QString& code) { type(w, 10, code); }

  static void whileModal(const std::function<void()>& open,
                         const std::function<void(QDialog&)>& act) {
    kv::test::whileModal(open, act);
  }
};

}  // namespace counter::test
