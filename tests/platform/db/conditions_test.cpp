/*
 * Builds WHERE clauses from what is typed into filter boxes and runs some of them on a scratch
 * database. A Conditions object keeps each piece of SQL together with the values for its
 * placeholders, so that clause(), andClause(), statement() and split() stay in step with params().
 * Typed text goes into the values, not into the SQL.
 */
#include "platform/db/conditions.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/db/recordset.h"

using namespace kv::db;

namespace {

struct Box {
  const char* tag;
  const char* text;
};

// The boxes of a report window, in their order: two dates on ddate, a text on kfname.
Conditions fromBoxes(const Box (&boxes)[3], bool* allRead = nullptr) {
  Conditions c;
  // The boxes may carry known tags only: filterTag() gives nothing for an unknown one, and its
  // result is dereferenced at once.
  bool ok = c.addFilter("ddate", *filterTag(QString::fromLatin1(boxes[0].tag)),
                        QString::fromUtf8(boxes[0].text));
  // The call stands left of &&, so this box is added even when an earlier one failed; with ok
  // first it would be skipped.
  ok = c.addFilter("ddate", *filterTag(QString::fromLatin1(boxes[1].tag)),
                   QString::fromUtf8(boxes[1].text)) &&
       ok;
  ok = c.addFilter("kfname", *filterTag(QString::fromLatin1(boxes[2].tag)),
                   QString::fromUtf8(boxes[2].text)) &&
       ok;
  if (allRead) *allRead = ok;
  return c;
}

TEST(Conditions, FilledBoxesMakeTheClauseAndBindTheirValues) {
  // Blank boxes add nothing. An end date turns into the day after it, carrying over the year:
  // 2024-12-31 gives < 2025-01-01. The day after 9999-12-31 would need a five-digit year, so that
  // case only asks for a date to be present. A text keeps its leading blank.
  const struct {
    Box boxes[3];
    const char* clause;
    Params params;
  } cases[] = {
      {{{"DD", ""}, {"D", ""}, {"C", ""}}, "", {}},
      {{{"DD", "  "}, {"D", " "}, {"C", "   "}}, "", {}},
      // The end day counts whole: before the next day.
      {{{"DD", ""}, {"D", "2024-3-5"}, {"C", ""}}, " WHERE ddate < ?", {"2024-03-06"}},
      {{{"DD", "2024/03/01"}, {"D", "2024-12-31"}, {"C", ""}},
       " WHERE ddate >= ? AND ddate < ?",
       {"2024-03-01", "2025-01-01"}},
      {{{"DD", ""}, {"D", "9999-12-31"}, {"C", ""}}, " WHERE ddate IS NOT NULL", {}},
      {{{"DD", "2024-03-01"}, {"D", ""}, {"C", " 张三"}},
       " WHERE ddate >= ? AND kfname = ?",
       {"2024-03-01", " 张三"}},
      {{{"DD", ""}, {"D", ""}, {"C", "x' OR '1'='1"}}, " WHERE kfname = ?", {"x' OR '1'='1"}},
  };
  for (const auto& c : cases) {
    bool ok = false;
    const Conditions cond = fromBoxes(c.boxes, &ok);
    EXPECT_TRUE(ok) << c.clause;
    EXPECT_EQ(cond.clause(), QString::fromLatin1(c.clause));
    EXPECT_EQ(cond.params(), c.params) << c.clause;
    EXPECT_EQ(cond.isEmpty(), QString::fromLatin1(c.clause).isEmpty());
  }
}

TEST(Conditions, ABoxThatHoldsNoDateAddsNothingAndSaysSo) {
  // Starts as true, so that false can only come from the date that could not be read. The end date
  // is still used.
  bool ok = true;
  const Conditions c = fromBoxes({{"DD", "三月"}, {"D", "2024-03-31"}, {"C", ""}}, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(c.clause(), " WHERE ddate < ?");
}

TEST(Conditions, TagsAndFixedPiecesMakeTheStatement) {
  EXPECT_EQ(filterTag(u"DD"), FilterTag::DateFrom);
  EXPECT_EQ(filterTag(u"D"), FilterTag::DateTo);
  EXPECT_EQ(filterTag(u"C"), FilterTag::Exact);
  EXPECT_EQ(filterTag(u"d"), std::nullopt);
  EXPECT_EQ(filterTag(u""), std::nullopt);

  Conditions c;
  EXPECT_EQ(c.statement("select kfname from kf", " order by kfname"),
            "select kfname from kf order by kfname");
  c.add("kfname LIKE ? ESCAPE '\\'", {QStringLiteral("%三")});
  c.add("n > 0");
  EXPECT_EQ(c.statement("select kfname from kf"),
            "select kfname from kf WHERE kfname LIKE ? ESCAPE '\\' AND n > 0");
  EXPECT_EQ(c.params(), Params({"%三"}));
  // Added to a statement that has its WHERE clause already.
  EXPECT_EQ(c.andClause(), " AND kfname LIKE ? ESCAPE '\\' AND n > 0");
  EXPECT_EQ(Conditions().andClause(), "");
}

TEST(Conditions, SplitByColumnsKeepsEachConditionWithItsValues) {
  Conditions c;
  c.addFilter("ddate", FilterTag::DateFrom, "2024-03-01");
  c.addFilter("lp", FilterTag::Name, "百*");
  c.add("n > 0");
  c.addFilter("ddate", FilterTag::DateTo, "2024-03-31");
  c.addFilter("pbname", FilterTag::Name, "饮料");
  // A condition added without a column, n > 0, goes to the second part. Both parts keep the order
  // of adding, and the values move with their conditions: the second and fifth added here make up
  // the first part.
  const auto [named, others] = c.split({u"lp", u"pbname"});
  EXPECT_EQ(named.clause(), " WHERE lp LIKE ? ESCAPE '\\' AND pbname = ?");
  EXPECT_EQ(named.params(), Params({"百%", "饮料"}));
  EXPECT_EQ(others.clause(), " WHERE ddate >= ? AND n > 0 AND ddate < ?");
  EXPECT_EQ(others.params(), Params({QDate(2024, 3, 1), QDate(2024, 4, 1)}));
  EXPECT_TRUE(Conditions().split({u"lp"}).first.isEmpty());
}

// A scratch database made by a script, and the first column of the rows a query finds in it.
class ConditionsOnData : public testing::Test {
 protected:
  // Call it before found(), which uses the database opened here. A failed ASSERT leaves this
  // method only, not the test that called it.
  void make(const char* script) {
    ASSERT_TRUE(dir_.isValid());
    db_ = Database::open(dir_.filePath("t.mdb"), Database::Mode::CreateIfMissing);
    db_->executeScript(QString::fromUtf8(script));
  }
  QStringList found(const Conditions& c, FixedSql select, FixedSql order) {
    auto rs = db_->openRecordset(c.statement(select, order), c.params());
    QStringList out;
    for (; !rs.eof(); rs.moveNext()) out << rs.text(0);
    return out;
  }

 private:
  // Declared before the database handle and so destroyed after it: the handle is let go before the
  // directory is removed.
  QTemporaryDir dir_;
  DatabasePtr db_;
};

TEST_F(ConditionsOnData, DatesCompareWithStoredDatesBothEndsIncluded) {
  // Older rows carry a time of day: the whole of both days counts.
  make(
      "CREATE TABLE kf (ddate TEXT, kfname TEXT);"
      "INSERT INTO kf VALUES ('2024-03-01','a'),('2024-03-09','b'),('2024-03-10',' c'),"
      "('2024-03-10 23:59:59','e'),('2024-03-08 23:59','f'),('2024-03-11','d'),"
      "('2024-03-11 00:00:00','g');");
  // Dates are stored as text, so the bounds compare as text: '2024-03-10 23:59:59' sorts before
  // '2024-03-11' and is found, while '2024-03-11 00:00:00' sorts after it and is not.
  const Conditions c = fromBoxes({{"DD", "2024-3-9"}, {"D", "2024-03-10"}, {"C", ""}});
  EXPECT_EQ(found(c, "select kfname from kf", " order by ddate"), QStringList({"b", " c", "e"}));
}

TEST_F(ConditionsOnData, ANameBoxTakesStarAndQuestionMarkAsWildcards) {
  make(
      "CREATE TABLE pb (pbname TEXT);"
      "INSERT INTO pb VALUES ('酒类'),('啤酒类'),('酒'),('100%纯'),('100a纯'),('a_b'),('axb'),"
      "('a\\b');");
  // A star becomes % and a question mark _, while typed %, _ and backslash are escaped: 100%* is
  // bound as 100\%%, which finds 100%纯 but not 100a纯. Without a wildcard the comparison is plain
  // equality.
  const struct {
    const char* typed;
    const char* clause;
    QStringList names;
  } cases[] = {
      {"酒类", " WHERE pbname = ?", {"酒类"}},
      {"*酒类", " WHERE pbname LIKE ? ESCAPE '\\'", {"啤酒类", "酒类"}},
      {"酒?", " WHERE pbname LIKE ? ESCAPE '\\'", {"酒类"}},
      {"酒*", " WHERE pbname LIKE ? ESCAPE '\\'", {"酒", "酒类"}},
      // Typed % and _ match only themselves, with wildcards or without.
      {"100%纯", " WHERE pbname = ?", {"100%纯"}},
      {"100%*", " WHERE pbname LIKE ? ESCAPE '\\'", {"100%纯"}},
      {"a_?", " WHERE pbname LIKE ? ESCAPE '\\'", {"a_b"}},
      {"a\\*", " WHERE pbname LIKE ? ESCAPE '\\'", {"a\\b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Conditions cond;
    EXPECT_TRUE(cond.addFilter("pbname", FilterTag::Name, QString::fromUtf8(c.typed)));
    EXPECT_EQ(cond.clause(), QString::fromLatin1(c.clause));
    EXPECT_EQ(found(cond, "select pbname from pb", " order by pbname"), c.names);
  }
  // The same text in an exact box is taken as it is.
  Conditions exact;
  exact.addFilter("pbname", FilterTag::Exact, QStringLiteral("*酒类"));
  EXPECT_EQ(exact.clause(), " WHERE pbname = ?");
}

}  // namespace
