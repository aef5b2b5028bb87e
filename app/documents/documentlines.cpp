#include "app/documents/documentlines.h"

#include <algorithm>
#include <cmath>

#include "platform/text/vb.h"

namespace documents {

using kv::text::Trim;
using kv::text::Val;

const QStringList& lineCaptions() {
  static const QStringList captions = {QStringLiteral("商品编号"), QStringLiteral("商品名称"),
                                       QStringLiteral("单位"),     QStringLiteral("数量"),
                                       QStringLiteral("单价"),     QStringLiteral("金额")};
  return captions;
}

const std::vector<int>& lineColumnWidths() {
  static const std::vector<int> widths = {50, 1400, 3000, 600, 700, 800, 1000, 0, 0, 0};
  return widths;
}

double DocumentLine::baseQuantity() const {
  return isByPackage() ? quantity * packSize() : quantity;
}

double DocumentLine::basePrice() const { return isByPackage() ? price / packSize() : price; }

double DocumentLine::packagePrice() const { return isByPackage() ? price : price * packSize(); }

DocumentLine lineFromCells(const QStringList& cells) {
  auto text = [&](int c) { return Trim(cells.value(c)); };
  auto number = [&](int c) { return Val(cells.value(c)); };
  DocumentLine l;
  l.code = text(kColCode);
  l.name = text(kColName);
  l.unit = text(kColUnit);
  l.quantity = number(kColQuantity);
  l.price = number(kColPrice);
  l.amount = number(kColAmount);
  l.unitsPerPackage = number(kColUnitsPerPackage);
  l.flag = number(kColFlag);
  l.byPackage = number(kColByPackage);
  return l;
}

QStringList cellsFromLine(const DocumentLine& l) {
  QStringList cells;
  cells.reserve(kLineColumnCount);
  cells << QString() << l.code << l.name << l.unit << plainNumber(l.quantity)
        << plainNumber(l.price) << plainNumber(l.amount) << plainNumber(l.unitsPerPackage)
        << plainNumber(l.flag) << plainNumber(l.byPackage);
  return cells;
}

bool isLineRow(const QStringList& cells) { return !Trim(cells.value(kColCode)).isEmpty(); }

std::vector<DocumentLine> linesFromRows(const std::vector<QStringList>& rows) {
  std::vector<DocumentLine> lines;
  for (size_t r = 1; r < rows.size(); ++r)
    if (isLineRow(rows[r])) lines.push_back(lineFromCells(rows[r]));
  return lines;
}

QString plainNumber(double v) {
  if (!std::isfinite(v)) return QString::number(v);
  // Round to 15 significant digits first, then write it without an exponent.
  const double r = QString::number(v, 'g', 15).toDouble();
  if (r == 0) return QStringLiteral("0");
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(r))));
  const int decimals = std::clamp(14 - magnitude, 0, 330);
  QString s = QString::number(r, 'f', decimals);
  if (s.contains(u'.')) {
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
  }
  if (s == QStringLiteral("-0")) s = QStringLiteral("0");
  return s;
}

}  // namespace documents
