// The supplier, customer and warehouse lists of every document window where two entries share
// a name: a stored document shows the entry of its stored code, and changing it keeps that code.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <vector>

#include "app/documents/documentstore.h"
#include "app/documents/documenttoolbar.h"
#include "app/purchase/frmjhd.h"
#include "app/purchase/purchasekind.h"
#include "app/sales/frmxsd.h"
#include "app/sales/gridslipkind.h"
#include "app/stockdocs/frmjhd1.h"
#include "app/stockdocs/frmjhd2.h"
#include "app/stockdocs/frmjhd3.h"
#include "app/stockdocs/stockkinds.h"
#include "platform/forms/codenamecombo.h"
#include "tests/app/documents/documentbuilder.h"
#include "tests/support/shelltest.h"
#include "tests/support/windows.h"

// Texts in failure messages as text (defined beside the number boxes' test).
void PrintTo(const QString& s, std::ostream* os);

namespace {

using kv::forms::CodeNameCombo;

// Every party name is entered twice under different codes, so a name alone cannot tell which entry
// is meant. The tests store the second code, since a lookup by name that stops at the first match
// would give the first.
class PartyLists : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Each name twice: the documents are stored with the second entry of it.
    db().execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓'), ('02', '总仓')");
    db().execute(
        "INSERT INTO vendor (cvencode, cvenname) VALUES ('V1', '东方批发'), "
        "('V2', '东方批发')");
    db().execute("INSERT INTO kf (kfbm, kfname) VALUES ('K1', '张三'), ('K2', '张三')");
    db().execute(
        "INSERT INTO xpml (xpbm, xpname, dw, sl, jj, dj) VALUES "
        "('P002', '饼干', '包', 1, 2.2, 3)");
    addUser("clerk", "pw", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    loginAs("clerk");
  }
  static kv::db::Database& db() { return *ls().maindb; }
};

// Each case stores a document straight through the store, opens its window on it, compares the
// lists with the stored codes, then changes and saves it from the toolbar and reads the codes back
// from the header table.
TEST_F(PartyLists, AStoredDocumentShowsAndKeepsTheEntryOfItsStoredCode) {
  struct List {
    const char* name;    // object name of the list
    const char* column;  // the header column of its code
    const char* code;    // stored
  };
  // The kind is held by reference, so it must outlive the table. The lambdas spell out QWidget& as
  // their return type because a deduced one would be a value, and a widget cannot be copied.
  const struct {
    const char* window;
    const documents::DocumentKind& kind;
    std::function<QWidget&()> open;
    std::vector<List> lists;
  } cases[] = {
      {"purchase receipt",
       purchase::purchaseKind(),
       []() -> QWidget& { return kv::test::openDefault<Frmjhd>(); },
       {{"Combo1_0", "gxcode", "V2"}, {"Combo1_1", "whcode", "02"}}},
      {"opening stock",
       stockdocs::openingStockKind(),
       []() -> QWidget& { return kv::test::openDefault<Frmjhd1>(); },
       {{"Combo1_0", "whcode", "02"}}},
      {"stocktaking",
       stockdocs::stocktakingKind(),
       []() -> QWidget& { return kv::test::openDefault<Frmjhd2>(); },
       {{"Combo1_0", "whcode", "02"}}},
      {"transfer",
       stockdocs::transferKind(),
       []() -> QWidget& { return kv::test::openDefault<Frmjhd3>(); },
       {{"Combo1_0", "whcode1", "02"}, {"Combo1_1", "whcode", "02"}}},
      {"grid slip",
       sales::gridSlipKind(),
       []() -> QWidget& { return kv::test::openDefault<Frmxsd>(); },
       {{"Combo1_0", "kfbm", "K2"}, {"Combo1_1", "whcode", "02"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    const std::vector<documents::DocumentLine> lines = {
        kv::test::documentLine("P002", "饼干", "包", 2, 3)};
    // One header serves all kinds: it names every party, and the lists of a case say which columns
    // are checked for its kind.
    const documents::DocumentHeader h = kv::test::documentHeader(ls().workdate)
                                            .supplier("V2", "东方批发")
                                            .customer("K2", "张三")
                                            .warehouse("02", "总仓")
                                            .issuingWarehouse("02", "总仓")
                                            .totalOf(lines);
    const documents::DocumentStore::Result saved =
        documents::DocumentStore(db(), c.kind).saveNew(h, lines);
    // An ASSERT leaves the whole test, so the remaining cases do not run after a failed store.
    ASSERT_TRUE(saved.ok()) << saved.detail.toStdString();

    // Opened only after the save, so that the new document is there to be shown.
    QWidget& w = c.open();
    for (const List& list : c.lists) {
      auto* box = w.findChild<CodeNameCombo*>(list.name);
      ASSERT_TRUE(box) << list.name;
      // Both entries have the same text, so this proves only that the name is shown; the chosen
      // code below tells them apart. For the warehouse, 总仓 fits 01 and 02, and only 02 passes.
      EXPECT_EQ(box->currentText(), box->itemText(1)) << list.name;
      EXPECT_EQ(box->chosenCode(), list.code) << list.name;
    }
    // A change saved without touching the lists keeps the stored codes.
    kv::test::clickToolbarButton(w, documents::kCmdChange);
    // Saving with the lists untouched is the risky step: a code worked out again from the shown
    // name could come back as V1 where V2 was stored.
    kv::test::clickToolbarButton(w, documents::kCmdSave);
    EXPECT_TRUE(prompter->texts().isEmpty()) << prompter->texts().join(u' ').toStdString();
    for (const List& list : c.lists) {
      // Column and table names cannot be bound as parameters, so they are put into the text, while
      // the number is bound. Looking under the number of the first save also requires that the
      // change kept it: a document stored under a new number would not be the row read here.
      EXPECT_EQ(db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                .arg(QString::fromLatin1(list.column), c.kind.headerTable,
                                     c.kind.numberColumn),
                            {saved.number})
                    .toString(),
                list.code)
          << list.column;
    }
    // Closed, with its events handled, before the next case opens its own window.
    w.close();
    QApplication::processEvents();
  }
}

}  // namespace
