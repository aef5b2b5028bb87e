/*
 * Computes line amounts and document totals for a grid reached through callbacks or for rows held
 * as texts. Both forms share one loop, whose result writeTotals() puts into the totals row;
 * amounts are added as whole cents, quantities as doubles.
 */
#include "app/documents/documenttotals.h"

#include "platform/text/vb.h"

namespace documents {

using kv::text::Format2;
using kv::text::RoundCents;
using kv::text::ToCents;
using kv::text::Trim;
using kv::text::Val;

QString formatNumber(double v, NumberStyle style) {
  return style == NumberStyle::TwoDecimals ? Format2(v) : plainNumber(v);
}

Totals sumLines(int rowCount, const CellGetter& get, const CellSetter& set, NumberStyle style,
                const LineGrid& grid) {
  const int code = grid.column(LineField::Code);
  const int quantityCol = grid.column(LineField::Quantity);
  const int price = grid.column(LineField::Price);
  const int amountCol = grid.column(LineField::Amount);
  Totals t;
  // Row 0 is the caption row. A row with a blank code adds nothing and its amount cell is left
  // untouched.
  for (int r = 1; r < rowCount; ++r) {
    if (Trim(get(r, code)).isEmpty()) continue;
    const double quantity = Val(get(r, quantityCol));
    // Rounded per line, so the total matches the amounts shown: three lines of 1 x 0.333 give 99
    // cents, not 100.
    const double amount = RoundCents(quantity * Val(get(r, price)));
    set(r, amountCol, formatNumber(amount, style));
    t.amountCents += ToCents(amount);
    t.quantity += quantity;
  }
  return t;
}

Totals sumLines(std::vector<QStringList>& rows, NumberStyle style, const LineGrid& grid) {
  return sumLines(
      static_cast<int>(rows.size()),
      [&](int r, int c) { return rows[static_cast<size_t>(r)].value(c); },
      [&](int r, int c, const QString& text) {
        // A row may be shorter than the grid; it is padded with empty texts up to column c before
        // the write.
        QStringList& row = rows[static_cast<size_t>(r)];
        while (row.size() <= c) row.append(QString());
        row[c] = text;
      },
      style, grid);
}

void writeTotals(const Totals& t, const CellSetter& setTotalsCell, NumberStyle style,
                 const LineGrid& grid) {
  if (grid.totals(LineField::Amount) && grid.has(LineField::Amount))
    setTotalsCell(0, grid.column(LineField::Amount), formatNumber(t.amount(), style));
  if (grid.totals(LineField::Quantity) && grid.has(LineField::Quantity))
    setTotalsCell(0, grid.column(LineField::Quantity), formatNumber(t.quantity, style));
}

// Compares whole cents, so floating-point residue cannot count as a difference; without lines, the
// sum is 0.
bool totalDiffersFromLines(double storedTotal, const std::vector<DocumentLine>& lines) {
  qint64 sum = 0;
  for (const DocumentLine& l : lines) sum += ToCents(l.amount);
  return ToCents(storedTotal) != sum;
}

}  // namespace documents
