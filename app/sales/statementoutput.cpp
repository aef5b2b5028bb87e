/*
 * Puts a finished statement grid on pages and into a workbook. For paper, printStatement strips
 * the heading row with statementBody, lets a RowPager cut the rest into pages and has
 * drawStatementPage draw each one in the print layout; the preview layout goes through the same
 * drawing code. The workbook takes the grid whole, heading row included.
 */
#include "app/sales/statementoutput.h"

#include "app/documents/rowpager.h"
#include "app/printing/prncls.h"
#include "app/sales/gridsnapshot.h"
#include "platform/text/vb.h"
#include "platform/workbook/workbook.h"

namespace sales {

namespace {

constexpr double kLeft = 400;
constexpr double kWidth = 12000;

struct Column {
  const char* caption;
  double printWidth, previewWidth;
  const char* align;
};
// In the order of a grid row's cells, since drawing pairs them by index. The widths add up to
// 11000 in print and 10800 in the preview, where the slip number column is 200 narrower; both stay
// within kWidth.
constexpr Column kColumns[] = {{"日期", 1400, 1400, "C"},     {"销售单号", 1400, 1200, "C"},
                               {"商品名称", 3600, 3600, "L"}, {"数量", 800, 800, "C"},
                               {"单价", 1000, 1000, "R"},     {"金额", 1400, 1400, "R"},
                               {"备注", 1400, 1400, "R"}};

}  // namespace

// A grid with nothing below its heading gives no rows; the check also keeps begin() + 1 from
// running past the end of an empty grid.
std::vector<QStringList> statementBody(const StatementSheet& s) {
  if (s.grid.size() <= 1) return {};
  return {s.grid.begin() + 1, s.grid.end()};
}

void drawStatementPage(PrnCls& prn, const StatementSheet& s, const std::vector<QStringList>& rows,
                       int page, int pages, StatementLayout layout) {
  const bool print = layout == StatementLayout::Print;
  const auto width = [&](const Column& c) { return print ? c.printWidth : c.previewWidth; };
  const QString boxed = QStringLiteral("1111");
  prn.setFontName(QStringLiteral("宋体"));
  prn.setCurrentY(print ? 100 : 300);
  prn.setFontBold(true);
  prn.setFontSize(18);
  prn.BoxOut(s.company, kWidth, QStringLiteral("C"), 30, QStringLiteral("0000"));
  prn.NewLineBG(60);
  prn.BoxOut(QStringLiteral("客户对帐单"), kWidth, QStringLiteral("C"), 30, QStringLiteral("0000"));
  prn.NewLineBG(60);
  prn.setFontSize(12);
  prn.setCurrentX(kLeft);
  prn.PrintPrint(s.heading);
  // The text leaves the cursor on its line: both layouts go down a line before the heads.
  prn.NewLine();
  prn.setCurrentX(kLeft);
  for (const Column& c : kColumns)
    prn.BoxOut(QString::fromUtf8(c.caption), width(c), QStringLiteral("C"), 120, boxed);
  prn.NewLineBG(120);
  prn.setCurrentX(kLeft);
  for (const QStringList& row : rows) {
    for (int i = 0; i < 7; ++i) {
      const Column& c = kColumns[i];
      // A row with fewer than seven cells still gets all seven boxes, the missing ones blank, so
      // the table keeps its frame.
      prn.BoxOut(kv::text::Trim(i < row.size() ? row[i] : QString()), width(c),
                 QString::fromLatin1(c.align), 120, boxed);
    }
    prn.NewLineBG(120);
    prn.setCurrentX(kLeft);
  }
  prn.NewLineBG(120);
  prn.BoxOut(QStringLiteral("第%1页  共%2页").arg(page).arg(pages), kWidth, QStringLiteral("C"),
             120, QStringLiteral("0000"));
  prn.NewLineBG(120);
  prn.setCurrentX(kLeft);
  prn.setFontSize(9);
  prn.PrintPrint(QStringLiteral("[Tamsworth软件]"));
}

bool printStatement(const StatementSheet& s) {
  // The drawing function below holds pager and the sheet by reference, so it must not be kept
  // beyond this call.
  const documents::RowPager pager(statementBody(s));
  return documents::printPages(
      pager,
      [&](PrnCls& prn, int page) {
        drawStatementPage(prn, s, pager.page(page), page, pager.pageCount(),
                          StatementLayout::Print);
      },
      QStringLiteral("客户对帐单"));
}

void writeStatementWorkbook(kv::wb::Workbook& book, const StatementSheet& s,
                            const std::function<void(int)>& progress) {
  book.setCell(1, 3, s.title);
  book.setCell(2, 1, s.heading);
  for (int c = 0; c < s.widths.size(); ++c) book.setColumnWidth(c + 1, s.widths[c]);
  const int rowCount = int(s.grid.size());
  // The grid counts from 0 and the sheet from 1: the heading row, r = 0, lands in sheet row 3 and
  // the first statement row in row 4.
  for (int r = 0; r < rowCount; ++r) {
    for (int c = 0; c < s.grid[size_t(r)].size(); ++c)
      book.setCell(r + 3, c + 1, s.grid[size_t(r)][c]);
    if (progress) progress(rowProgress(r, rowCount));
  }
}

}  // namespace sales
