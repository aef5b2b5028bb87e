// The stock query window and the ledger it opens: the boxes become the kept conditions, 按件查询
// runs them again for the warehouse chosen now, a double click opens the ledger of the row's
// product, and the ledger hands purchase receipts and sales slips to their viewers.
#include "app/reports/frmkclq.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/countervariants/fpos2.h"
#include "app/purchase/frmjhd.h"
#include "app/reports/frmkcmx.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/gridbase.h"
#include "platform/forms/windowregistry.h"
#include "platform/printing/printerservice.h"
#include "platform/printing/recordingprinterservice.h"
#include "tests/app/reports/gridrows.h"
#include "tests/app/reports/stockfixture.h"
#include "tests/support/journal.h"
#include "tests/support/modal.h"
#include "tests/support/windows.h"

namespace {

class FrmkclqTest : public reports::test::StockShopTest {
 protected:
  void TearDown() override {
    kv::forms::closeAll();
    StockShopTest::TearDown();
  }
  static kv::forms::GridBase* grid(QWidget& w) { return reports::test::resultGrid(w); }
  static QStringList shown(QWidget& w) { return reports::test::gridRows(w); }
  static QComboBox* combo(QWidget& w, int i) {
    return w.findChild<QComboBox*>(QString("Combo%1").arg(i));
  }
  static QLineEdit* text(QWidget& w, int i) {
    return w.findChild<QLineEdit*>(QString("Text%1").arg(i));
  }
  static QLabel* label(QWidget& w, const char* name) { return w.findChild<QLabel*>(name); }
  static QWidget* panel(QWidget& w) { return w.findChild<QWidget*>("Picture2"); }
  static void clickPackages(QWidget& w) {
    QTest::mouseClick(w.findChild<QCheckBox*>("Check1"), Qt::LeftButton);
  }
};

const QString kCaptions = "分类|商品编码|商品名称|单位|单价|库存量|库存额";

TEST_F(FrmkclqTest, TheBoxesBecomeTheKeptConditionsAndPackagesRunThemAgain) {
  Frmkclq w;
  EXPECT_EQ(shown(w), QStringList({kCaptions}));
  EXPECT_TRUE(panel(w)->isVisibleTo(&w));
  EXPECT_EQ(combo(w, 1)->currentText(), "总库");
  EXPECT_EQ(combo(w, 1)->count(), 3);
  EXPECT_EQ(combo(w, 2)->currentText(), "");

  combo(w, 2)->setEditText("饮料");
  text(w, 3)->setText(" 百事 ");
  ASSERT_TRUE(w.runQuery());
  EXPECT_EQ(shown(w), QStringList({kCaptions, "碳酸|C01|可乐|瓶|2.50|30.00|75"}));
  EXPECT_FALSE(panel(w)->isVisibleTo(&w));
  EXPECT_EQ(label(w, "Label6")->text(), "仓库：  总库          分类：  饮料");

  // The boxes change, the warehouse too: 按件查询 runs the kept conditions for 门店.
  combo(w, 2)->setEditText("");
  text(w, 3)->clear();
  combo(w, 1)->setCurrentIndex(2);
  clickPackages(w);
  EXPECT_EQ(shown(w), QStringList({kCaptions, "碳酸|C01|可乐|箱|30.00|2.00|60"}));
  EXPECT_EQ(label(w, "Label6")->text(), "仓库：  总库          分类：  饮料");  // kept in packages
  clickPackages(w);
  EXPECT_EQ(shown(w), QStringList({kCaptions, "碳酸|C01|可乐|瓶|2.50|24.00|60"}));
  EXPECT_EQ(label(w, "Label6")->text(), "仓库：  门店          分类：  ");
  EXPECT_FALSE(panel(w)->isVisibleTo(&w));
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(FrmkclqTest, ACategoryThatIsNoneOfTheListRunsNothing) {
  Frmkclq w;
  combo(w, 2)->setEditText("烟酒");
  EXPECT_FALSE(w.runQuery());
  EXPECT_EQ(prompter->texts(), QStringList({"请从列表中选择分类！"}));
  EXPECT_EQ(shown(w), QStringList({kCaptions}));
  EXPECT_TRUE(panel(w)->isVisibleTo(&w));
}

TEST_F(FrmkclqTest, TheCurrentRowStaysWhenTheNewListIsLongEnough) {
  Frmkclq w;
  ASSERT_TRUE(w.runQuery());
  ASSERT_EQ(grid(w)->rows(), 6);
  grid(w)->setRow(4);
  clickPackages(w);
  EXPECT_EQ(grid(w)->row(), 4);
  EXPECT_EQ(grid(w)->textMatrix(4, 1), "A1");
}

TEST_F(FrmkclqTest, ADoubleClickOpensTheLedgerForTheWarehouseChosenNow) {
  Frmkclq w;
  ASSERT_TRUE(w.runQuery());
  grid(w)->setRow(3);  // the cola
  combo(w, 1)->setCurrentIndex(2);
  emit grid(w)->dblClick();
  ASSERT_TRUE(kv::forms::isLoaded<Frmkcmx>());
  Frmkcmx& ledger = kv::forms::defaultInstance<Frmkcmx>();
  EXPECT_TRUE(ledger.isVisible());
  EXPECT_EQ(label(ledger, "Label2")->text(), "商品名称：C01     仓库：门店");
  EXPECT_EQ(shown(ledger), QStringList({"日期|摘要|单号|进货数量|单价|销货数量|销货价格|结存数",
                                        "2024-02-01|期初库存|CSD0000001|12.00|2.50|||12.00",
                                        "2024-03-05|内部调拔|TBD0000001|12.00|2.50|||24.00"}));

  // Again for all warehouses: the same window, refilled.
  combo(w, 1)->setCurrentIndex(0);
  grid(w)->setRow(1);  // the bread
  emit grid(w)->dblClick();
  EXPECT_EQ(&kv::forms::defaultInstance<Frmkcmx>(), &ledger);
  EXPECT_EQ(label(ledger, "Label2")->text(), "商品名称：A10     仓库：总库");
  EXPECT_EQ(shown(ledger),
            QStringList({"日期|摘要|仓库|单号|进货数量|单价|销货数量|销货价格|结存数",
                         "2024-03-01|进货|01|JHD0000001|5.00|5.00|||5.00"}));
}

TEST_F(FrmkclqTest, TheLedgerHandsReceiptsAndSlipsToTheirViewers) {
  showStockLedger("C01", std::nullopt, "总库");
  Frmkcmx& ledger = kv::forms::defaultInstance<Frmkcmx>();
  const auto pick = [&](int row) {
    grid(ledger)->setRow(row);
    emit grid(ledger)->dblClick();
  };
  pick(1);  // opening stock: nothing
  EXPECT_FALSE(kv::forms::isLoaded<Frmjhd>());
  EXPECT_FALSE(kv::forms::isLoaded<Fpos2>());

  pick(2);
  ASSERT_TRUE(kv::forms::isLoaded<Frmjhd>());
  Frmjhd& receipt = kv::forms::defaultInstance<Frmjhd>();
  EXPECT_TRUE(receipt.isVisible());
  kv::db::Recordset& rs = receipt.Data1()->recordset();
  EXPECT_EQ(rs.recordCount(), 1);
  EXPECT_EQ(rs.text(rs.fieldIndex("jhdh")), "JHD0000001");

  pick(4);
  ASSERT_TRUE(kv::forms::isLoaded<Fpos2>());
  Fpos2& viewer = kv::forms::defaultInstance<Fpos2>();
  EXPECT_EQ(viewer.slip().header.number, "XSD0000001");
  pick(5);  // the viewer open: it shows the slip handed over now
  EXPECT_EQ(viewer.slip().header.number, "XSD0000002");
  EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join('|').toStdString();
}

// The product picker leaves its code in 商品编号 whatever it holds then (a cancelled pick
// the code of the pick before); the brand picker leaves the brand's name in 品牌.
TEST_F(FrmkclqTest, ThePickersFillTheirBoxes) {
  Frmkclq w;
  const auto pick = [&](const char* button, const char* code, const char* name, bool accept) {
    kv::test::whileModal([&] { w.findChild<QPushButton*>(button)->click(); },
                         [&](QDialog& picker) {
                           ls().selbm = code;
                           ls().selname = name;
                           accept ? picker.accept() : picker.reject();
                         });
  };
  pick("Command3", "A10", "面包", true);
  EXPECT_EQ(text(w, 1)->text(), "A10");
  pick("Command3", "C01", "可乐", false);
  EXPECT_EQ(text(w, 1)->text(), "C01");
  pick("Command4", "LP1", "百事", true);
  EXPECT_EQ(text(w, 3)->text(), "百事");
  ASSERT_TRUE(w.runQuery());
  EXPECT_EQ(shown(w), QStringList({kCaptions, "碳酸|C01|可乐|瓶|2.50|30.00|75"}));
}

// Both windows print their grid under the title and their criteria line, on every page.
TEST_F(FrmkclqTest, PagesCarryTheTitleAndTheCriteria) {
  kv::print::ScopedPrinterService<kv::print::RecordingPrinterService> printers;
  Frmkclq w;
  combo(w, 1)->setCurrentIndex(1);
  ASSERT_TRUE(w.runQuery());
  combo(w, 2)->setEditText("果汁");  // read as the page is printed
  kv::test::clickToolbarButton(w, 1);
  showStockLedger("C01", QString("02"), "门店");
  kv::forms::defaultInstance<Frmkcmx>().findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(printers->jobNames, QStringList({"库存查询", "商品库存明细表"}));
  const QString texts = kv::test::journalLines(printers->journal, "text").join("\n");
  for (const char* line : {"库存查询", "仓库：  总仓          分类：  果汁", "商品库存明细表",
                           "商品名称：C01     仓库：门店"})
    EXPECT_TRUE(texts.contains(line)) << line << "\n" << texts.toStdString();
}

}  // namespace
