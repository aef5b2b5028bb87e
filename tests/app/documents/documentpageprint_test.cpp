// The shared page layout of the printed documents: the table filled up to its minimum rows,
// rows continuing under the heading row (or the whole head) on the next page, and the closing
// block never split from itself.
#include "app/documents/documentpageprint.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/printing/prncls.h"
#include "platform/printing/recordingprinterservice.h"
#include "platform/printing/recordingtarget.h"

namespace {

using documents::DocumentPagePrint;
using kv::print::RecordingPrinterService;
using kv::print::RecordingTarget;
using kv::print::ScopedPrinterService;

const QStringList kClosing = {"合计(大写) ", "壹拾贰元叁角零分    小写：￥12.30元", "签收", "页脚",
                              "[Tamsworth软件]"};

class DocumentPagePrintTest : public ::testing::Test {
 protected:
  // The texts of each page for a document of `rows` rows.
  std::vector<QStringList> draw(int rows, bool repeatHead) {
    RecordingTarget target;
    PrnCls prn;
    prn.PrintStartDoc(target, 1);
    DocumentPagePrint page(prn, 400, 100, {{"编码", 1200, "C"}, {"名称", 4800, "L"}});
    const auto head = [&] {
      page.title("公司", "单据", 10400, 60);
      page.textPair("客户：王", 8500, "NO：1");
    };
    head();
    page.headingRow();
    if (repeatHead) page.repeatHead(head);
    std::vector<QStringList> cells;
    for (int i = 1; i <= rows; ++i) cells.push_back({QString("R%1").arg(i), "货"});
    page.rows(cells, 12);
    page.closing({.amount = "12.30",
                  .amountWidth = 8720,
                  .signatures = "签收",
                  .signaturesWidth = 10330,
                  .footer = "页脚"});
    prn.EndDoc();

    static const QRegularExpression text(QStringLiteral("^text \\S+ .*\"(.*)\"$"));
    std::vector<QStringList> pages(1);
    for (const QString& line : target.journal()) {
      if (line == "newpage") pages.emplace_back();
      const auto m = text.match(line);
      if (m.hasMatch()) pages.back() << m.captured(1);
    }
    return pages;
  }

  ScopedPrinterService<RecordingPrinterService> printers;
};

int rowsOn(const QStringList& page) {
  return static_cast<int>(page.filter(QRegularExpression("^R\\d+$")).size());
}

TEST_F(DocumentPagePrintTest, AShortTableIsFilledUpToItsMinimumRows) {
  const auto pages = draw(3, false);
  ASSERT_EQ(pages.size(), 1u);
  const QStringList& t = pages.front();
  EXPECT_EQ(t.mid(0, 6), QStringList({"公司", "单据", "客户：王", "NO：1", "编码", "名称"}));
  EXPECT_EQ(t.mid(6, 6), QStringList({"R1", "货", "R2", "货", "R3", "货"}));
  // 9 empty rows of two empty cells each, then the closing block.
  EXPECT_EQ(t.mid(12, 18), QStringList(18, QString()));
  EXPECT_EQ(t.mid(30), kClosing);
}

// Over every length up to three pages: each page after the first starts with the heading row
// (or the whole head), every row is printed once in order, and the closing block stands whole
// on the last page, with the heading row above it only when the head repeats.
TEST_F(DocumentPagePrintTest, PagesContinueUnderTheHeadingAndTheClosingBlockStaysTogether) {
  for (bool repeat : {false, true}) {
    bool closingAlone = false;
    for (int n = 0; n <= 110; ++n) {
      SCOPED_TRACE(QString("rows %1, whole head %2").arg(n).arg(repeat).toStdString());
      const auto pages = draw(n, repeat);
      int printed = 0;
      for (std::size_t p = 0; p < pages.size(); ++p) {
        const QStringList& t = pages[p];
        const bool holdsRows = rowsOn(t) > 0;
        const QStringList head = t.mid(0, repeat || p == 0 ? 6 : 2);
        if (p == 0 || repeat) {
          EXPECT_EQ(head, QStringList({"公司", "单据", "客户：王", "NO：1", "编码", "名称"}));
        } else if (holdsRows) {
          EXPECT_EQ(head, QStringList({"编码", "名称"}));
        }
        for (const QString& s : t.filter(QRegularExpression("^R\\d+$")))
          EXPECT_EQ(s, QString("R%1").arg(++printed));
        EXPECT_EQ(t.contains("[Tamsworth软件]"), p + 1 == pages.size());
      }
      EXPECT_EQ(printed, n);
      const QStringList& last = pages.back();
      EXPECT_EQ(last.mid(last.size() - kClosing.size()), kClosing);
      if (pages.size() > 1 && rowsOn(last) == 0 && last.count() < 12) {
        closingAlone = true;
        EXPECT_EQ(last.mid(0, repeat ? 6 : 0) + kClosing, last);
      }
    }
    EXPECT_TRUE(closingAlone) << "some length moves the closing block alone to a new page";
  }
}

}  // namespace
