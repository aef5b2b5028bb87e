/*
 * Draws a document through PrnCls by moving its cursor: each text line and each table row leaves
 * it at the table's edge for whatever is drawn next. A document calls title, its header texts,
 * headingRow, rows and closing in that order. makeRoom is asked before each table row and once
 * before the closing block, so a page break never falls inside either. Heights are measured in the
 * font in force at that moment, which title leaves at 14 points.
 */
#include "app/documents/documentpageprint.h"

#include "app/documents/capitalnumerals.h"
#include "app/documents/documentlines.h"
#include "app/printing/prncls.h"
#include "platform/printing/fonts.h"
#include "platform/text/vb.h"

namespace documents {

namespace {

// One value for the cells, for the step to the next row and for the row height that rows() reckons
// with, so these change together.
constexpr double kCellHeight = 30;

}  // namespace

std::vector<QStringList> printedLines(const std::vector<QStringList>& gridRows) {
  using kv::text::Format2;
  using kv::text::Trim;
  using kv::text::Val;
  std::vector<QStringList> rows;
  for (const QStringList& cells : gridRows) {
    // A row counts by its code alone and row 0 gets no special treatment: a caption row passed in
    // would be printed as a line, its figures shown as 0.00.
    const QString code = Trim(cells.value(kColCode));
    if (code.isEmpty()) continue;
    rows.push_back({code, Trim(cells.value(kColName)), Trim(cells.value(kColUnit)),
                    Format2(Val(cells.value(kColQuantity))), Format2(Val(cells.value(kColPrice))),
                    Format2(Val(cells.value(kColAmount)))});
  }
  return rows;
}

PageClosing stockDocumentClosing(const QString& amount) {
  return {
      .amount = amount,
      .amountWidth = 9400,
      .signatures = QStringLiteral("  制单：               收货人：              收货单位签收："),
      .signaturesWidth = 11000,
      .footer = std::nullopt};
}

DocumentPagePrint::DocumentPagePrint(PrnCls& prn, double x, double margin,
                                     std::vector<PageColumn> columns)
    : prn_(prn), x_(x), margin_(margin), columns_(std::move(columns)) {}

void DocumentPagePrint::title(const QString& company, const QString& title, double width,
                              double gap) {
  prn_.setFontName(kv::print::kDocumentFontName);
  prn_.setCurrentY(margin_);
  prn_.setFontBold(true);
  prn_.setFontSize(18);
  prn_.BoxOut(company, width, QStringLiteral("C"), kCellHeight, QStringLiteral("0000"));
  prn_.NewLineBG(gap);
  prn_.BoxOut(title, width, QStringLiteral("C"), kCellHeight, QStringLiteral("0000"));
  prn_.NewLineBG(gap);
  prn_.setFontSize(14);
  prn_.setFontBold(false);
}

void DocumentPagePrint::textLine(const QString& text) {
  prn_.setCurrentX(x_);
  prn_.PrintPrint(text);
  prn_.NewLine();
  prn_.setCurrentX(x_);
}

void DocumentPagePrint::textPair(const QString& left, double x2, const QString& right) {
  prn_.setCurrentX(x_);
  // The height is noted before the left text is printed and set again after it, so both texts
  // stand level wherever the first print leaves the cursor.
  const double y = prn_.CurrentY();
  prn_.PrintPrint(left);
  prn_.setCurrentX(x2);
  prn_.setCurrentY(y);
  prn_.PrintPrint(right);
  prn_.NewLine();
  prn_.setCurrentX(x_);
}

// A missing text is drawn as an empty cell, so an empty list gives a whole row of blank boxes,
// which rows() uses for filling up.
void DocumentPagePrint::row(const QStringList& texts, bool heading) {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const PageColumn& c = columns_[i];
    prn_.BoxOut(texts.value(static_cast<qsizetype>(i)), c.width,
                heading ? QStringLiteral("C") : c.align, kCellHeight, QStringLiteral("1111"));
  }
  prn_.NewLineBG(kCellHeight);
  prn_.setCurrentX(x_);
}

void DocumentPagePrint::headingRow() {
  QStringList captions;
  for (const PageColumn& c : columns_) captions << c.caption;
  row(captions, true);
}

void DocumentPagePrint::makeRoom(double height, bool withHeading) {
  // On paper 16000 high with a margin of 500, the last usable position is 15500: a row of 300
  // starting at 15200 still fits, one starting at 15201 goes to a new page.
  if (prn_.CurrentY() + height <= prn_.PaperHeight() - margin_) return;
  prn_.NewPage();
  if (head_) {
    head_();
    headingRow();
    return;
  }
  prn_.setCurrentY(margin_);
  prn_.setCurrentX(x_);
  if (withHeading) headingRow();
}

void DocumentPagePrint::rows(const std::vector<QStringList>& rows, int minimumRows) {
  const double rowHeight =
      prn_.TextHeight(QStringLiteral("XX的")) + 5 + kCellHeight + prn_.fields().lineGap;
  int printed = 0;
  for (const QStringList& cells : rows) {
    makeRoom(rowHeight, true);
    row(cells, false);
    ++printed;
  }
  // The minimum counts the rows of the whole document, not of a page: 3 lines with a minimum of 10
  // are followed by 7 empty rows, 12 lines by none.
  for (; printed < minimumRows; ++printed) {
    makeRoom(rowHeight, true);
    row({}, false);
  }
}

void DocumentPagePrint::closing(const PageClosing& c) {
  const double gap = prn_.fields().lineGap;
  const double line = prn_.TextHeight(QStringLiteral("AA"));
  const double lines = c.footer ? 4 : 3;  // under the signature row, one more for a footer
  // The sum follows the drawing below: the amount row, the step under it, the signature row of
  // 120, then the plain text lines. A change to one of those steps needs the same change here, or
  // the block may be split.
  const double height = (prn_.TextHeight(QStringLiteral("XX的")) + 5 + 18 + gap) +
                        (line + gap + 16) +
                        (prn_.TextHeight(QStringLiteral("XX的")) + 5 + 120 + gap) + lines * line;
  makeRoom(height, false);
  prn_.BoxOut(QStringLiteral("合计(大写) "), 1600, QStringLiteral("C"), 18, QStringLiteral("1111"));
  prn_.BoxOut(CapitalAmount(c.amount) + QStringLiteral("    小写：￥") + kv::text::Trim(c.amount) +
                  QStringLiteral("元"),
              c.amountWidth, QStringLiteral("L"), 18, QStringLiteral("1111"));
  prn_.NewLineBG(16);
  prn_.setCurrentX(x_);
  prn_.BoxOut(c.signatures, c.signaturesWidth, QStringLiteral("C"), 120, QStringLiteral("1111"));
  prn_.NewLine();
  prn_.NewLine();
  // Both branches end at 9 points, so the closing mark has the same size with or without a footer.
  if (c.footer) {
    prn_.setCurrentX(800);
    prn_.setFontSize(9);
    prn_.PrintPrint(*c.footer);
  } else {
    prn_.setFontSize(9);
  }
  prn_.NewLine();
  prn_.setCurrentX(100);
  prn_.PrintPrint(QStringLiteral("[Tamsworth软件]"));
}

}  // namespace documents
