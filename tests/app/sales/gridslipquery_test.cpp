// The sales slip query's filters: dates, the whole slip number and the customer's code.
#include "app/sales/gridslipquery.h"

#include <gtest/gtest.h>

#include "tests/support/shelltest.h"

namespace {

// Fixture of three slips five days apart, all with the same customer name, so a filter by name
// would return all three while K01 gives the first and third. The base set-up has to run first,
// because db() dereferences the database it provides.
class GridSlipQuery : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Two customers of one name under different codes.
    db().execute(
        "INSERT INTO xsdk (xsdh, ddate, kfbm, kfname, ja1) VALUES "
        "('XSD0000001', '2024-03-10', 'K01', '王五', 10), "
        "('XSD0000002', '2024-03-15', 'K02', '王五', 20), "
        "('XSD0000003', '2024-03-20', 'K01', '王五', 30)");
  }
  static kv::db::Database& db() { return *ls().maindb; }
  // Reads the number by its alias, and keeps the order of the recordset, so the comparisons below
  // check the order too.
  static QStringList numbers(const sales::GridSlipCriteria& c) {
    kv::db::Recordset rs = sales::openGridSlipQuery(db(), c);
    QStringList out;
    for (; !rs.eof(); rs.moveNext()) out << rs.value(QStringLiteral("销售单号")).toString();
    return out;
  }
};

TEST_F(GridSlipQuery, FiltersCombine) {
  struct Case {
    const char* name;
    sales::GridSlipCriteria criteria;
    QStringList want;
  };
  const QDate d15(2024, 3, 15);
  // The criteria stand in the order from, to, number, customer code. Both date bounds are
  // inclusive: 15 March as from and to still finds the slip of that day. The number is trimmed but
  // must match whole.
  const Case cases[] = {
      {"no filter", {}, {"XSD0000001", "XSD0000002", "XSD0000003"}},
      {"from", {d15, {}, {}, {}}, {"XSD0000002", "XSD0000003"}},
      {"to", {{}, d15, {}, {}}, {"XSD0000001", "XSD0000002"}},
      {"range", {d15, d15, {}, {}}, {"XSD0000002"}},
      {"number with blanks", {{}, {}, " XSD0000003 ", {}}, {"XSD0000003"}},
      {"part of a number", {{}, {}, "0000003", {}}, {}},
      {"customer by code", {{}, {}, {}, QString("K01")}, {"XSD0000001", "XSD0000003"}},
      {"all together", {d15, {}, {}, QString("K01")}, {"XSD0000003"}},
  };
  for (const Case& c : cases) EXPECT_EQ(numbers(c.criteria), c.want) << c.name;
}

TEST_F(GridSlipQuery, ColumnsAreCaptionedByTheirAliases) {
  kv::db::Recordset rs = sales::openGridSlipQuery(db(), {});
  ASSERT_EQ(rs.fieldCount(), 4);
  EXPECT_EQ(rs.value(QStringLiteral("客户名称")).toString(), "王五");
  EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("金额")).toDouble(), 10);
  EXPECT_EQ(sales::gridSlipQueryWidths(), QList<int>({1400, 3400, 1600}));
}

}  // namespace
