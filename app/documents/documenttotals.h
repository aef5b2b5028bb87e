#pragma once
// The totals of a document's lines grid: each line's amount = quantity x price rounded to
// cents (halves away from zero), the quantity total and the amount total (the sum of the
// rounded line amounts); and the edit lock that compares a stored total with its lines.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "app/documents/documentlines.h"

namespace documents {

// How amounts and totals are written into cells.
enum class NumberStyle {
  TwoDecimals,  // "fixed": 12.50 (purchase receipts)
  Plain,        // plain number text: 12.5 (opening stock, transfers)
};

QString formatNumber(double v, NumberStyle style);

struct Totals {
  double quantity = 0;     // sum of the quantities of the lines (not rounded)
  qint64 amountCents = 0;  // sum of the rounded line amounts, in cents
  double amount() const { return static_cast<double>(amountCents) / 100.0; }
};

// Cell access for SumBill, so that the window can hand its grid in without this code knowing
// the widget: get(row, col) reads a cell's text, set(row, col, text) writes it.
using CellGetter = std::function<QString(int row, int col)>;
using CellSetter = std::function<void(int row, int col, const QString& text)>;

// Recomputes rows 1 to rowCount - 1 of the lines grid: for every row whose code (trimmed) is
// not empty, amount = Val(quantity) x Val(price) rounded to cents, written in the given style
// into the amount column. Rows with a blank code are skipped: their amount cell is not
// touched. Returns the totals; write them into the totals grid with writeTotals.
Totals sumLines(int rowCount, const CellGetter& get, const CellSetter& set,
                NumberStyle style = NumberStyle::TwoDecimals,
                const LineGrid& grid = stockLineGrid());

// The same over rows held as texts (row 0 = captions), rewriting their amount cells.
Totals sumLines(std::vector<QStringList>& rows, NumberStyle style = NumberStyle::TwoDecimals,
                const LineGrid& grid = stockLineGrid());

// Writes the totals the grid shows into the one-row totals grid, each under its column: the
// amount total under the amount, the quantity total under the quantity (stock grids: (0, 6)
// and (0, 4)).
void writeTotals(const Totals& t, const CellSetter& setTotalsCell,
                 NumberStyle style = NumberStyle::TwoDecimals,
                 const LineGrid& grid = stockLineGrid());

// The edit lock of a shown receipt: true when the stored total and the sum of the stored line
// amounts differ in cents (each compared as a whole number of cents).
bool totalDiffersFromLines(double storedTotal, const std::vector<DocumentLine>& lines);

}  // namespace documents
