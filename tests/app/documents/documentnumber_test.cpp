// Document numbers from the counter table maxdh, and the number condition of query windows.
#include "app/documents/documentnumber.h"

#include <gtest/gtest.h>

#include "app/purchase/purchasekind.h"
#include "platform/db/transaction.h"
#include "tests/support/shelltest.h"

namespace {

using documents::formatDocumentNumber;

// Seven digits are a minimum width, not a limit. Past 9999999 the text grows by a digit, and then
// the order of the numbers as text no longer follows the serials: "JHD10000000" sorts before
// "JHD9999999".
TEST(DocumentNumber, PrefixAndSevenDigitsOrTheWholeSerial) {
  const std::pair<qint64, const char*> cases[] = {{1, "JHD0000001"},
                                                  {42, "JHD0000042"},
                                                  {9999999, "JHD9999999"},
                                                  {10000000, "JHD10000000"},
                                                  {123456789, "JHD123456789"}};
  for (const auto& [serial, text] : cases)
    EXPECT_EQ(formatDocumentNumber("JHD", serial), QString::fromLatin1(text)) << serial;
}

class Numbering : public kv::test::ShellTest {
 protected:
  kv::db::Database& db() { return *ls().maindb; }
  const documents::DocumentKind& kind() { return purchase::purchaseKind(); }
  // A missing row reads as 0 here, just like a counter at 0. Tests that must tell the two apart
  // query the value and check isNull() themselves.
  double counter() {
    return db().scalar("SELECT maxdh FROM maxdh WHERE lp = '商品进货单'").toDouble();
  }
};

TEST_F(Numbering, PreviewShowsTheNextNumberWithoutTakingIt) {
  db().execute("UPDATE maxdh SET maxdh = 41 WHERE lp = '商品进货单'");
  EXPECT_EQ(documents::previewNumber(db(), kind()), "JHD0000042");
  // The counter still stands at 41, so the previewed number is not reserved and another save may
  // take it first.
  EXPECT_EQ(counter(), 41);
}

TEST_F(Numbering, TakeAdvancesTheCounterAndReadsItBack) {
  db().execute("UPDATE maxdh SET maxdh = 41 WHERE lp = '商品进货单'");
  {
    // Both takes run in one transaction, and the second sees the advance made by the first: 41
    // becomes 42, then 43.
    kv::db::Transaction t(db());
    EXPECT_EQ(documents::takeNumber(db(), kind()), "JHD0000042");
    EXPECT_EQ(documents::takeNumber(db(), kind()), "JHD0000043");
    t.commit();
  }
  EXPECT_EQ(counter(), 43);

  db().execute("UPDATE maxdh SET maxdh = 9999999 WHERE lp = '商品进货单'");
  EXPECT_EQ(documents::takeNumber(db(), kind()), "JHD10000000");
}

TEST_F(Numbering, MissingCounterRowIsCreatedAndRolledBackWithTheSave) {
  db().execute("DELETE FROM maxdh WHERE lp = '商品进货单'");
  EXPECT_EQ(documents::previewNumber(db(), kind()), "JHD0000001");
  {
    kv::db::Transaction t(db());
    // A missing row counts as a last serial of 0, so the first number taken is 1.
    EXPECT_EQ(documents::takeNumber(db(), kind()), "JHD0000001");
  }  // not committed: the serial is given back
  // Null shows that the creation of the row was undone too, not just the increase of its serial.
  EXPECT_TRUE(db().scalar("SELECT maxdh FROM maxdh WHERE lp = '商品进货单'").isNull());
  {
    kv::db::Transaction t(db());
    EXPECT_EQ(documents::takeNumber(db(), kind()), "JHD0000001");
    t.commit();
  }
  EXPECT_EQ(documents::takeNumber(db(), kind()), "JHD0000002");
}

TEST_F(Numbering, TheBareSerialOfAnyCounterRow) {
  db().execute("UPDATE maxdh SET maxdh = 6 WHERE lp = '报价单'");
  EXPECT_EQ(documents::takeSerial(db(), "报价单"), 7);
  EXPECT_EQ(documents::takeSerial(db(), "报价单"), 8);
  // lastSerial reads without advancing, so it repeats the 8 just taken.
  EXPECT_EQ(documents::lastSerial(db(), "报价单"), 8);
  EXPECT_EQ(counter(), 0);  // other rows untouched
}

TEST(NumberCondition, ExactNumberAloneEndingBesideOtherConditions) {
  // alone tells whether the number is the only condition. value is the bound parameter: the padded
  // full number for an exact match, or a pattern with a leading % for an ending, where typed _ and
  // % are escaped to match literally.
  const struct {
    const char* typed;
    bool alone;
    const char* clause;  // "" = no condition added
    const char* value;
  } cases[] = {
      {"42", true, " WHERE jhdh = ?", "TBD0000042"},
      {" 123456 ", true, " WHERE jhdh = ?", "TBD0123456"},
      {"42", false, " WHERE ddate >= ? AND jhdh LIKE ? ESCAPE '\\'", "%42"},
      {"4_%", false, " WHERE ddate >= ? AND jhdh LIKE ? ESCAPE '\\'", "%4\\_\\%"},
      {"1234567", true, "", ""},  // longer than six: no condition
      {"   ", false, " WHERE ddate >= ?", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    kv::db::Conditions conditions;
    // The date goes in first, so the number condition, when there is one, is the last parameter
    // and back() finds it.
    if (!c.alone) conditions.add("ddate >= ?", {QDate(2024, 3, 15)});
    documents::addNumberCondition(conditions, "jhdh", "TBD", QString::fromUtf8(c.typed));
    EXPECT_EQ(conditions.clause().toStdString(), c.clause);
    const auto& params = conditions.params();
    const size_t before = c.alone ? 0 : 1;
    if (*c.value == 0) {
      EXPECT_EQ(params.size(), before);
      continue;
    }
    ASSERT_EQ(params.size(), before + 1);
    EXPECT_EQ(params.back().toString().toStdString(), c.value);
  }
}

TEST_F(Numbering, TheNumberConditionFindsTheDocumentInTheDatabase) {
  db().execute(
      "INSERT INTO tbdk (jhdh, ddate) VALUES ('TBD0000042', '2024-03-15'), "
      "('TBD0000142', '2024-03-15'), ('TBD0000043', '2024-03-15')");
  // The early date lets all three rows pass, so the number alone decides. Exact "TBD0000042" finds
  // one row, while the ending "%42" also finds TBD0000142.
  auto count = [&](bool alone) {
    kv::db::Conditions c;
    if (!alone) c.add("ddate >= ?", {QDate(2024, 1, 1)});
    documents::addNumberCondition(c, "jhdh", "TBD", "42");
    return db().scalar(c.statement("SELECT count(*) FROM tbdk"), c.params()).toInt();
  };
  EXPECT_EQ(count(true), 1);
  EXPECT_EQ(count(false), 2);
}

}  // namespace
