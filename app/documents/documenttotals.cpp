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

Totals sumLines(int rowCount, const CellGetter& get, const CellSetter& set, NumberStyle style) {
  Totals t;
  for (int r = 1; r < rowCount; ++r) {
    if (Trim(get(r, kColCode)).isEmpty()) continue;
    const double quantity = Val(get(r, kColQuantity));
    const double amount = RoundCents(quantity * Val(get(r, kColPrice)));
    set(r, kColAmount, formatNumber(amount, style));
    t.amountCents += ToCents(amount);
    t.quantity += quantity;
  }
  return t;
}

Totals sumLines(std::vector<QStringList>& rows, NumberStyle style) {
  return sumLines(
      static_cast<int>(rows.size()),
      [&](int r, int c) { return rows[static_cast<size_t>(r)].value(c); },
      [&](int r, int c, const QString& text) {
        QStringList& row = rows[static_cast<size_t>(r)];
        while (row.size() <= c) row.append(QString());
        row[c] = text;
      },
      style);
}

void writeTotals(const Totals& t, const CellSetter& setTotalsCell, NumberStyle style) {
  setTotalsCell(0, kColAmount, formatNumber(t.amount(), style));
  setTotalsCell(0, kColQuantity, formatNumber(t.quantity, style));
}

bool totalDiffersFromLines(double storedTotal, const std::vector<DocumentLine>& lines) {
  qint64 sum = 0;
  for (const DocumentLine& l : lines) sum += ToCents(l.amount);
  return ToCents(storedTotal) != sum;
}

}  // namespace documents
