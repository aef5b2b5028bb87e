// The receipt query without its window: the supplier by code or by name, and the number box
// (a padded whole number alone, a typed ending after another condition).
#include "app/purchase/receiptquery.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/shell/loginstate.h"
#include "tests/support/shelltest.h"

namespace {

// Runs openReceiptQuery on three stored receipts and checks which numbers come back. SetUp writes
// the rows straight into jhdk, each case fills a fresh ReceiptCriteria, and numbers() sorts the
// result so that row order does not matter. The rows share suppliers and endings on purpose, so
// changing one can empty a case of its meaning.
class ReceiptQueryTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ls().maindb->execute(
        "INSERT INTO jhdk (jhdh, ddate, gxcode, gxname, ja1) VALUES "
        "('JHD0000012', '2024-03-01', 'V1', '东方', 10), "
        "('JHD0000112', '2024-03-02', '', '西方', 20), "
        "('JHD00001_2', '2024-03-03', 'V1', '东方', 30)");
  }
  static QStringList numbers(kv::db::Recordset rs) {
    QStringList out;
    for (; !rs.eof(); rs.moveNext()) out << rs.text(2);
    out.sort();
    return out;
  }
};

TEST_F(ReceiptQueryTest, SupplierAndNumberRules) {
  using purchase::ReceiptCriteria;
  // As from, this day admits all three receipts and only adds a second condition; as to, it admits
  // JHD0000012 alone.
  const QDate march1(2024, 3, 1);
  const struct {
    const char* what;
    std::function<void(ReceiptCriteria&)> fill;
    QStringList expected;
  } cases[] = {
      {"code", [](auto& c) { c.supplierCode = "V1"; }, {"JHD0000012", "JHD00001_2"}},
      {"empty code", [](auto& c) { c.supplierCode = ""; }, {"JHD0000112"}},
      {"name", [](auto& c) { c.supplierName = "西方"; }, {"JHD0000112"}},
      {"code before name",
       [](auto& c) {
         c.supplierCode = "V1";
         c.supplierName = "西方";
       },
       {"JHD0000012", "JHD00001_2"}},
      {"alone, padded", [](auto& c) { c.number = " 12 "; }, {"JHD0000012"}},
      {"ending",
       [&](auto& c) {
         c.from = march1;
         // Beside a date, 12 is an ending and finds JHD0000112 too; alone, above, it found only
         // JHD0000012.
         c.number = "12";
       },
       {"JHD0000012", "JHD0000112"}},
      {"_ is itself",
       [&](auto& c) {
         c.from = march1;
         // Read as a LIKE wildcard, _2 would also match the 12 that ends both other numbers.
         c.number = "_2";
       },
       {"JHD00001_2"}},
      {"7 characters",
       [&](auto& c) {
         c.to = march1;
         c.number = "0000012";
       },
       {"JHD0000012"}},
  };
  for (const auto& c : cases) {
    ReceiptCriteria criteria;
    c.fill(criteria);
    EXPECT_EQ(numbers(purchase::openReceiptQuery(*ls().maindb, criteria)), c.expected) << c.what;
  }
  EXPECT_EQ(purchase::openReceiptQuery(*ls().maindb, {}).fieldNames(),
            QStringList({"进货日期", "供商名称", "进货单号", "金额"}));
}

}  // namespace
