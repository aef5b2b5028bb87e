#pragma once
// Ground of the stock document window tests: two warehouses, products with codes long enough
// to be looked up, a clerk with the rights to change documents logged in; ways to drive the
// toolbar and the lines grid of any of the three windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "app/shell/loginstate.h"
#include "platform/forms/flexgrid.h"
#include "tests/support/modal.h"
#include "tests/support/shelltest.h"
#include "tests/support/windows.h"

namespace stockdocs::test {

class StockWindowTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db().execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓'), ('02', '门店')");
    db().execute(
        "INSERT INTO xpml (xpbm, xpname, dw, dw1, sl, flag, jj) VALUES "
        "('P001', '可乐', '瓶', '箱', 12, 1, 30), ('P002', '饼干', '包', '', 24, 0, 100)");
    addUser("clerk", "pw", {0, 1, 4});
    loginAs("clerk");
    ls().curdw = "测试商店";
  }

  static kv::db::Database& db() { return *ls().maindb; }
  static double num(const QString& sql, const kv::db::Params& p = {}) {
    return db().scalar(sql, p).toDouble();
  }
  static double stock(const QString& code, const QString& wh) {
    return num("SELECT coalesce(sum(sl), 0) FROM xpzk WHERE cinvcode = ? AND cwhcode = ?",
               {code, wh});
  }

  // The buttons 1 to 16: '+' enabled, '-' disabled, '.' hidden.
  static QString states(QWidget& w) {
    QString s;
    for (int i = 1; i <= 16; ++i) {
      QAction* a = kv::test::toolbarButton(w, i);
      s += !a->isVisible() ? '.' : a->isEnabled() ? '+' : '-';
    }
    return s;
  }
  static void click(QWidget& w, int index) { kv::test::clickToolbarButton(w, index); }
  static kv::forms::FlexGrid* lines(QWidget& w) {
    return w.findChild<kv::forms::FlexGrid*>(QStringLiteral("MSFGd1"));
  }
  static kv::forms::FlexGrid* totals(QWidget& w) {
    return w.findChild<kv::forms::FlexGrid*>(QStringLiteral("MSFGd2"));
  }
  static QLineEdit* text1(QWidget& w, int i) {
    return w.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i));
  }
  static QComboBox* combo1(QWidget& w, int i) {
    return w.findChild<QComboBox*>(QStringLiteral("Combo1_%1").arg(i));
  }
  static QCheckBox* check1(QWidget& w) { return w.findChild<QCheckBox*>(QStringLiteral("Check1")); }
  static QLineEdit* editor(QWidget& w) { return w.findChild<QLineEdit*>(QStringLiteral("Text4")); }

  // Types into the grid's current cell as a user does and presses Enter.
  static void typeCell(QWidget& w, const QString& text) {
    QTest::keyClick(lines(w), text.at(0).toLatin1());
    if (text.size() > 1) QTest::keyClicks(editor(w), text.mid(1));
    QTest::keyClick(editor(w), Qt::Key_Return);
    QApplication::processEvents();
  }
  // Puts the grid's current cell on line `row`, column 1.
  static void toLine(QWidget& w, int row) {
    lines(w)->setFocus();
    lines(w)->setRow(row);
    lines(w)->setCol(1);
  }
  // Cells 1 to 9 of a grid row, joined by "|".
  static QString row(kv::forms::FlexGrid* g, int r) {
    QStringList cells;
    for (int c = 1; c < g->cols(); ++c) cells << g->textMatrix(r, c);
    return cells.join(u'|');
  }
};

}  // namespace stockdocs::test
