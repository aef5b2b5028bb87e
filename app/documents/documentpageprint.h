#pragma once
// The page layout the printed documents share: a head (company and title, header texts), a table
// of boxed columns under a heading row, filled with empty rows up to a minimum, and a closing
// block (the total in capital numerals and in figures, a signature row, a footer line, the
// maker's mark) kept together on one page. Rows that do not fit a page continue on the next one
// under the heading row repeated; a document may instead repeat its whole head on every page.
// Each document gives its own columns, widths, positions and texts. Measures are twips.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class PrnCls;

namespace documents {

// One column of the table.
struct PageColumn {
  QString caption;  // of the heading row, centred
  double width = 0;
  QString align;  // of the line cells: "L", "C" or "R"
};

// The closing block under the table.
struct PageClosing {
  QString amount;  // the total as shown: "合计(大写) " in capital numerals, then in figures
  double amountWidth = 0;  // the cell of the amount after the caption cell
  QString signatures;      // the signature row, one cell across
  double signaturesWidth = 0;
  std::optional<QString> footer;  // a line in 9 points at x 800 above the mark, when given
};

// The table rows of a stock document's lines grid (rows of cells of columns 0 to 9): one per
// row with a code, its code, name and unit trimmed, quantity, price and amount as numbers with
// two decimals.
std::vector<QStringList> printedLines(const std::vector<QStringList>& gridRows);

// The closing block of the stock documents: the total, the signature row 制单 / 收货人 /
// 收货单位签收 across the table, no footer.
PageClosing stockDocumentClosing(const QString& amount);

class DocumentPagePrint {
 public:
  // A table with its left edge at x; margin is the first CurrentY of a page and the room kept
  // free at its foot.
  DocumentPagePrint(PrnCls& prn, double x, double margin, std::vector<PageColumn> columns);

  PrnCls& prn() { return prn_; }
  double x() const { return x_; }

  // The start of the head: "宋体", company and title centred in width twips, 18 points bold,
  // from the margin down, each followed by NewLineBG(gap); the font is left at 14 points for the
  // header texts.
  void title(const QString& company, const QString& title, double width, double gap);
  // A header text at the table's edge, then the next line at the table's edge.
  void textLine(const QString& text);
  // Two header texts on one line, the second at x2; then the next line at the table's edge.
  void textPair(const QString& left, double x2, const QString& right);

  // The heading row of the captions; the cursor goes on at the next row.
  void headingRow();
  // Every page after the first starts with head() (which draws from the margin down and leaves
  // the cursor at the table's edge) and the heading row, above the closing block too. Without
  // it a new page starts at the margin, with the heading row only above more rows.
  void repeatHead(std::function<void()> head) { head_ = std::move(head); }
  // The rows (a missing cell is empty), then empty rows up to minimumRows rows in all.
  void rows(const std::vector<QStringList>& rows, int minimumRows);
  // The closing block, on a new page when all of it does not fit this one.
  void closing(const PageClosing& c);

 private:
  void row(const QStringList& texts, bool heading);
  // Starts a new page when `height` more twips do not fit on this one.
  void makeRoom(double height, bool withHeading);

  PrnCls& prn_;
  double x_;
  double margin_;
  std::vector<PageColumn> columns_;
  std::function<void()> head_;
};

}  // namespace documents
