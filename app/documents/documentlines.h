#pragma once
// One line of a stock document as the lines grid holds it and as the save stores it, with the
// whole-package formulas that turn a line into base units.
//
// The lines grid of every stock document has ten columns (LineColumn); row 0 holds the
// captions and each later row is one line. Cells hold text; a number is read from a cell as
// the number its text starts with (kv::text::Val), 0 when there is none.
#include <QString>
#include <QStringList>
#include <vector>

namespace documents {

// Columns of the lines grid (and of the one-row totals grid below it).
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

// Captions of row 0 of the lines grid, columns 1 to 6 ("商品编号" ... "金额").
const QStringList& lineCaptions();
// Column widths of both grids in twips, columns 0 to 9 (7 to 9 are 0, hidden).
const std::vector<int>& lineColumnWidths();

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

// Reads a grid row (cells indexed by LineColumn; missing cells count as empty): texts
// trimmed, numbers by Val. The amount is column 6 as it stands.
DocumentLine lineFromCells(const QStringList& cells);
// The cells of a stored line, columns 0 to 9, numbers as plain number text (as a receipt is
// shown again): column 0 empty.
QStringList cellsFromLine(const DocumentLine& line);

// Whether a grid row is a line: its code, trimmed, is not empty. Rows that are not lines are
// neither saved nor totalled.
bool isLineRow(const QStringList& cells);

// Every line of a grid (rows 1 to the last, by their cells), skipping rows with a blank code.
std::vector<DocumentLine> linesFromRows(const std::vector<QStringList>& rows);

// Plain number text: the shortest decimal text of the value with up to 15 significant digits,
// no exponent, no trailing zeros, no thousands separator (12.5, 3, 3.33333333333333, -2).
QString plainNumber(double v);

}  // namespace documents
