/*
 * Prepares the database a document window opens on and drives that window from tests through its
 * own widgets. SetUp turns the ground held by the fixture into rows, users, a login and saved
 * documents, so that a test can open its window on finished data. The helpers then find controls
 * by object name, send them keys and clicks, and read back grid and button texts or values from
 * the main database. They keep nothing between calls: the window is passed in, and the database
 * comes from the login state.
 */
#include "tests/app/documents/documentwindowdriver.h"

#include <QApplication>
#include <QTest>

#include "app/documents/documentstore.h"
#include "app/documents/documenttoolbar.h"
#include "tests/support/rowtexts.h"

namespace kv::test {

DocumentGround purchaseGround() {
  DocumentGround g;
  g.rows = {
      "INSERT INTO vendor (cvencode, cvenname) VALUES ('V1', '东方批发'), ('V2', '南方')",
      "INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓')",
      "INSERT INTO xshs (xsbm, xsname) VALUES ('1', '现金')",
      "INSERT INTO xpml (xpbm, xpname, dw, dw1, sl, flag, jj) VALUES "
      "('P1', '可乐', '瓶', '箱', 12, 1, 60), ('P2', '饼干', '包', '', 1, 0, 2.5)",
  };
  g.users = {{"clerk", {0, 1}}};
  return g;
}

DocumentGround stockGround() {
  DocumentGround g;
  g.rows = {
      "INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓'), ('02', '门店')",
      "INSERT INTO xpml (xpbm, xpname, dw, dw1, sl, flag, jj) VALUES "
      "('P001', '可乐', '瓶', '箱', 12, 1, 30), ('P002', '饼干', '包', '', 24, 0, 100)",
  };
  g.users = {{"clerk", {0, 1, 4}}};
  return g;
}

void DocumentWindowTest::SetUp() {
  ShellTest::SetUp();
  for (const QString& sql : ground_.rows) db().execute(sql);
  for (const DocumentGround::User& u : ground_.users) addUser(u.name, "pw", u.areas);
  if (!ground_.users.empty()) loginAs(ground_.users.back().name);
  ls().curdw = "测试商店";
  // A ground without documents may leave its kind null; with documents the kind is needed to make
  // the store.
  if (ground_.documents.empty()) return;
  ASSERT_NE(ground_.kind, nullptr);
  documents::DocumentStore store(db(), *ground_.kind);
  for (const auto& [header, documentLines] : ground_.documents)
    ASSERT_TRUE(store.saveNew(header, documentLines).ok()) << header.date.toString().toStdString();
}

double DocumentWindowTest::num(const QString& sql, const kv::db::Params& p) {
  return db().scalar(sql, p).toDouble();
}

QStringList DocumentWindowTest::rows(const QString& sql, const kv::db::Params& p) {
  return kv::test::rows(db(), sql, p);
}

double DocumentWindowTest::stock(const QString& code, const QString& warehouse) {
  // The sum over no rows is NULL, which coalesce turns into 0, so a product without stock rows
  // reads as 0.
  return num("SELECT coalesce(sum(sl), 0) FROM xpzk WHERE cinvcode = ? AND cwhcode = ?",
             {code, warehouse});
}

QString DocumentWindowTest::states(QWidget& w) {
  QString s;
  for (int i = 1; i <= documents::kCommandCount; ++i) {
    QAction* a = button(w, i);
    s += !a->isVisible() ? '.' : a->isEnabled() ? '+' : '-';
  }
  return s;
}

QPushButton* DocumentWindowTest::button(QWidget& w, const char* name) {
  return w.findChild<QPushButton*>(QString::fromLatin1(name));
}

kv::forms::FlexGrid* DocumentWindowTest::lines(QWidget& w) {
  return w.findChild<kv::forms::FlexGrid*>(QStringLiteral("MSFGd1"));
}

kv::forms::FlexGrid* DocumentWindowTest::totals(QWidget& w) {
  return w.findChild<kv::forms::FlexGrid*>(QStringLiteral("MSFGd2"));
}

QLineEdit* DocumentWindowTest::text1(QWidget& w, int i) {
  return w.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i));
}

QComboBox* DocumentWindowTest::combo1(QWidget& w, int i) {
  return w.findChild<QComboBox*>(QStringLiteral("Combo1_%1").arg(i));
}

QComboBox* DocumentWindowTest::combo2(QWidget& w) {
  return w.findChild<QComboBox*>(QStringLiteral("Combo2"));
}

QCheckBox* DocumentWindowTest::check1(QWidget& w) {
  return w.findChild<QCheckBox*>(QStringLiteral("Check1"));
}

QLineEdit* DocumentWindowTest::editor(QWidget& w) {
  return w.findChild<QLineEdit*>(QStringLiteral("Text4"));
}

void DocumentWindowTest::startDocument(QWidget& w, const QStringList& lists) {
  click(w, documents::kCmdAdd);
  // Text i goes into Combo1_i as if typed, without picking a list entry. The window must have a
  // combo for each text, since the pointer found is used unchecked.
  for (int i = 0; i < lists.size(); ++i) combo1(w, i)->setEditText(lists.at(i));
  toLine(w, 1);
}

void DocumentWindowTest::typeCell(QWidget& w, const QString& text) {
  // The text must not be empty and must begin with a Latin-1 character, because that character is
  // sent as a single key: for "12" the '1' goes to the grid and opens the editor, then "2" and
  // Enter go to the editor.
  QTest::keyClick(lines(w), text.at(0).toLatin1());
  if (text.size() > 1) QTest::keyClicks(editor(w), text.mid(1));
  QTest::keyClick(editor(w), Qt::Key_Return);
  QApplication::processEvents();
}

void DocumentWindowTest::toLine(QWidget& w, int row) {
  lines(w)->setFocus();
  lines(w)->setRow(row);
  lines(w)->setCol(1);
}

QString DocumentWindowTest::row(kv::forms::FlexGrid* g, int r) {
  QStringList cells;
  for (int c = 1; c < g->cols(); ++c) cells << g->textMatrix(r, c);
  return cells.join(u'|');
}

}  // namespace kv::test
