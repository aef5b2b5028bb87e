#pragma once
// One line of a document as the lines grid holds it and as the save stores it, with the
// whole-package formulas that turn a line into base units.
//
// A kind's lines grid is described by a LineGrid: its columns (caption, width, the line field
// each holds) and the fields the totals row sums. Row 0 holds the captions and each later row
// is one line. Cells hold text; a number is read from a cell as the number its text starts
// with (kv::text::Val), 0 when there is none. The stock documents use the ten columns below.
#include <QString>
#include <QStringList>
#include <vector>

namespace documents {

// What a column of the lines grid holds, and the column of the lines table it is stored in.
enum class LineField {
  None,             // the fixed column, or a column the save does not store
  Code,             // cinvcode
  Name,             // cinvname
  Unit,             // dw
  Quantity,         // sl
  Price,            // dj
  Amount,           // ja (quantity x price, rounded to cents, by the totals)
  UnitsPerPackage,  // gk
  Flag,             // flag
  ByPackage,        // zc
};

struct LineGridColumn {
  QString caption;  // row 0 ("" for none)
  int width = 0;    // twips; 0 hides the column
  LineField field = LineField::None;
};

// The columns of a kind's lines grid and of the one-row totals grid under it (same count and
// widths). A line needs the Code column; the totals need Quantity, Price and Amount.
struct LineGrid {
  std::vector<LineGridColumn> columns;
  // The fields whose columns the totals row shows (the quantity and the amount total).
  std::vector<LineField> totalled = {LineField::Quantity, LineField::Amount};

  int count() const { return static_cast<int>(columns.size()); }
  // The column of a field, -1 when the grid has none.
  int column(LineField field) const;
  bool has(LineField field) const { return column(field) >= 0; }
  bool totals(LineField field) const;
};

// The ten columns of the stock documents (purchase receipt, opening stock, stocktaking,
// transfer): the six shown columns and the three hidden package columns.
const LineGrid& stockLineGrid();
// The seven columns of a document without package entry (the grid sales slip).
const LineGrid& plainLineGrid();

// Columns of the stock documents' lines grid (stockLineGrid), by position.
enum LineColumn : int {
  kColFixed = 0,            // narrow fixed column, empty
  kColCode = 1,             // 商品编号  -> cinvcode
  kColName = 2,             // 商品名称  -> cinvname
  kColUnit = 3,             // 单位      -> dw (package unit when by package, else base unit)
  kColQuantity = 4,         // 数量      -> sl (in the unit of column 3)
  kColPrice = 5,            // 单价      -> dj (per unit of column 3)
  kColAmount = 6,           // 金额      -> ja
  kColUnitsPerPackage = 7,  // hidden    -> gk
  kColFlag = 8,             // hidden    -> flag (the product is handled in whole packages)
  kColByPackage = 9,        // hidden    -> zc ("1" = the line is entered in whole packages)
  kLineColumnCount = 10
};

// Captions of row 0 of the stock documents' lines grid, columns 1 to 6 ("商品编号" ... "金额").
const QStringList& lineCaptions();

// A line in numbers, as the save writes it.
struct DocumentLine {
  QString code;                // trimmed
  QString name;                // trimmed
  QString unit;                // trimmed
  double quantity = 0;         // sl, as entered (signed for stocktaking)
  double price = 0;            // dj, per unit of `unit`
  double amount = 0;           // ja, as the totals left it
  double flag = 0;             // the product's package flag
  double unitsPerPackage = 0;  // gk as stored (0 is read as 1 by the formulas below)
  double byPackage = 0;        // zc; exactly 1 means whole packages

  bool isByPackage() const { return byPackage == 1; }
  // Units per package for the formulas: 0 reads as 1.
  double packSize() const { return unitsPerPackage == 0 ? 1 : unitsPerPackage; }
  // Quantity in base units: q x k by package, else q (not rounded).
  double baseQuantity() const;
  // Price of one base unit: p / k by package, else p (not rounded).
  double basePrice() const;
  // Price of one whole package: p by package, else p x k (not rounded).
  double packagePrice() const;
};

// Where a line keeps a field and where the lines table stores it: a text or a number member
// of DocumentLine, the column name, and whether the save rounds it to cents.
struct LineFieldInfo {
  const char* column = nullptr;            // "cinvcode", ...; nullptr for None
  QString DocumentLine::*text = nullptr;   // the member of a text field
  double DocumentLine::*number = nullptr;  // the member of a number field
  bool cents = false;                      // stored rounded to cents (sl, dj, ja)
};
const LineFieldInfo& lineFieldInfo(LineField field);

// Reads a grid row (cells indexed by the grid's columns; missing cells and fields the grid
// lacks count as empty): texts trimmed, numbers by Val. The amount is taken as it stands.
DocumentLine lineFromCells(const QStringList& cells, const LineGrid& grid = stockLineGrid());
// The cells of a stored line, one per column of the grid, numbers as plain number text (as a
// document is shown again): columns without a field empty.
QStringList cellsFromLine(const DocumentLine& line, const LineGrid& grid = stockLineGrid());

// Whether a grid row is a line: its code, trimmed, is not empty. Rows that are not lines are
// neither saved nor totalled.
bool isLineRow(const QStringList& cells, const LineGrid& grid = stockLineGrid());

// Every line of a grid (rows 1 to the last, by their cells), skipping rows with a blank code.
std::vector<DocumentLine> linesFromRows(const std::vector<QStringList>& rows,
                                        const LineGrid& grid = stockLineGrid());

// Plain number text: the shortest decimal text of the value with up to 15 significant digits,
// no exponent, no trailing zeros, no thousands separator (12.5, 3, 3.33333333333333, -2).
QString plainNumber(double v);

}  // namespace documents
