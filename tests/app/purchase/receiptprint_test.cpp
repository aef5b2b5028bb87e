// The printed purchase receipt: its layout on the page, drawn from the window into a recording
// printer, and a receipt too long for one page continuing under its heading repeated.
#include "app/purchase/receiptprint.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/printing/printdocument.h"
#include "app/purchase/frmjhd.h"
#include "platform/printing/recordingprinterservice.h"
#include "tests/app/documents/documentwindowdriver.h"
#include "tests/support/journal.h"

namespace {

using kv::print::RecordingPrinterService;
using kv::print::ScopedPrinterService;

class ReceiptPrintTest : public kv::test::DocumentWindowTest {
 protected:
  ReceiptPrintTest() : DocumentWindowTest(kv::test::purchaseGround()) {}
  // The texts printed, in order, each as "x,y text" or alone.
  QStringList texts() { return kv::test::printedTextList(printers->journal, true); }
  QStringList textsOnly() { return kv::test::printedTextList(printers->journal); }
  // Table rows: each row's first cell draws its left side at x = 200.
  int tableRows() { return kv::test::linesDownAt(printers->journal, 200); }

  ScopedPrinterService<RecordingPrinterService> printers;
};

TEST_F(ReceiptPrintTest, TheWindowPrintsTheReceiptWithItsLayout) {
  Frmjhd& w = open<Frmjhd>();
  startDocument(w, {"东方批发", "总仓"});
  typeCell(w, "P2");
  typeCell(w, "4");
  typeCell(w, "3.075");
  click(w, documents::kCmdSave);
  click(w, documents::kCmdPrint);

  ASSERT_EQ(printers->jobNames, QStringList({"商品进货单 JHD0000001"}));
  const QStringList t = textsOnly();
  const QStringList expectedStart = {"测试商店",
                                     "商品进货单",
                                     " 2024年 3月 15日 ",
                                     "供应商名称：东方批发",
                                     "NO：JHD0000001",
                                     "商品编码",
                                     "商品名称",
                                     "单位",
                                     "数量",
                                     "单价",
                                     "金额",
                                     "P2",
                                     "饼干",
                                     "包",
                                     "4.00",
                                     "3.08",
                                     "12.30"};
  // The printer's job opens with an empty line.
  ASSERT_GE(t.size(), expectedStart.size() + 1);
  EXPECT_EQ(t.first(), "");
  EXPECT_EQ(t.mid(1, expectedStart.size()), expectedStart);
  EXPECT_EQ(t.mid(t.size() - 4),
            QStringList({"合计(大写) ", "壹拾贰元叁角零分    小写：￥12.30元",
                         "  制单：               收货人：              收货单位签收：",
                         "[Tamsworth软件]"}));
  // Heading, the line and 11 empty rows up to 12, total and signature rows.
  EXPECT_EQ(tableRows(), 1 + 12 + 2);
  EXPECT_FALSE(printers->journal.contains("newpage"));
  // The number stands at 8500 on the supplier's line.
  EXPECT_TRUE(texts().filter(QRegularExpression("^8500,\\S+ NO：")).size() == 1);
}

TEST_F(ReceiptPrintTest, LinesBeyondThePageContinueUnderTheHeadingRepeated) {
  purchase::ReceiptPrintData d;
  d.company = "测试商店";
  d.dateText = "2026-03-05";
  d.supplier = " 东方批发 ";
  d.number = "JHD0000009";
  for (int i = 1; i <= 80; ++i)
    d.rows.push_back({"", QString("C%1").arg(i), "货", "个", "1", "2", "2", "1", "0", "0"});
  d.totalText = "160.00";
  ASSERT_TRUE(printDocument(false, [&](PrnCls& prn) { purchase::drawReceipt(prn, d); }));

  const QStringList t = textsOnly();
  const int pages = static_cast<int>(printers->journal.count("newpage")) + 1;
  ASSERT_GE(pages, 2);
  EXPECT_EQ(t.count("商品编码"), pages);
  EXPECT_EQ(t.count("NO：JHD0000009"), pages);
  EXPECT_EQ(t.count(" 2026年 3月 5日 "), pages);
  EXPECT_EQ(t.count("[Tamsworth软件]"), 1);
  // Every line printed once, in order; each page's lines below its heading.
  QStringList codes;
  for (const QString& s : t)
    if (s.startsWith('C')) codes << s;
  ASSERT_EQ(codes.size(), 80);
  EXPECT_EQ(codes.first(), "C1");
  EXPECT_EQ(codes.last(), "C80");
  const int secondHeading = static_cast<int>(t.indexOf("商品编码", t.indexOf("商品编码") + 1));
  const int firstOnPage2 =
      static_cast<int>(t.indexOf(QRegularExpression("^C\\d+$"), secondHeading));
  EXPECT_GT(firstOnPage2, secondHeading);
  EXPECT_GT(t.at(firstOnPage2).mid(1).toInt(), 1);
}

TEST(ReceiptDateLine, YearMonthDayWithoutLeadingZeros) {
  EXPECT_EQ(purchase::receiptDateLine("2026-03-05"), " 2026年 3月 5日 ");
  EXPECT_EQ(purchase::receiptDateLine("2024-12-31"), " 2024年 12月 31日 ");
  EXPECT_EQ(purchase::receiptDateLine(""), " ");
}

}  // namespace
