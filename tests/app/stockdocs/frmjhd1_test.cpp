// The opening-stock window: its empty start, line entry by exact code, the warehouse refusal,
// save, change and delete through the toolbar with the stock following, and 放弃 redrawing.
#include "app/stockdocs/frmjhd1.h"

#include <gtest/gtest.h>

#include "app/documents/documenttoolbar.h"
#include "platform/forms/windowregistry.h"
#include "tests/app/documents/documentwindowdriver.h"

namespace {

using namespace documents;

class Frmjhd1Test : public kv::test::DocumentWindowTest {
 protected:
  Frmjhd1Test() : DocumentWindowTest(kv::test::stockGround()) {}
};

TEST_F(Frmjhd1Test, OpensEmptyAndEntersLinesByTheirExactCode) {
  Frmjhd1& w = kv::test::openDefault<Frmjhd1>();
  EXPECT_EQ(w.windowTitle(), "商品初始化");
  // 帮助 and 查询 are never shown.
  EXPECT_EQ(states(w), "--+----++++.+...");
  EXPECT_EQ(row(lines(w), 0), "商品编号|商品名称|单位|数量|单价|金额|||");
  EXPECT_EQ(w.warehouseCodes(), QStringList({"01", "02"}));
  EXPECT_FALSE(text1(w, 2)->isVisible());

  click(w, kCmdAdd);
  EXPECT_EQ(text1(w, 0)->text(), "CSD0000001");
  EXPECT_EQ(text1(w, 1)->text(), "2024-03-15");
  EXPECT_EQ(text1(w, 3)->text(), "clerk");
  EXPECT_EQ(states(w), "-----++----.+...");
  toLine(w, 1);
  typeCell(w, "P001");
  EXPECT_EQ(row(lines(w), 1), "P001|可乐|箱|1|30|30|12|1|1");
  EXPECT_TRUE(check1(w)->isChecked());
  EXPECT_EQ(lines(w)->col(), 4);
  typeCell(w, "2");
  typeCell(w, "30");
  // Enter in the price returns to the code of the same line.
  EXPECT_EQ(lines(w)->row(), 1);
  EXPECT_EQ(lines(w)->col(), 1);

  toLine(w, 2);
  typeCell(w, "P002");  // the base price unrounded: 100 / 24
  EXPECT_EQ(row(lines(w), 2), "P002|饼干|包|1|4.16666666666667|4.17|1|0|0");
  EXPECT_FALSE(check1(w)->isVisible());
  toLine(w, 3);
  typeCell(w, "P01");  // 3 characters: not looked up, no message
  EXPECT_EQ(row(lines(w), 3), "P01|||||0|||");
  toLine(w, 4);
  typeCell(w, "X999");  // no such code
  EXPECT_EQ(prompter->texts(), QStringList({"商品名称编码错误!"}));
  EXPECT_EQ(row(totals(w), 0), "合计|||3||64.17|||");

  // Without a warehouse nothing is written.
  click(w, kCmdSave);
  EXPECT_EQ(prompter->lastBox().text, "收货仓库必须录入！");
  EXPECT_TRUE(w.isAdding());
  EXPECT_EQ(num("SELECT count(*) FROM csdk"), 0);
}

TEST_F(Frmjhd1Test, SavesChangesAndDeletesWithTheStockFollowing) {
  Frmjhd1& w = kv::test::openDefault<Frmjhd1>();
  click(w, kCmdAdd);
  combo1(w, 0)->setEditText("总仓");
  toLine(w, 1);
  typeCell(w, "P001");
  typeCell(w, "2");
  click(w, kCmdSave);
  EXPECT_FALSE(w.isAdding());
  EXPECT_EQ(states(w), "+++++--++++.+...");
  EXPECT_EQ(text1(w, 0)->text(), "CSD0000001");
  EXPECT_EQ(stock("P001", "01"), 24);
  EXPECT_EQ(num("SELECT jj FROM xpml WHERE xpbm = 'P001'"), 30);

  // A change keeps the number; 放弃 of a change redraws the stored document.
  click(w, kCmdChange);
  EXPECT_EQ(states(w), "-----++----.++..");
  toLine(w, 1);
  lines(w)->setCol(4);
  typeCell(w, "5");
  click(w, kCmdCancel);
  EXPECT_EQ(lines(w)->textMatrix(1, 4), "2");
  click(w, kCmdChange);
  toLine(w, 1);
  lines(w)->setCol(4);
  typeCell(w, "5");
  click(w, kCmdSave);
  EXPECT_EQ(num("SELECT count(*) FROM csdk"), 1);
  EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = '商品初始化'"), 1);
  EXPECT_EQ(stock("P001", "01"), 60);

  // Delete asks first; No keeps it.
  prompter->answers = {kv::forms::AnsNo, kv::forms::AnsYes};
  click(w, kCmdDelete);
  EXPECT_EQ(prompter->lastBox().text, "是否删除此初始单!");
  EXPECT_EQ(num("SELECT count(*) FROM csdk"), 1);
  click(w, kCmdDelete);
  EXPECT_EQ(num("SELECT count(*) FROM csdk"), 0);
  EXPECT_EQ(stock("P001", "01"), 0);
  EXPECT_EQ(text1(w, 0)->text(), "");
  // Nothing shown: 修改 and 删除 do nothing.
  const int boxes = static_cast<int>(prompter->boxes.size());
  click(w, kCmdDelete);
  EXPECT_EQ(static_cast<int>(prompter->boxes.size()), boxes);

  // 放弃 of a new document in an empty list closes the window.
  click(w, kCmdAdd);
  click(w, kCmdCancel);
  EXPECT_FALSE(kv::forms::isLoaded<Frmjhd1>());
}

}  // namespace
