/*
 * Describes the lines grid as columns bound to LineField values and converts between rows of cell
 * text and DocumentLine values. lineFieldInfo ties a field to its member of DocumentLine, and both
 * directions walk the grid's columns through it, so a cell's place depends only on the grid passed
 * in. A row must therefore be read with the same grid it was written with. Numbers go into cells
 * through plainNumber and come back through Val.
 */
#include "app/documents/documentlines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/text/vb.h"

namespace documents {

using kv::text::Trim;
using kv::text::Val;

int LineGrid::column(LineField field) const {
  for (int c = 0; c < count(); ++c)
    if (columns[static_cast<size_t>(c)].field == field) return c;
  // Callers can pass this -1 on to QStringList::value, which answers an empty string for it.
  return -1;
}

bool LineGrid::totals(LineField field) const {
  return std::find(totalled.begin(), totalled.end(), field) != totalled.end();
}

namespace {

// The shown columns every lines grid starts with: the fixed column, then 1 to 6.
std::vector<LineGridColumn> shownColumns() {
  return {{QString(), 50, LineField::None},
          {QStringLiteral("商品编号"), 1400, LineField::Code},
          {QStringLiteral("商品名称"), 3000, LineField::Name},
          {QStringLiteral("单位"), 600, LineField::Unit},
          {QStringLiteral("数量"), 700, LineField::Quantity},
          {QStringLiteral("单价"), 800, LineField::Price},
          {QStringLiteral("金额"), 1000, LineField::Amount}};
}

}  // namespace

const LineGrid& stockLineGrid() {
  // Built once on the first call; the reference returned stays valid for the rest of the program.
  static const LineGrid grid = [] {
    LineGrid g;
    g.columns = shownColumns();
    // The three extra columns have no caption and width 0; they carry the package figures along
    // with the row, so that a line read back from its cells keeps them.
    g.columns.push_back({QString(), 0, LineField::UnitsPerPackage});
    g.columns.push_back({QString(), 0, LineField::Flag});
    g.columns.push_back({QString(), 0, LineField::ByPackage});
    return g;
  }();
  return grid;
}

const LineGrid& plainLineGrid() {
  static const LineGrid grid = [] {
    LineGrid g;
    g.columns = shownColumns();
    return g;
  }();
  return grid;
}

const QStringList& lineCaptions() {
  static const QStringList captions = [] {
    QStringList list;
    for (int c = kColCode; c <= kColAmount; ++c)
      list << stockLineGrid().columns[static_cast<size_t>(c)].caption;
    return list;
  }();
  return captions;
}

double DocumentLine::baseQuantity() const {
  // By package, 3 at a price of 60 with a pack size of 12 are 36 base units at 5 each, so quantity
  // times price stays 180.
  return isByPackage() ? quantity * packSize() : quantity;
}

double DocumentLine::basePrice() const { return isByPackage() ? price / packSize() : price; }

double DocumentLine::packagePrice() const { return isByPackage() ? price : price * packSize(); }

const LineFieldInfo& lineFieldInfo(LineField field) {
  using L = DocumentLine;
  static const LineFieldInfo none;
  // Each entry sets either the text member or the number member and leaves the other null; the
  // converters choose by which one is set.
  static const std::pair<LineField, LineFieldInfo> fields[] = {
      {LineField::Code, {"cinvcode", &L::code, nullptr, false}},
      {LineField::Name, {"cinvname", &L::name, nullptr, false}},
      {LineField::Unit, {"dw", &L::unit, nullptr, false}},
      {LineField::Quantity, {"sl", nullptr, &L::quantity, true}},
      {LineField::Price, {"dj", nullptr, &L::price, true}},
      {LineField::Amount, {"ja", nullptr, &L::amount, true}},
      {LineField::UnitsPerPackage, {"gk", nullptr, &L::unitsPerPackage, false}},
      {LineField::Flag, {"flag", nullptr, &L::flag, false}},
      {LineField::ByPackage, {"zc", nullptr, &L::byPackage, false}},
  };
  for (const auto& [f, info] : fields)
    if (f == field) return info;
  // A field without an entry, such as None of the fixed column, gets this shared default.
  return none;
}

DocumentLine lineFromCells(const QStringList& cells, const LineGrid& grid) {
  DocumentLine l;
  for (int c = 0; c < grid.count(); ++c) {
    const LineFieldInfo& info = lineFieldInfo(grid.columns[static_cast<size_t>(c)].field);
    // value() gives an empty string past the end, so a short row is accepted. Fields the grid has
    // no column for keep the defaults of DocumentLine.
    if (info.text) l.*info.text = Trim(cells.value(c));
    if (info.number) l.*info.number = Val(cells.value(c));
  }
  return l;
}

QStringList cellsFromLine(const DocumentLine& l, const LineGrid& grid) {
  QStringList cells;
  cells.reserve(grid.count());
  for (const LineGridColumn& c : grid.columns) {
    const LineFieldInfo& info = lineFieldInfo(c.field);
    // A column bound to neither a text nor a number still adds an empty cell, which keeps the
    // later cells at their column index.
    cells << (info.text ? l.*info.text : info.number ? plainNumber(l.*info.number) : QString());
  }
  return cells;
}

bool isLineRow(const QStringList& cells, const LineGrid& grid) {
  return !Trim(cells.value(grid.column(LineField::Code))).isEmpty();
}

std::vector<DocumentLine> linesFromRows(const std::vector<QStringList>& rows,
                                        const LineGrid& grid) {
  std::vector<DocumentLine> lines;
  // Row 0 is skipped whatever it holds. Rows without a code are dropped, so a line's index can be
  // lower than its row's.
  for (size_t r = 1; r < rows.size(); ++r)
    if (isLineRow(rows[r], grid)) lines.push_back(lineFromCells(rows[r], grid));
  return lines;
}

QString plainNumber(double v) {
  // Infinity and NaN are written as Qt names them, since the digit arithmetic below needs a finite
  // value.
  if (!std::isfinite(v)) return QString::number(v);
  // A whole number (most quantities) is written as it is.
  if (std::fabs(v) < 1e15 && v == std::trunc(v)) return QString::number(static_cast<qint64>(v));
  // Round to 15 significant digits first, then write it without an exponent.
  const double r = QString::number(v, 'g', 15).toDouble();
  // The logarithm of 0 is minus infinity, which cannot be converted to int.
  if (r == 0) return QStringLiteral("0");
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(r))));
  // Keeps 15 significant digits: 1234.56 has magnitude 3 and gets 11 decimals, 0.3 has magnitude
  // -1 and gets 15. From 1e15 up the result would be negative and is held at 0.
  const int decimals = std::clamp(14 - magnitude, 0, 330);
  QString s = QString::number(r, 'f', decimals);
  // Zeros are stripped only after a decimal point; without this check 1000000000000000 would
  // shrink to 1.
  if (s.contains(u'.')) {
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
  }
  if (s == QStringLiteral("-0")) s = QStringLiteral("0");
  return s;
}

}  // namespace documents
