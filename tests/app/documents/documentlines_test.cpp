// Line formulas, plain number text, the totals of a lines grid and the edit lock.
#include "app/documents/documentlines.h"

#include <gtest/gtest.h>

#include "app/documents/documentkind.h"
#include "app/documents/documenttotals.h"
#include "app/purchase/purchasekind.h"
#include "tests/support/casenames.h"

namespace {

using namespace documents;

// q, p, gk and zc are typed into the line; the other fields are the results expected from it.
// Positional initializers fill the struct, so a field added or moved here shifts the meaning of
// each number in the table below.
struct PackageCase {
  const char* name;
  double q, p, gk, zc;
  // sl1 is the base quantity before rounding, so 2.3456 stays 2.3456 while ledgerSl is 2.35. jj is
  // the price of a whole package even for a line in base units: 5 at 2.5 with gk 12 expects 2.5 x
  // 12 = 30.
  double sl1, ledgerSl, ledgerDj, ledgerSla, ledgerDla, jj;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PackageCase. Without it a failure would dump the bytes of the struct instead of the case name.
void PrintTo(const PackageCase& c, std::ostream* os) { *os << c.name; }

class PackageFormulas : public ::testing::TestWithParam<PackageCase> {};

TEST_P(PackageFormulas, LineLedgerAndPrice) {
  const PackageCase& c = GetParam();
  DocumentLine line;
  line.code = "A1";
  line.quantity = c.q;
  line.price = c.p;
  line.unitsPerPackage = c.gk;
  line.byPackage = c.zc;
  const DocumentKind& kind = purchase::purchaseKind();
  DocumentHeader header;
  header.warehouseCode = "01";
  const std::vector<LedgerRow> rows = kind.ledgerRows(header, line);
  // ASSERT rather than EXPECT, because rows[0] is read below and must exist. A purchase line gives
  // a single ledger row, with the sign of its quantity kept.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_DOUBLE_EQ(line.baseQuantity(), c.sl1);
  EXPECT_EQ(rows[0].warehouseCode, "01");
  EXPECT_DOUBLE_EQ(rows[0].sl, c.ledgerSl);
  EXPECT_DOUBLE_EQ(rows[0].dj, c.ledgerDj);
  EXPECT_DOUBLE_EQ(rows[0].sla, c.ledgerSla);
  EXPECT_DOUBLE_EQ(rows[0].dla, c.ledgerDla);
  EXPECT_DOUBLE_EQ(kind.purchasePrice(line).value(), c.jj);
}

// The first case traced: 2 packages of 12 make 24 base units, and 60 / 12 gives the base price 5.
// sla and dla keep the quantity and price as typed, 2 and 60.
INSTANTIATE_TEST_SUITE_P(
    Table, PackageFormulas,
    ::testing::Values(
        PackageCase{"2 packages of 12 at 60", 2, 60, 12, 1, 24, 24, 5, 2, 60, 60},
        PackageCase{"3 packages of 12 at 60", 3, 60, 12, 1, 36, 36, 5, 3, 60, 60},
        // base units of a product packed by 12: 5 at 2.50 -> package price 30
        PackageCase{"5 base units at 2.50 packed by 12", 5, 2.5, 12, 0, 5, 5, 2.5, 5, 2.5, 30},
        // package price 10 for a pack of 3: base price rounded to 3.33
        PackageCase{"package of 3 at 10", 1, 10, 3, 1, 3, 3, 3.33, 1, 10, 10},
        // by package with 0 units per package: read as 1
        PackageCase{"by package of 0 units", 4, 7.5, 0, 1, 4, 4, 7.5, 4, 7.5, 7.5},
        // zc other than exactly 1 is a base-unit line
        PackageCase{"zc 2 is base units", 2, 6, 12, 2, 2, 2, 6, 2, 6, 72},
        // stocktaking-like negative quantity keeps its sign
        PackageCase{"negative quantity", -3, 2.5, 1, 0, -3, -3, 2.5, -3, 2.5, 2.5},
        // quantities and prices are stored rounded to cents
        PackageCase{"rounded to cents", 2.3456, 3.456, 1, 0, 2.3456, 2.35, 3.46, 2.35, 3.46, 3.46}),
    kv::test::CaseName());

TEST(StandardLedgerRow, IssuingSideNegatesQuantitiesOnly) {
  DocumentLine line;
  line.quantity = 2;
  line.price = 30;
  line.unitsPerPackage = 12;
  line.byPackage = 1;
  // The sign -1 turns 2 x 12 = 24 into -24 and 2 into -2. The prices, 30 / 12 = 2.5 and 30, stay
  // positive, so only the quantity carries the direction of the movement.
  const LedgerRow out = standardLedgerRow(line, "02", -1);
  EXPECT_EQ(out.warehouseCode, "02");
  EXPECT_DOUBLE_EQ(out.sl, -24);
  EXPECT_DOUBLE_EQ(out.sla, -2);
  EXPECT_DOUBLE_EQ(out.dj, 2.5);
  EXPECT_DOUBLE_EQ(out.dla, 30);
}

TEST(PlainNumber, ShortestTextUpTo15Digits) {
  // Fifteen significant digits hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 but
  // reads 0.3. Very large and very small values are written out without an exponent, and negative
  // zero loses its sign.
  const std::pair<double, const char*> cases[] = {{0, "0"},
                                                  {12.5, "12.5"},
                                                  {3, "3"},
                                                  {-2, "-2"},
                                                  {10.0 / 3, "3.33333333333333"},
                                                  {0.1 + 0.2, "0.3"},
                                                  {1e20, "100000000000000000000"},
                                                  {0.00001, "0.00001"},
                                                  {-0.0, "0"},
                                                  {4.16666666666667, "4.16666666666667"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(plainNumber(v), QString::fromUtf8(text)) << v;
}

TEST(LineCells, ReadByLeadingNumberAndWrittenBackPlain) {
  // Cells stand in the column order of the default grid, whose first column holds no field. "2件"
  // reads as 2 by its leading digits, while "x" and the empty amount read as 0.
  const QStringList cells = {"", " A01 ", "可乐 ", "箱", "2件", "x", "", "12", "1", "1"};
  const DocumentLine l = lineFromCells(cells);
  EXPECT_EQ(l.code, "A01");
  EXPECT_EQ(l.name, "可乐");
  EXPECT_DOUBLE_EQ(l.quantity, 2);
  EXPECT_DOUBLE_EQ(l.price, 0);
  EXPECT_TRUE(l.isByPackage());
  // Writing back is not an exact round trip: blanks around texts are gone, and cells without a
  // number come back as "0".
  EXPECT_EQ(cellsFromLine(l),
            (QStringList{"", "A01", "可乐", "箱", "2", "0", "0", "12", "1", "1"}));

  // Row 0 is the caption row and is not read as a line. The row with a blank code is dropped
  // although it has a quantity, and the short last row is accepted with its absent cells taken as
  // empty.
  const std::vector<QStringList> rows = {
      lineCaptions(), cells, {"", "  ", "x", "", "5"}, {"", "B"}};
  const std::vector<DocumentLine> lines = linesFromRows(rows);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].code, "B");
}

TEST(SumLines, AmountsRoundedAndBlankCodesSkipped) {
  std::vector<QStringList> rows = {
      lineCaptions(),
      {"", "A", "", "", "2", "1.25", ""},
      {"", "", "", "", "7", "3", "keep"},  // no code: untouched, not counted
      {"", "B", "", "", "2", "1.25", ""},
      {"", "C", "", "", "12abc", "letters", ""},  // 12 x 0
      {"", "D", "", "", "3", "0.335", ""},        // 1.005 -> 1.01 (halves away from zero)
  };
  // sumLines also writes each amount back into the rows, which is why they are not const. The
  // quantities are 2 + 2 + 12 + 3 = 19, and the cents are added after rounding each line: 250 +
  // 250 + 0 + 101 = 601.
  const Totals t = sumLines(rows);
  EXPECT_EQ(rows[1][kColAmount], "2.50");
  EXPECT_EQ(rows[2][kColAmount], "keep");
  EXPECT_EQ(rows[4][kColAmount], "0.00");
  EXPECT_EQ(rows[5][kColAmount], "1.01");
  EXPECT_DOUBLE_EQ(t.quantity, 19);
  EXPECT_EQ(t.amountCents, 601);

  // The row is sized beforehand because the callback assigns by index, which cannot extend a list.
  QStringList totalsRow(kLineColumnCount);
  writeTotals(t, [&](int, int c, const QString& s) { totalsRow[c] = s; });
  EXPECT_EQ(totalsRow[kColQuantity], "19.00");
  EXPECT_EQ(totalsRow[kColAmount], "6.01");

  std::vector<QStringList> plainRows = {lineCaptions(), {"", "A", "", "", "2", "6.25", ""}};
  // Plain style drops trailing zeros: 2 x 6.25 is written "12.5", not "12.50".
  sumLines(plainRows, NumberStyle::Plain);
  EXPECT_EQ(plainRows[1][kColAmount], "12.5");

  std::vector<QStringList> empty = {lineCaptions()};
  const Totals none = sumLines(empty);
  EXPECT_EQ(none.amountCents, 0);
  EXPECT_DOUBLE_EQ(none.quantity, 0);
}

TEST(LineGrid, TheKindsColumnsPlaceTheFieldsAndTheTotals) {
  // Code first, no fixed column, the unit last; the totals show only the amount.
  LineGrid grid;
  grid.columns = {{"编号", 1000, LineField::Code},
                  {"数量", 600, LineField::Quantity},
                  {"单价", 800, LineField::Price},
                  {"金额", 1000, LineField::Amount},
                  {"单位", 600, LineField::Unit}};
  grid.totalled = {LineField::Amount};
  EXPECT_EQ(grid.column(LineField::Unit), 4);
  // A field the grid does not show gives -1, so the result needs a check before it is used as an
  // index.
  EXPECT_EQ(grid.column(LineField::Flag), -1);

  std::vector<QStringList> rows = {{}, {"A", "3", "1.5", "", "瓶"}, {" ", "9", "9", "x", ""}};
  // The first row is skipped by position, even when it is empty as here. The last row has a code
  // of one space, which counts as blank, so its "x" is left alone.
  const Totals t = sumLines(rows, NumberStyle::Plain, grid);
  EXPECT_EQ(rows[1][3], "4.5");
  EXPECT_EQ(rows[2][3], "x");
  QStringList totalsRow(grid.count());
  writeTotals(
      t, [&](int, int c, const QString& s) { totalsRow[c] = s; }, NumberStyle::Plain, grid);
  EXPECT_EQ(totalsRow, (QStringList{"", "", "", "4.5", ""}));

  const std::vector<DocumentLine> lines = linesFromRows(rows, grid);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].unit, "瓶");
  EXPECT_DOUBLE_EQ(lines[0].amount, 4.5);
  EXPECT_DOUBLE_EQ(lines[0].unitsPerPackage, 0);  // the grid has no package columns
  EXPECT_EQ(cellsFromLine(lines[0], grid), (QStringList{"A", "3", "1.5", "4.5", "瓶"}));

  EXPECT_EQ(plainLineGrid().count(), 7);
  EXPECT_EQ(stockLineGrid().count(), kLineColumnCount);
}

TEST(EditLock, ComparesStoredTotalAndLineSumInCents) {
  // The lines add up to 10 + 20 + 1000 = 1030 cents, so a stored total of 10.31 differs by a
  // single cent and is already reported.
  std::vector<DocumentLine> lines(3);
  lines[0].amount = 0.1;
  lines[1].amount = 0.2;
  lines[2].amount = 10;
  EXPECT_FALSE(totalDiffersFromLines(10.3, lines));  // 0.1 + 0.2 != 0.3 as doubles
  EXPECT_TRUE(totalDiffersFromLines(10.31, lines));
  lines.pop_back();
  EXPECT_TRUE(totalDiffersFromLines(10.3, lines));  // a line removed after saving
  // No lines sum to 0 cents, which agrees with a stored total of 0.
  EXPECT_FALSE(totalDiffersFromLines(0, {}));
}

}  // namespace
