/*
 * Tests how quotations are totalled, numbered, stored, changed, deleted and searched.
 * QuotationStore writes a header to bj and its lines to bj1, and takes the number of a new
 * quotation from the row of maxdh kept for quotations. The tests save the quotation built by
 * sample(), often with a field altered, then look at the result both through load and through
 * direct SQL on the same connection. Several of them make a write fail on purpose, to show that
 * header, lines and counter change together or not at all.
 */
#include "app/sales/quotation.h"

#include <gtest/gtest.h>

#include "app/shell/loginstate.h"
#include "platform/db/database.h"
#include "tests/support/shelltest.h"

namespace {

using sales::Quotation;
using sales::QuotationLine;
using sales::QuotationStore;

class QuotationTest : public kv::test::ShellTest {
 protected:
  kv::db::Database& db() { return *ls().maindb; }
  double num(const char* sql) { return db().scalar(QString::fromUtf8(sql)).toDouble(); }
  QString text(const char* sql) { return db().scalar(QString::fromUtf8(sql)).toString(); }
  // The total is that of the named lines only: 3.38 + 12.88 = 16.26. The 81.00 on the line with a
  // blank name is not part of it, and that line is dropped on saving. The blanks around the
  // customer and the first product name show whether the store trims them.
  static Quotation sample() {
    return {"2024-03-15",
            " 张三商店 ",
            "16.26",
            {{" 苹果 ", "斤", "1.5", "2.25", "3.38", "ok"},
             {"", "斤", "9", "9", "81.00", "blank name"},
             {"香梨", "箱", "2", "6.44", "12.88", ""}}};
  }
};

// Rounding comes before adding: 1.5 x 2.25 = 3.375 becomes 3.38 on two lines, so the total is
// 6.76, where adding first would give 6.75. The quantity is 1.5 + 1.5 + 0 = 3, since text without
// a leading number counts as zero and the 4 on the blank-named line is left out.
TEST(QuotationTotals, AmountsRoundPerLineAndBlankNamesAreSkipped) {
  const std::vector<QuotationLine> lines = {{"A", "", "1.5", "2.25", "", ""},
                                            {" ", "", "4", "5", "old", ""},
                                            {"B", "", "1.5abc", "2.25", "", ""},
                                            {"C", "", "x", "3", "", ""}};
  const auto t = sales::quotationTotals(lines);
  ASSERT_EQ(t.amounts.size(), 4u);
  EXPECT_EQ(t.amounts[0], QString("3.38"));  // 3.375 rounds up
  // A line without a name gets no amount at all, which a caller can tell from the 0.00 of a named
  // line whose quantity is unreadable.
  EXPECT_EQ(t.amounts[1], std::nullopt);
  EXPECT_EQ(t.amounts[2], QString("3.38"));  // the leading number counts
  EXPECT_EQ(t.amounts[3], QString("0.00"));
  EXPECT_EQ(t.amount, "6.76");  // the sum of the rounded amounts
  EXPECT_EQ(t.quantity, "3");
}

TEST_F(QuotationTest, NumbersComeFromTheCounterRow) {
  QuotationStore store(db());
  // No counter row: the first quotation is 1 and the row is made.
  db().execute("DELETE FROM maxdh WHERE lp = '报价单'");
  const auto first = store.saveNew(sample());
  ASSERT_TRUE(first.ok) << first.message.toStdString();
  EXPECT_EQ(first.number, "1");
  EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = '报价单'"), 1);

  // The counter holds the last number given, not the next one: 41 here leads to quotation 42, and
  // the row then reads 42.
  db().execute("UPDATE maxdh SET maxdh = 41 WHERE lp = '报价单'");
  EXPECT_EQ(store.saveNew(sample()).number, "42");
  EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = '报价单'"), 42);

  // 32767 is the last number given; the one after it is refused and nothing is written.
  db().execute("UPDATE maxdh SET maxdh = 32766 WHERE lp = '报价单'");
  const auto last = store.saveNew(sample());
  ASSERT_TRUE(last.ok) << last.message.toStdString();
  EXPECT_EQ(last.number, "32767");
  const auto full = store.saveNew(sample());
  EXPECT_FALSE(full.ok);
  EXPECT_EQ(full.message, sales::kQuotationNoNumber);
  EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = '报价单'"), 32767);
  // Three quotations were stored, numbered 1, 42 and 32767; the refused one left no header behind.
  EXPECT_EQ(num("SELECT count(*) FROM bj"), 3);
}

TEST_F(QuotationTest, SavedHeaderAndNamedLinesComeBackInOrder) {
  QuotationStore store(db());
  const QString number = store.saveNew(sample()).number;
  EXPECT_EQ(text("SELECT kfname FROM bj"), "张三商店");
  EXPECT_EQ(num("SELECT count(*) FROM bj1"), 2);  // the blank name is left out
  // The memo is stored with one blank added, so "ok" becomes "ok " and an empty memo becomes a
  // single blank; the bar is only the separator of group_concat.
  EXPECT_EQ(text("SELECT group_concat(memo, '|') FROM bj1"), "ok | ");  // a blank after
  const auto q = store.load(number);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->date, "2024-03-15");
  EXPECT_EQ(q->total, "16.26");
  ASSERT_EQ(q->lines.size(), 2u);
  EXPECT_EQ(q->lines[0].name, "苹果");
  EXPECT_EQ(q->lines[0].quantity, "1.5");
  EXPECT_EQ(q->lines[0].amount, "3.38");
  EXPECT_EQ(q->lines[1].name, "香梨");
  // An unknown number is reported as no quotation, not as an empty one.
  EXPECT_EQ(store.load("99"), std::nullopt);
}

