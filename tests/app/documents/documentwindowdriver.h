#pragma once
// Driving a document window in tests: the ground it opens on (rows, users, stored documents)
// given as data, and ways to drive its toolbar, header lists and lines grid. The purchase
// receipt, the stock documents and the grid sales slip are driven alike; only their grounds
// differ.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <utility>
#include <vector>

#include "app/documents/documentheader.h"
#include "app/documents/documentkind.h"
#include "app/documents/documentlines.h"
#include "app/shell/loginstate.h"
#include "platform/forms/flexgrid.h"
#include "tests/support/shelltest.h"
#include "tests/support/windows.h"

namespace kv::test {

// What a document window's tests find in place before the window opens.
struct DocumentGround {
  struct User {
    QString name;
    std::vector<int> areas;  // the rights areas allowed
  };
  using Document = std::pair<documents::DocumentHeader, std::vector<documents::DocumentLine>>;

  QStringList rows;         // statements run on the main database, in order
  std::vector<User> users;  // added in order (password "pw"); the last one is logged in
  // Documents saved through the store of `kind` after the rows and the login.
  const documents::DocumentKind* kind = nullptr;
  std::vector<Document> documents;
};

// The purchase receipt's: suppliers V1 东方批发 and V2 南方, warehouse 01 总仓, purchase method
// 1 现金, products P1 可乐 (a package of 12 瓶, bought at 60) and P2 饼干 (包, at 2.5); the clerk
// holds the purchase rights.
DocumentGround purchaseGround();
// The stock documents': warehouses 01 总仓 and 02 门店, products P001 可乐 (a package of 12 瓶,
// at 30) and P002 饼干 (包 by 24, at 100), codes long enough to be looked up; the clerk holds
// the rights to change documents.
DocumentGround stockGround();

class DocumentWindowTest : public ShellTest {
 protected:
  explicit DocumentWindowTest(DocumentGround ground) : ground_(std::move(ground)) {}
  void SetUp() override;

  static kv::db::Database& db() { return *ls().maindb; }
  static double num(const QString& sql, const kv::db::Params& p = {});
  // Every row of a query, fields joined by "|".
  static QStringList rows(const QString& sql, const kv::db::Params& p = {});
  // The product's stock in the warehouse.
  static double stock(const QString& code, const QString& warehouse = QStringLiteral("01"));

  // The registry's default window of class W, shown and active.
  template <class W>
  static W& open() {
    return kv::test::openDefault<W>();
  }
  // The toolbar buttons 1 to 16: '+' enabled, '-' disabled, '.' hidden.
  static QString states(QWidget& w);
  static QAction* button(QWidget& w, int index) { return kv::test::toolbarButton(w, index); }
  static QPushButton* button(QWidget& w, const char* name);
  static void click(QWidget& w, int index) { kv::test::clickToolbarButton(w, index); }

  static kv::forms::FlexGrid* lines(QWidget& w);
  static kv::forms::FlexGrid* totals(QWidget& w);
  static QLineEdit* text1(QWidget& w, int i);
  static QComboBox* combo1(QWidget& w, int i);
  static QComboBox* combo2(QWidget& w);
  static QCheckBox* check1(QWidget& w);
  static QLineEdit* editor(QWidget& w);

  // Starts a new document with the header lists Combo1_0, Combo1_1, ... set to `lists`, the
  // grid's current cell on line 1.
  static void startDocument(QWidget& w, const QStringList& lists);
  // Types into the grid's current cell as a user does (first key on the grid, the rest in the
  // editor) and presses Enter; then lets the focus-loss lookup run.
  static void typeCell(QWidget& w, const QString& text);
  // Puts the grid's current cell on line `row`, column 1.
  static void toLine(QWidget& w, int row);
  // Cells 1 to the last of a grid row, joined by "|".
  static QString row(kv::forms::FlexGrid* g, int r);

 private:
  DocumentGround ground_;
};

}  // namespace kv::test
