// The printed stock documents: the opening stock from its window with its own column captions
// and filler rows, the transfer's head with both warehouses and the handler, and a document too
// long for one page continuing under its head repeated.
#include "app/stockdocs/stockprint.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/documents/documenttoolbar.h"
#include "app/printing/frmprn.h"
#include "app/printing/printdocument.h"
#include "app/stockdocs/frmjhd1.h"
#include "platform/forms/windowregistry.h"
#include "platform/printing/recordingprinterservice.h"
#include "tests/app/documents/documentwindowdriver.h"
#include "tests/support/journal.h"

namespace {

using kv::print::RecordingPrinterService;
using kv::print::ScopedPrinterService;

class StockPrintTest : public kv::test::DocumentWindowTest {
 protected:
  StockPrintTest() : DocumentWindowTest(kv::test::stockGround()) {}
  // The texts printed, in order, each as "x,y text" or alone.
  QStringList texts() { return kv::test::printedTextList(printers->journal, true); }
  QStringList textsOnly() { return kv::test::printedTextList(printers->journal); }
  // Table rows: each row's first cell draws its left side at x = 200.
  int tableRows() { return kv::test::linesDownAt(printers->journal, 200); }
  static stockdocs::StockPrintData transfer(int lines) {
    stockdocs::StockPrintData d;
    d.company = "测试商店";
    d.title = "商品调拔单";
    d.dateText = "2024-03-15";
    d.number = "TBD0000007";
    d.warehouse = "总仓 ";
    d.issuing = " 门店 ";
    d.handler = " 张三 ";
    for (int i = 1; i <= lines; ++i)
      d.rows.push_back({"", QString("C%1").arg(i), "货", "个", "1", "2", "2", "1", "0", "0"});
    d.totalText = QString::number(2 * lines);
    return d;
  }

  ScopedPrinterService<RecordingPrinterService> printers;
};

TEST_F(StockPrintTest, TheOpeningStockPrintsFromItsWindow) {
  Frmjhd1& w = kv::test::openDefault<Frmjhd1>();
  click(w, documents::kCmdAdd);
  combo1(w, 0)->setEditText("总仓");
  toLine(w, 1);
  typeCell(w, "P001");
  typeCell(w, "2");
  click(w, documents::kCmdSave);
  click(w, documents::kCmdPrint);

  ASSERT_EQ(printers->jobNames, QStringList({"商品初始化 CSD0000001"}));
  // "期初数量" is cut to the 1000 twips of its column.
  const QStringList t = textsOnly();
  const QStringList expectedStart = {"测试商店",
                                     "商品初始化",
                                     " 2024年 3月 15日 ",
                                     "入货仓库：总仓",
                                     "NO：CSD0000001",
                                     "商品编码",
                                     "商品名称",
                                     "单位",
                                     "期初数",
                                     "期初单价",
                                     "期初金额",
                                     "P001",
                                     "可乐",
                                     "箱",
                                     "2.00",
                                     "30.00",
                                     "60.00"};
  ASSERT_GE(t.size(), expectedStart.size() + 1);
  EXPECT_EQ(t.mid(1, expectedStart.size()).join(u'|').toStdString(),
            expectedStart.join(u'|').toStdString());
  EXPECT_EQ(t.mid(t.size() - 4),
            QStringList({"合计(大写) ", "陆拾零元零角零分    小写：￥60元",
                         "  制单：               收货人：              收货单位签收：",
                         "[Tamsworth软件]"}));
  // Heading, the line and 11 empty rows up to 12, total and signature rows.
  EXPECT_EQ(tableRows(), 1 + 12 + 2);
  EXPECT_FALSE(printers->journal.contains("newpage"));
}

// 预览 leaves the preview open beside the window, whose first activation afterwards keeps the
// screen as it is and the next one shows the stored document again.
TEST_F(StockPrintTest, APreviewStaysOpenAndTheNextActivationKeepsTheScreen) {
  Frmjhd1& w = kv::test::openDefault<Frmjhd1>();
  click(w, documents::kCmdAdd);
  combo1(w, 0)->setEditText("总仓");
  toLine(w, 1);
  typeCell(w, "P001");
  click(w, documents::kCmdSave);
  click(w, documents::kCmdPreview);
  EXPECT_TRUE(printers->jobNames.isEmpty());
  ASSERT_TRUE(kv::forms::isLoaded<Frmprn>());
  EXPECT_TRUE(kv::forms::defaultInstance<Frmprn>().isVisible());
  EXPECT_EQ(w.toPreview, 1);

  lines(w)->setTextMatrix(1, 2, "改过");
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&w, &activate);
  EXPECT_EQ(lines(w)->textMatrix(1, 2), "改过");
  EXPECT_EQ(w.toPreview, 0);
  QApplication::sendEvent(&w, &activate);
  EXPECT_EQ(lines(w)->textMatrix(1, 2), "可乐");
}

TEST_F(StockPrintTest, TheTransferNamesBothWarehousesAndTheHandler) {
  const stockdocs::StockPrintData d = transfer(3);
  ASSERT_TRUE(printDocument(false, [&](PrnCls& prn) { stockdocs::drawStockDocument(prn, d); }));
  const QStringList t = textsOnly();
  ASSERT_TRUE(t.contains("出货仓库：门店                                    收货仓库：总仓 "));
  const int handler = static_cast<int>(t.indexOf("经手人：张三"));
  ASSERT_GT(handler, 0);
  EXPECT_EQ(t.value(handler + 1), "NO：TBD0000007");
  EXPECT_EQ(t.value(handler + 5), "数量");
  EXPECT_TRUE(texts().filter(QRegularExpression("^8500,\\S+ NO：")).size() == 1);
  EXPECT_EQ(tableRows(), 1 + 12 + 2);
}

TEST_F(StockPrintTest, LinesBeyondThePageContinueUnderTheHeadRepeated) {
  const stockdocs::StockPrintData d = transfer(80);
  ASSERT_TRUE(printDocument(false, [&](PrnCls& prn) { stockdocs::drawStockDocument(prn, d); }));
  const QStringList t = textsOnly();
  const int pages = static_cast<int>(printers->journal.count("newpage")) + 1;
  ASSERT_GE(pages, 2);
  EXPECT_EQ(t.count("商品编码"), pages);
  EXPECT_EQ(t.count("经手人：张三"), pages);
  EXPECT_EQ(t.count("[Tamsworth软件]"), 1);
  QStringList codes;
  for (const QString& s : t)
    if (s.startsWith('C')) codes << s;
  ASSERT_EQ(codes.size(), 80);
  EXPECT_EQ(codes.last(), "C80");
  // No filler rows after more than 12 lines: 80 lines, a heading per page, two closing rows.
  EXPECT_EQ(tableRows(), 80 + pages + 2);
}

}  // namespace