TEST_F(QuotationTest, AChangeRewritesHeaderAndLinesUnderTheSameNumber) {
  QuotationStore store(db());
  const QString number = store.saveNew(sample()).number;
  Quotation changed = sample();
  changed.customer = "李四";
  changed.date = "2024-04-01";
  changed.total = "5.00";
  // One line replaces two, so a leftover from the earlier version would show up in the line count
  // below.
  changed.lines = {{"桃子", "个", "1", "5", "5.00", ""}};
  ASSERT_TRUE(store.saveChange(number, changed).ok);
  EXPECT_EQ(num("SELECT count(*) FROM bj"), 1);
  const auto q = store.load(number);
  EXPECT_EQ(q->customer, "李四");
  EXPECT_EQ(q->date, "2024-04-01");
  ASSERT_EQ(q->lines.size(), 1u);
  EXPECT_EQ(q->lines[0].name, "桃子");
  EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = '报价单'"), 1);  // no new number
}

TEST_F(QuotationTest, AFailureAfterTheFirstWriteLeavesTheStoredQuotationUntouched) {
  QuotationStore store(db());
  const QString number = store.saveNew(sample()).number;
  // RAISE(ABORT) undoes only the failing statement and leaves an open transaction open, so header
  // and counter return to their former state only if the store rolls back itself. The trigger is
  // temporary and therefore exists on this connection alone, the one the store was given.
  db().execute(
      "CREATE TEMP TRIGGER no_lines BEFORE INSERT ON bj1 "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  Quotation changed = sample();
  changed.customer = "李四";
  const auto change = store.saveChange(number, changed);
  EXPECT_FALSE(change.ok);
  EXPECT_EQ(change.message, sales::kQuotationSaveFailed);
  const auto added = store.saveNew(sample());
  EXPECT_FALSE(added.ok);

  // The failed saveNew had to undo its step of the counter as well; without that the counter would
  // read 2 and a number would be lost.
  EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = '报价单'"), 1);  // number given back
  const auto q = store.load(number);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->customer, "张三商店");
  EXPECT_EQ(q->lines.size(), 2u);

  db().execute("DROP TRIGGER no_lines");
  // Now the removal of the lines fails instead. The quotation must still load afterwards, so a
  // header may not disappear while its lines stay.
  db().execute(
      "CREATE TEMP TRIGGER keep_lines BEFORE DELETE ON bj1 "
      "BEGIN SELECT RAISE(ABORT, 'locked'); END");
  EXPECT_EQ(store.remove(number).message, sales::kQuotationDeleteFailed);
  EXPECT_TRUE(store.load(number));
}

