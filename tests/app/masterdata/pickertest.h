#pragma once
// Ground of the picker tests: master rows, and a way to act on a modal window while the code
// under test waits in its exec().
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/shell/loginstate.h"
#include "platform/forms/flexgrid.h"
#include "tests/support/modal.h"
#include "tests/support/shelltest.h"

namespace kv::test {

class PickerTest : public ShellTest {
 protected:
  static void addRow(const QString& insertSql, const kv::db::Params& values) {
    ls().maindb->execute(insertSql, values);
  }
  static void addCustomer(const QString& code, const QString& name, const QString& tel = {},
                          const QString& address = {}) {
    addRow(
        "insert into kf (kfbm, kfname, tel, fax, aderr, emill, lxr) "
        "values (?, ?, ?, 'F', ?, 'E', 'L')",
        {code, name, tel, address});
  }
  static void setResults(const QString& v) {
    ls().selbm = ls().selname = ls().seltel = ls().seladerr = v;
  }

  static void whileModal(const std::function<void()>& open,
                         const std::function<void(QDialog&)>& act) {
    kv::test::whileModal(open, act);
  }

  // Runs open(), which must return without showing a window.
  static void expectNoWindow(const std::function<void()>& open) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        shown = true;
        d->done(QDialog::Rejected);
      }
    });
    open();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
  }
};

// The list of a picker window.
template <class G = kv::forms::GridBase>
G* grid(QWidget& w) {
  return w.findChild<G*>(QStringLiteral("MSFlexGrid1"));
}
// The texts of a grid, row by row, cells joined by '|'.
inline QStringList texts(const kv::forms::GridBase& g) {
  QStringList out;
  for (int r = 0; r < g.rows(); ++r) {
    QStringList cells;
    for (int c = 0; c < g.cols(); ++c) cells << g.textMatrix(r, c);
    out << cells.join('|');
  }
  return out;
}

}  // namespace kv::test
