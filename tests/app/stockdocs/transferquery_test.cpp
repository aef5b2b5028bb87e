// Which transfers the transfer query finds by date range and number.
#include "app/stockdocs/transferquery.h"

#include <gtest/gtest.h>

#include "tests/support/shelltest.h"

namespace {

class TransferQuery : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db().execute(
        "INSERT INTO tbdk (jhdh, ddate) VALUES ('TBD0000012', '2024-03-01'), "
        "('TBD0000112', '2024-03-10'), ('TBD0000005', '2024-03-20')");
  }
  static kv::db::Database& db() { return *ls().maindb; }
  // Keeps the order in which the query returns its rows, so a case fails on a different order as
  // well as on a different set. The column is read by its Chinese heading, which the query must
  // keep.
  static QStringList numbers(const stockdocs::TransferCriteria& c) {
    QStringList out;
    kv::db::Recordset rs = stockdocs::openTransferQuery(db(), c);
    for (; !rs.eof(); rs.moveNext()) out << rs.value(QStringLiteral("调拔单号")).toString();
    return out;
  }
};

// Both date bounds are inclusive: d1 to d10 returns the transfers of 1 and 10 March. The number is
// no plain filter: without dates " 12 " finds TBD0000012 alone, with a start date "12" also finds
// TBD0000112, and "0000012" without dates leaves all three.
TEST_F(TransferQuery, FiltersByDatesAndNumber) {
  const std::optional<QDate> none, d1 = QDate(2024, 3, 1), d10 = QDate(2024, 3, 10);
  const struct {
    stockdocs::TransferCriteria criteria;
    QStringList found;
  } cases[] = {
      {{none, none, ""}, {"TBD0000012", "TBD0000112", "TBD0000005"}},
      {{none, d10, ""}, {"TBD0000012", "TBD0000112"}},
      {{d10, none, ""}, {"TBD0000112", "TBD0000005"}},
      {{d1, d10, ""}, {"TBD0000012", "TBD0000112"}},
      {{none, none, " 12 "}, {"TBD0000012"}},
      {{none, none, "0000012"}, {"TBD0000012", "TBD0000112", "TBD0000005"}},
      {{d1, none, "12"}, {"TBD0000012", "TBD0000112"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(numbers(c.criteria), c.found) << c.found.join(' ').toStdString();
}

}  // namespace
