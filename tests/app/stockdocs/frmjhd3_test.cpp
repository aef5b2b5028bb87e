// The transfer window: the transfers of the working date, the two warehouse refusals in their
// order, a transfer moving stock between the warehouses, and the transfer query handing over a
// transfer of another day.
#include "app/stockdocs/frmjhd3.h"

#include <gtest/gtest.h>

#include <QDialog>

#include "app/documents/documenttoolbar.h"
#include "app/stockdocs/frmjhd3lq.h"
#include "app/stockdocs/stockkinds.h"
#include "platform/forms/datacontrol.h"
#include "tests/app/documents/documentbuilder.h"
#include "tests/app/documents/documentwindowdriver.h"
#include "tests/support/modal.h"

namespace {

using namespace documents;

// The stock documents' ground with two transfers from 总仓 to 门店 handled by 张三: TBD0000001
// of the working date, TBD0000002 of an earlier day.
kv::test::DocumentGround transfersGround() {
  kv::test::DocumentGround g = kv::test::stockGround();
  g.kind = &stockdocs::transferKind();
  // Numbers follow the order of this list and not the dates, so the transfer of the 15th gets 1
  // and that of the 10th gets 2.
  for (const QDate& d : {QDate(2024, 3, 15), QDate(2024, 3, 10)}) {
    // No lines are given, so these transfers move no stock and the quantities checked later come
    // from the test's own transfer.
    g.documents.push_back({kv::test::documentHeader(d)
                               .handler("张三")
                               .issuingWarehouse("01", "总仓")
                               .warehouse("02", "门店"),
                           {}});
  }
  return g;
}

class Frmjhd3Test : public kv::test::DocumentWindowTest {
 protected:
  Frmjhd3Test() : DocumentWindowTest(transfersGround()) {}
};

TEST_F(Frmjhd3Test, MovesStockBetweenTheWarehousesAfterTheRefusalsInOrder) {
  Frmjhd3& w = kv::test::openDefault<Frmjhd3>();
  EXPECT_EQ(w.windowTitle(), "商品调拔单");
  EXPECT_EQ(w.Data1()->recordset().recordCount(), 1);
  EXPECT_EQ(text1(w, 0)->text(), "TBD0000001");
  EXPECT_EQ(text1(w, 2)->text(), "张三");
  EXPECT_EQ(combo1(w, 0)->currentText(), "总仓");
  EXPECT_EQ(combo1(w, 1)->currentText(), "门店");
  EXPECT_EQ(w.issuingWarehouseCodes(), QStringList({"01", "02"}));

  click(w, kCmdAdd);
  // The number follows TBD0000002 although the window does not show that transfer, as numbering
  // goes by the kind's counter and not by the records on screen.
  EXPECT_EQ(text1(w, 0)->text(), "TBD0000003");
  EXPECT_EQ(combo1(w, 0)->currentText(), "");
  EXPECT_EQ(combo1(w, 1)->currentText(), "");
  toLine(w, 1);
  typeCell(w, "P001");
  typeCell(w, "2");

  // Both warehouses are empty here, yet only the first refusal appears: the check stops at the
  // issuing one and puts the focus there.
  click(w, kCmdSave);
  EXPECT_EQ(prompter->texts(), QStringList({"出货仓必须录入！"}));
  EXPECT_EQ(QApplication::focusWidget(), combo1(w, 0));
  combo1(w, 0)->setEditText("门店");
  click(w, kCmdSave);
  EXPECT_EQ(prompter->lastBox().text, "收货仓库必须录入！");
  EXPECT_EQ(QApplication::focusWidget(), combo1(w, 1));
  EXPECT_TRUE(w.isAdding());
  // A refused save uses up no number: the window already shows 3 while the counter is still 2.
  EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = '商品调拔单'"), 2);

  combo1(w, 1)->setEditText("总仓");
  click(w, kCmdSave);
  ASSERT_FALSE(w.isAdding());
  EXPECT_EQ(text1(w, 0)->text(), "TBD0000003");
  // Two boxes of 12 make 24 pieces, added to the receiving 总仓 (01) and taken from the issuing 门店
  // (02), which may go below zero.
  EXPECT_EQ(stock("P001", "01"), 24);
  EXPECT_EQ(stock("P001", "02"), -24);
  // A transfer only shifts stock, so the sum over the warehouses stays 0.
  EXPECT_EQ(num("SELECT coalesce(sum(sl), 0) FROM xpzk WHERE cinvcode = 'P001'"), 0);
}

TEST_F(Frmjhd3Test, TheQueryHandsOverATransferOfAnotherDay) {
  Frmjhd3& w = kv::test::openDefault<Frmjhd3>();
  kv::test::whileModal([&] { click(w, kCmdQuery); },
                       [](QDialog& d) {
                         auto& q = static_cast<Frmjhd3lq&>(d);
                         d.findChild<QLineEdit*>("Text3")->setText(" 2 ");
                         ASSERT_TRUE(q.runQuery());
                         q.pick();
                       });
  // Lets events still pending after the query closed be handled before the window is read.
  QApplication::processEvents();
  EXPECT_EQ(text1(w, 0)->text(), "TBD0000002");
  EXPECT_EQ(text1(w, 1)->text(), "2024-03-10");
  // Still one record: the transfer picked is shown in place of the working date's and not added to
  // it.
  EXPECT_EQ(w.Data1()->recordset().recordCount(), 1);
}

}  // namespace