TEST_F(QuotationTest, WhatCannotBeStoredIsRefusedBeforeAnyWrite) {
  QuotationStore store(db());
  struct Case {
    const char* what;
    Quotation q;
    QString message;
  };
  // Each copy has a single fault, so the message can be tied to that field. Index 2 is the third
  // line of the sample, because the blank-named line still counts here.
  Quotation badDate = sample(), noTotal = sample(), badLine = sample();
  badDate.date = "3月15日";
  noTotal.total = "";
  badLine.lines[2].price = "abc";
  for (const Case& c : {Case{"date", badDate, sales::kQuotationBadDate},
                        Case{"total", noTotal, sales::kQuotationBadLine},
                        Case{"line", badLine, sales::kQuotationBadLine}}) {
    const auto r = store.saveNew(c.q);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.message, c.message) << c.what;
  }
  // No header was written and the counter still reads 0, so a refused quotation uses up no number.
  EXPECT_EQ(num("SELECT count(*) FROM bj"), 0);
  EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = '报价单'"), 0);
}

// A code stored twice gives the product of its first stored row, whatever order the code
// index keeps the rows in (here the later row's category sorts first).
TEST_F(QuotationTest, ACodeStoredTwiceGivesItsFirstRow) {
  db().execute(
      "INSERT INTO xpml (xpbm, xpname, dw, pb) VALUES ('P1', '苹果', '斤', '02'), "
      "('P1', '旧苹果', '箱', '01')");
  // The blanks around the code are ignored, and the two stored rows give one product, not a choice
  // of two.
  const auto found = sales::quotationProducts(db(), " P1 ");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "苹果");
  EXPECT_EQ(found[0].unit, "斤");
}

TEST_F(QuotationTest, DeleteBindsTheNumber) {
  QuotationStore store(db());
  const QString number = store.saveNew(sample()).number;
  store.saveNew(sample());
  // As a bound value this text is just a number that no quotation has, so nothing is deleted;
  // pasted into the SQL it would match every row. Deleting nothing still counts as success.
  EXPECT_TRUE(store.remove("' OR '1'='1").ok);
  EXPECT_EQ(num("SELECT count(*) FROM bj"), 2);
  EXPECT_TRUE(store.remove(" " + number + " ").ok);
  EXPECT_FALSE(store.load(number));
  EXPECT_EQ(num("SELECT count(*) FROM bj"), 1);
  // Two quotations with two stored lines each made four; the two left belong to the second one, so
  // the lines go together with their header.
  EXPECT_EQ(num("SELECT count(*) FROM bj1"), 2);
}

TEST_F(QuotationTest, TheQueryFiltersByCustomerAndInclusiveDatesSortedByCustomerAndDate) {
  QuotationStore store(db());
  // Numbers follow the order of saving, so the four calls below give 1 to 4 in turn. The expected
  // lists use these numbers, and a call added in between would shift them.
  const auto save = [&](const char* date, const char* customer) {
    Quotation q = sample();
    q.date = date;
    q.customer = customer;
    return store.saveNew(q).number;
  };
  save("2024-03-05", "张三分店");
  save("2024-03-01", "张三分店");
  save("2024-03-03", "李四");
  save("2024-03-02", "张三商店");
  const auto numbers = [&](const sales::QuotationCriteria& c) {
    QStringList out;
    // Cell 3 of a found row is the quotation number; the cells before it are customer, date and
    // total.
    for (const QStringList& row : sales::findQuotations(db(), c)) out << row[3];
    return out;
  };
  struct Case {
    const char* what;
    sales::QuotationCriteria criteria;
    QStringList expected;
  };
  // An absent date leaves that side open. With an end date of March 2 only numbers 2 (March 1) and
  // 4 (March 2) remain, and equal start and end dates select that single day.
  const Case cases[] = {
      {"everything", {}, {"3", "2", "1", "4"}},  // by customer name (GBK order), then by date
      {"part of two names", {"张三", {}, {}}, {"2", "1", "4"}},
      {"end date alone", {"", {}, QDate(2024, 3, 2)}, {"2", "4"}},
      {"one day", {"", QDate(2024, 3, 3), QDate(2024, 3, 3)}, {"3"}},
      {"quote is literal", {"'", {}, {}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(numbers(c.criteria), c.expected) << c.what;
  const auto rows = sales::findQuotations(db(), {"李四", {}, {}});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], QStringList({"李四", "2024-03-03", "16.26", "3"}));
}

}  // namespace
