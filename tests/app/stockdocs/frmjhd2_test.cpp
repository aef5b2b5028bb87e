// The stocktaking window: every document in number order, a decrease saved with its sign, and
// 查询 opening the purchase receipt query (off while a document is entered).
#include "app/stockdocs/frmjhd2.h"

#include <gtest/gtest.h>

#include <QDialog>

#include "app/documents/documentstore.h"
#include "app/documents/documenttoolbar.h"
#include "app/stockdocs/stockkinds.h"
#include "platform/forms/datacontrol.h"
#include "tests/app/documents/documentbuilder.h"
#include "tests/app/documents/documentwindowdriver.h"
#include "tests/support/modal.h"

namespace {

using namespace documents;

class Frmjhd2Test : public kv::test::DocumentWindowTest {
 protected:
  Frmjhd2Test() : DocumentWindowTest(kv::test::stockGround()) {}
};

TEST_F(Frmjhd2Test, CountsADecreaseIntoTheWarehouseWithItsSign) {
  Frmjhd2& w = kv::test::openDefault<Frmjhd2>();
  EXPECT_EQ(w.windowTitle(), "商品盘点单");
  EXPECT_EQ(states(w), "--+----++++++..+");
  click(w, kCmdAdd);
  EXPECT_EQ(text1(w, 0)->text(), "PDD0000001");
  EXPECT_EQ(states(w), "-----++----++..-");  // no query while entering
  combo1(w, 0)->setEditText("门店");
  toLine(w, 1);
  typeCell(w, "P002");
  typeCell(w, "-3");
  typeCell(w, "2.5");
  EXPECT_EQ(lines(w)->textMatrix(1, 6), "-7.5");
  EXPECT_EQ(totals(w)->textMatrix(0, 6), "-7.5");
  click(w, kCmdSave);
  ASSERT_FALSE(w.isAdding()) << prompter->texts().join(" ").toStdString();
  EXPECT_EQ(stock("P002", "02"), -3);
  EXPECT_EQ(num("SELECT ja1 FROM pddk WHERE jhdh = 'PDD0000001'"), -7.5);
  EXPECT_EQ(num("SELECT jj FROM xpml WHERE xpbm = 'P002'"), 100);  // no price update

  // A new document starts from a total of 0: one saved without lines carries no earlier total.
  click(w, kCmdAdd);
  EXPECT_EQ(totals(w)->textMatrix(0, 6), "0");
  combo1(w, 0)->setEditText("总仓");
  click(w, kCmdSave);
  EXPECT_EQ(num("SELECT ja1 FROM pddk WHERE jhdh = 'PDD0000002'"), 0);
  EXPECT_EQ(num("SELECT count(*) FROM pddk1 WHERE jhdh = 'PDD0000002'"), 0);
}

TEST_F(Frmjhd2Test, BrowsesEveryDocumentAndQueriesPurchaseReceipts) {
  DocumentStore store(db(), stockdocs::stocktakingKind());
  for (const QDate& d : {QDate(2023, 1, 2), QDate(2024, 3, 15)}) {
    ASSERT_TRUE(store.saveNew(kv::test::documentHeader(d).warehouse("01", "总仓"), {}).ok());
  }
  Frmjhd2& w = kv::test::openDefault<Frmjhd2>();
  EXPECT_EQ(w.Data1()->recordset().recordCount(), 2);
  EXPECT_EQ(text1(w, 0)->text(), "PDD0000001");
  EXPECT_EQ(combo1(w, 0)->currentText(), "总仓");
  click(w, kCmdLast);
  EXPECT_EQ(text1(w, 0)->text(), "PDD0000002");

  QString opened;
  kv::test::whileModal([&] { click(w, kCmdQuery); },
                       [&](QDialog& d) {
                         opened = d.objectName();
                         d.reject();
                       });
  EXPECT_EQ(opened, "Frmjhdlq");
  EXPECT_EQ(text1(w, 0)->text(), "PDD0000002");
}

}  // namespace
