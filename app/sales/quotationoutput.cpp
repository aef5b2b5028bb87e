/*
 * Lays a quotation out twice from the same QuotationSheet: as printed pages and as workbook cells.
 * For print, the grid loses its heading row, a RowPager splits the rest, and drawQuotationPage
 * draws each page whole, with its own captions and totals. The workbook takes the grid as it is,
 * heading included. On paper the position is carried by the PrnCls object, so the order of the
 * drawing calls is the layout.
 */
#include "app/sales/quotationoutput.h"

#include <QDate>

#include "app/documents/rowpager.h"
#include "app/printing/prncls.h"
#include "app/sales/gridsnapshot.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"
#include "platform/workbook/workbook.h"

namespace sales {

using kv::text::Trim;

namespace {

constexpr double kLeft = 400;
constexpr double kWidth = 11000;

struct Column {
  const char* caption;
  double width;
  const char* align;
  bool trimmed;
};
// The order must match the cells of a grid row and the totals arrays in drawQuotationPage, since
// all are read by the same index. The align applies to the product rows; captions are centred and
// the totals have aligns of their own.
constexpr Column kColumns[] = {{"商品名称", 4200, "L", true}, {"单位", 800, "C", true},
                               {"数量", 800, "R", true},      {"单价", 1200, "R", false},
                               {"金额", 1600, "R", false},    {"备注", 1600, "C", false}};

// Starts the next line at the left margin; without resetting X a row would not be sure to begin
// under the one above.
void nextRow(PrnCls& prn, double gap) {
  prn.NewLineBG(gap);
  prn.setCurrentX(kLeft);
}

QString dateLine(const QString& text) {
  const QDate d = kv::text::readDate(text);
  // Text that cannot be read as a date is printed as it stands. A readable 2024-03-05 becomes
  // 2024年3月5日, without leading zeros.
  if (!d.isValid()) return QStringLiteral("日期：") + text;
  return QStringLiteral("日期：%1年%2月%3日").arg(d.year()).arg(d.month()).arg(d.day());
}

}  // namespace

void drawQuotationPage(PrnCls& prn, const QuotationSheet& q, const std::vector<QStringList>& rows,
                       int page, int pages) {
  prn.setFontName(QStringLiteral("宋体"));
  prn.setCurrentY(100);
  prn.setFontBold(true);
  prn.setFontSize(18);
  prn.setCurrentX(kLeft);
  prn.BoxOut(q.company, kWidth, QStringLiteral("C"), 30, QStringLiteral("0000"));
  nextRow(prn, 60);
  prn.BoxOut(QStringLiteral("客户报价单"), kWidth, QStringLiteral("C"), 30, QStringLiteral("0000"));
  nextRow(prn, 60);
  prn.setFontSize(12);
  prn.BoxOut(dateLine(q.date), kWidth, QStringLiteral("C"), 60, QStringLiteral("0000"));
  nextRow(prn, 60);
  prn.PrintPrint(QStringLiteral("客户：") + q.customer);
  prn.NewLine();
  prn.setCurrentX(kLeft);

  const QString boxed = QStringLiteral("1111");
  for (const Column& c : kColumns)
    prn.BoxOut(QString::fromUtf8(c.caption), c.width, QStringLiteral("C"), 120, boxed);
  nextRow(prn, 120);
  for (const QStringList& row : rows) {
    // Six boxes are drawn whatever the row holds, so short or empty padding rows still show a full
    // ruled line.
    for (int i = 0; i < 6; ++i) {
      const QString text = i < row.size() ? row[i] : QString();
      const Column& c = kColumns[i];
      prn.BoxOut(c.trimmed ? Trim(text) : text, c.width, QString::fromLatin1(c.align), 120, boxed);
    }
    nextRow(prn, 120);
  }
  // Quantity and amount sit at indexes 2 and 4, under 数量 and 金额; the single blanks fill the boxes
  // between them.
  const QString totals[] = {QStringLiteral("合计"), QStringLiteral(" "), Trim(q.totalQuantity),
                            QStringLiteral(" "),    q.totalAmount,       QStringLiteral(" ")};
  const char* totalAligns[] = {"L", "C", "R", "R", "R", "C"};
  for (int i = 0; i < 6; ++i)
    prn.BoxOut(totals[i], kColumns[i].width, QString::fromLatin1(totalAligns[i]), 120, boxed);
  nextRow(prn, 120);
  prn.PrintPrint(q.footer);
  prn.NewLine();
  prn.BoxOut(QStringLiteral("第%1页  共%2页").arg(page).arg(pages), kWidth, QStringLiteral("C"),
             120, QStringLiteral("0000"));
  nextRow(prn, 120);
  prn.setFontSize(9);
  prn.PrintPrint(QStringLiteral("[Tamsworth软件]"));
}

bool printQuotation(const QuotationSheet& q) {
  std::vector<QStringList> lines;
  // Leaves out the heading row, which each page draws itself. The size test keeps begin() + 1 from
  // passing the end of an empty grid.
  if (q.grid.size() > 1) lines.assign(q.grid.begin() + 1, q.grid.end());
  const documents::RowPager pager(std::move(lines));
  return documents::printPages(
      pager,
      [&](PrnCls& prn, int page) {
        drawQuotationPage(prn, q, pager.page(page), page, pager.pageCount());
      },
      QStringLiteral("商品报价单"));
}

void writeQuotationWorkbook(kv::wb::Workbook& book, const QuotationSheet& q,
                            const std::function<void(int)>& progress) {
  book.setCell(1, 3, q.company);
  book.setCell(2, 3, QStringLiteral("商品报价单"));
  book.setCell(3, 1, QStringLiteral("客户：") + q.customer);
  for (int c = 0; c < q.widths.size(); ++c) book.setColumnWidth(c + 1, q.widths[c]);
  const int rowCount = int(q.grid.size());
  // Sheet rows and columns count from 1 and the grid from 0, so the heading lands in row 4. Five
  // grid rows fill rows 4 to 8, and the totals go to row 9.
  for (int r = 0; r < rowCount; ++r) {
    for (int c = 0; c < q.grid[size_t(r)].size(); ++c)
      book.setCell(r + 4, c + 1, q.grid[size_t(r)][c]);
    // The default argument is an empty function, and calling that would throw.
    if (progress) progress(rowProgress(r, rowCount));
  }
  book.setCell(rowCount + 4, 1, QStringLiteral("合计"));
  book.setCell(rowCount + 4, 3, q.totalQuantity);
  book.setCell(rowCount + 4, 5, q.totalAmount);
}

}  // namespace sales
