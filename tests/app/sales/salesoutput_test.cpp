// The quotation and the statement on paper and in a workbook.
#include <gtest/gtest.h>

#include "app/documents/rowpager.h"
#include "app/sales/quotationoutput.h"
#include "app/sales/statementoutput.h"
#include "platform/printing/recordingprinterservice.h"
#include "platform/workbook/workbook.h"
#include "tests/support/journal.h"
#include "tests/support/shelltest.h"

namespace {

using kv::print::RecordingPrinterService;
using kv::print::ScopedPrinterService;

// Only the first cell is filled, from r1 upwards; the others stay null. The name in the first cell
// tells which row landed where, and n = 0 gives no rows. The cell count must be at least 1,
// because row[0] is set without a check.
std::vector<QStringList> numberedRows(int n, int cells) {
  std::vector<QStringList> rows;
  for (int i = 1; i <= n; ++i) {
    QStringList row(cells);
    row[0] = QStringLiteral("r%1").arg(i);
    rows.push_back(row);
  }
  return rows;
}

TEST(RowPager, PagesHoldThirtyFourRowsAndTheLastIsPadded) {
  struct Case {
    int rows, pages;
    QString lastPageFirst;
    int lastPageFilled;
  };
  // The cases sit on the page borders: 34 rows still fit on one page, 35 open a second with r35 on
  // top, and 69 = 34 + 34 + 1 need three. No rows at all still give one page of 34 empty rows.
  for (const Case& c : {Case{0, 1, "", 0}, Case{6, 1, "r1", 6}, Case{34, 1, "r1", 34},
                        Case{35, 2, "r35", 1}, Case{69, 3, "r69", 1}}) {
    const documents::RowPager pager(numberedRows(c.rows, 6));
    ASSERT_EQ(pager.pageCount(), c.pages) << c.rows;
    const auto last = pager.page(c.pages);
    ASSERT_EQ(last.size(), 34u) << c.rows;
    EXPECT_EQ(last[0].value(0), c.lastPageFirst) << c.rows;
    int filled = 0;
    // A row counts as filled by its first cell, which numberedRows sets on each real row and
    // padding leaves empty.
    for (const QStringList& row : last) filled += row.value(0).isEmpty() ? 0 : 1;
    EXPECT_EQ(filled, c.lastPageFilled) << c.rows;
    // Without any row there is no cell count that padding could copy, so it is checked only when
    // there are rows.
    if (c.rows) {
      EXPECT_EQ(last.back().size(), 6) << c.rows;  // padding has the row's cells
    }
  }
}

class SalesOutputTest : public kv::test::ShellTest {
 protected:
  // The first row of the grid is the column heading, so a sheet of n lines has n + 1 grid rows.
  // The total amount is a fixed text unrelated to the 2.00 of each line, which shows that the
  // output prints the total it is handed and does not add up the lines.
  static sales::QuotationSheet quotation(int lines) {
    sales::QuotationSheet q;
    q.company = "测试商店";
    q.date = "2024-03-05";
    q.customer = "张三";
    q.grid = {{"商品名称", "单位", "数量", "单价", "金额", "备注"}};
    for (int i = 1; i <= lines; ++i)
      q.grid.push_back({QStringLiteral("商品%1").arg(i), "个", "1", "2.00", "2.00", "ok "});
    q.widths = {3800, 600, 600, 1200, 1400, 1600};
    q.totalQuantity = QString::number(lines);
    q.totalAmount = "987.65";
    q.footer = "谢谢惠顾";
    return q;
  }
  QStringList texts() {
    QStringList out;
    for (const auto& t : kv::test::printedTexts(printers->journal)) out << t.text;
    return out;
  }
  // Takes the print calls of a test and keeps them as a journal and a list of job names. Both grow
  // from one print to the next.
  ScopedPrinterService<RecordingPrinterService> printers;
};

TEST_F(SalesOutputTest, QuotationPrintsEachPageAsADocumentWithTheTotals) {
  struct Case {
    int lines, pages;
  };
  for (const Case& c : {Case{6, 1}, Case{34, 1}, Case{35, 2}, Case{69, 3}}) {
    // Without clearing, the pages of the earlier cases would be counted again.
    printers->journal.clear();
    printers->jobNames.clear();
    ASSERT_TRUE(sales::printQuotation(quotation(c.lines)));
    EXPECT_EQ(printers->jobNames.size(), c.pages) << c.lines;
    EXPECT_EQ(kv::test::journalLines(printers->journal, "enddoc").size(), c.pages);
    // Every page: the heading, 34 rows and the totals, boxed from x 400.
    EXPECT_EQ(kv::test::linesDownAt(printers->journal, 400), c.pages * 36) << c.lines;
    const QStringList t = texts();
    EXPECT_EQ(t.count("987.65"), c.pages) << c.lines;
    // Page number and page count are both the number of pages here, so this looks for the footer
    // of the last page. The next check finds the last product, so no line is lost at a page break.
    EXPECT_TRUE(t.contains(QStringLiteral("第%1页  共%1页").arg(c.pages))) << c.lines;
    EXPECT_TRUE(t.contains(QStringLiteral("商品%1").arg(c.lines))) << c.lines;
  }
  // The journal now holds the last case alone, the quotation of 69 lines.
  const QStringList t = texts();
  EXPECT_TRUE(t.contains("日期：2024年3月5日"));
  EXPECT_TRUE(t.contains("客户：张三"));
  EXPECT_TRUE(t.contains("ok "));  // a remark keeps its trailing blank
  EXPECT_TRUE(t.contains("谢谢惠顾"));
}

TEST_F(SalesOutputTest, QuotationWorkbookCellMapAndWidths) {
  kv::wb::RecordingWorkbook book;
  sales::writeQuotationWorkbook(book, quotation(1));
  EXPECT_EQ(book.cell(1, 3), "测试商店");
  EXPECT_EQ(book.cell(2, 3), "商品报价单");
  EXPECT_EQ(book.cell(3, 1), "客户：张三");
  EXPECT_EQ(book.cell(4, 1), "商品名称");
  EXPECT_EQ(book.cell(4, 6), "备注");
  EXPECT_EQ(book.cell(5, 1), "商品1");
  EXPECT_EQ(book.cell(5, 4), "2.00");
  EXPECT_EQ(book.cell(6, 1), "合计");
  EXPECT_EQ(book.cell(6, 3), "1");
  EXPECT_EQ(book.cell(6, 5), "987.65");
  // The count shows that nothing else was written: three cells above the grid, a heading row and a
  // product row of six cells each, and three cells in the total row. That row has its quantity and
  // amount in columns 3 and 5, under the matching headings.
  EXPECT_EQ(book.cells.size(), 3u + 12u + 3u);
  ASSERT_EQ(book.widths.size(), 6u);
  // Column widths are keyed from 1, and the sheet's widths are scaled down: 3800 / 56.6928 / 3.5
  // is about 19.15.
  EXPECT_NEAR(book.widths.at(1), 3800 / 56.6928 / 3.5, 1e-9);
  EXPECT_NEAR(book.widths.at(6), 1600 / 56.6928 / 3.5, 1e-9);
}

class StatementOutputTest : public SalesOutputTest {
 protected:
  // The total row is one of the rows asked for: it overwrites the last numbered one, so
  // statement(3) has r1, r2 and the total. With 0 rows it would overwrite the column heading.
  static sales::StatementSheet statement(int rows) {
    sales::StatementSheet s;
    s.company = "测试商店";
    s.title = "单位销售对帐单";
    s.heading = "客户：张三  日期： 至 ";
    s.grid = {{"日期", "单号", "商品名称", "数量", "单价", "金额", "备注"}};
    for (const QStringList& row : numberedRows(rows, 7)) s.grid.push_back(row);
    s.grid.back() = QStringList{"合计", "", "", "", "", "24.07", ""};
    s.widths = {1400, 1200, 3400, 800, 1200, 1400, 960};
    return s;
  }
};

TEST_F(StatementOutputTest, PrintPagesThirtyFourRowsEachDocumentsOfTheirOwn) {
  for (const auto& [rows, pages] : {std::pair{10, 1}, {34, 1}, {35, 2}}) {
    printers->journal.clear();
    printers->jobNames.clear();
    ASSERT_TRUE(sales::printStatement(statement(rows)));
    EXPECT_EQ(printers->jobNames.size(), pages) << rows;
    // A page has 35 boxed rows, the heading and 34 of the grid. That is one fewer than on a
    // quotation, because the statement's total is an ordinary grid row; it is therefore printed
    // once and not on each page.
    EXPECT_EQ(kv::test::linesDownAt(printers->journal, 400), pages * 35) << rows;
    EXPECT_TRUE(texts().contains(QStringLiteral("第%1页  共%1页").arg(pages))) << rows;
    EXPECT_EQ(texts().count("24.07"), 1) << rows;
  }
}

TEST_F(StatementOutputTest, WorkbookHoldsTitleHeaderLineAndTheGridFromRowThree) {
  kv::wb::RecordingWorkbook book;
  std::vector<int> progress;
  sales::writeStatementWorkbook(book, statement(3), [&](int p) { progress.push_back(p); });
  // The grid has four rows counting its heading, and progress is the row's index times 100 / 3
  // with the fraction cut off: 0, 33, 66, 100.
  EXPECT_EQ(progress, std::vector<int>({0, 33, 66, 100}));  // after each grid row
  EXPECT_EQ(book.cell(1, 3), "单位销售对帐单");
  EXPECT_EQ(book.cell(2, 1), "客户：张三  日期： 至 ");
  EXPECT_EQ(book.cell(3, 1), "日期");
  EXPECT_EQ(book.cell(3, 7), "备注");
  EXPECT_EQ(book.cell(4, 1), "r1");
  EXPECT_EQ(book.cell(6, 1), "合计");  // the total row is the last
  EXPECT_EQ(book.cell(6, 6), "24.07");
  EXPECT_EQ(book.cell(7, 1), "");
  EXPECT_EQ(book.widths.size(), 7u);
}

}  // namespace
