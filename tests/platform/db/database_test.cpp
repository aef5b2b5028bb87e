#include "platform/db/database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/db/query.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"

using namespace kv::db;

namespace {

class DbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    db = Database::open(dir.filePath("t.mdb"), Database::Mode::CreateIfMissing);
    db->executeScript(
        "CREATE TABLE kf (kfbm TEXT COLLATE NOCASE, kfname TEXT, tel TEXT, n REAL DEFAULT 0);"
        "INSERT INTO kf VALUES ('A1','张三','1',1),('B2','李四','2',2),('C3','王五','3',3);");
  }
  QTemporaryDir dir;
  DatabasePtr db;
};

TEST_F(DbTest, QueriesBindParametersAndReadFields) {
  Recordset rs =
      db->openRecordset("SELECT kfbm, kfname AS 名称, n FROM kf WHERE kfname=?", {QString("李四")});
  ASSERT_EQ(rs.recordCount(), 1);
  EXPECT_EQ(rs["kfbm"].toString(), "B2");
  EXPECT_EQ(rs["名称"].toString(), "李四");
  EXPECT_EQ(rs.number(2), 2.0);
  EXPECT_EQ(rs.fieldIndex("KFBM"), 0);
  EXPECT_THROW(rs["nope"], Error);
  // A quote in a value is data, never SQL.
  EXPECT_EQ(db->scalar("SELECT count(*) FROM kf WHERE kfname=?", {QString("x' OR '1'='1")}).toInt(),
            0);
  EXPECT_EQ(db->scalar("SELECT count(*) FROM kf WHERE kfbm=?", {QString("a1")}).toInt(), 1);
}

TEST_F(DbTest, NavigatesLikeABoundRecordset) {
  Recordset rs = db->openRecordset("SELECT kfbm FROM kf ORDER BY kfbm");
  EXPECT_FALSE(rs.bof());
  rs.moveLast();
  EXPECT_EQ(rs.text(0), "C3");
  EXPECT_EQ(rs.absolutePosition(), 2);
  rs.moveNext();
  EXPECT_TRUE(rs.eof());
  EXPECT_EQ(rs.absolutePosition(), -1);
  EXPECT_THROW(rs.value(0), Error);
  rs.moveFirst();
  rs.movePrevious();
  EXPECT_TRUE(rs.bof());
  rs.setAbsolutePosition(1);
  auto mark = rs.bookmark();
  rs.moveFirst();
  rs.setBookmark(mark);
  EXPECT_EQ(rs.text(0), "B2");

  Recordset empty = db->openRecordset("SELECT * FROM kf WHERE 0");
  EXPECT_TRUE(empty.bof() && empty.eof());
  EXPECT_EQ(empty.recordCount(), 0);
}

TEST_F(DbTest, EditsAddsAndDeletesThroughTheBaseTable) {
  Recordset rs = db->openRecordset("select * from kf order by kfbm");
  ASSERT_TRUE(rs.updatable());
  rs.moveFirst();
  rs.edit();
  rs.setValue("tel", QString("999"));
  rs.update();
  EXPECT_EQ(rs["tel"].toString(), "999");
  EXPECT_EQ(db->scalar("SELECT tel FROM kf WHERE kfbm='A1'").toString(), "999");

  rs.addNew();
  rs.setValue("kfbm", QString("D4"));
  rs.update();
  EXPECT_EQ(rs.recordCount(), 4);
  rs.setBookmark(rs.lastModified());
  EXPECT_EQ(rs["kfbm"].toString(), "D4");
  EXPECT_EQ(rs["n"].toDouble(), 0.0);  // the column default came back

  rs.moveFirst();
  rs.remove();
  EXPECT_EQ(rs["kfbm"].toString(), "B2");  // the next record became current
  EXPECT_EQ(db->scalar("SELECT count(*) FROM kf").toInt(), 3);
  rs.requery();
  EXPECT_EQ(rs.recordCount(), 3);

  Recordset sum = db->openRecordset("select count(*) from kf");
  EXPECT_FALSE(sum.updatable());
  EXPECT_THROW(sum.edit(), Error);
}

TEST_F(DbTest, TransactionRollsBackUnlessCommitted) {
  try {
    Transaction t(*db);
    db->execute("DELETE FROM kf");
    throw std::runtime_error("half-way failure");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(db->scalar("SELECT count(*) FROM kf").toInt(), 3);
  EXPECT_FALSE(db->inTransaction());
  {
    Transaction outer(*db);
    db->execute("DELETE FROM kf WHERE kfbm='A1'");
    {
      Transaction inner(*db);  // a savepoint inside the outer one
      db->execute("DELETE FROM kf");
    }
    EXPECT_EQ(db->scalar("SELECT count(*) FROM kf").toInt(), 2);
    outer.commit();
  }
  EXPECT_EQ(db->scalar("SELECT count(*) FROM kf").toInt(), 2);
}

TEST_F(DbTest, ErrorsCarryTheEngineText) {
  try {
    db->execute("INSERT INTO nosuch VALUES (1)");
    FAIL();
  } catch (const Error& e) {
    EXPECT_TRUE(e.text().contains("no such table")) << e.what();
  }
}

TEST_F(DbTest, ASecondStatementInOneCallIsRefusedNotSkipped) {
  // Also when the second one does not parse: it is no less a second statement.
  for (const char* sql :
       {"DELETE FROM kf WHERE kfbm = 'A1'; DELETE FROM kf",
        "DELETE FROM kf WHERE kfbm = 'A1'; DELETE FRM kf", "DELETE FROM kf WHERE kfbm = 'A1'; x"}) {
    EXPECT_THROW(db->execute(sql), Error) << sql;
    EXPECT_EQ(db->scalar("SELECT count(*) FROM kf").toInt(), 3) << sql;  // neither ran
  }
  // A closing semicolon, blanks or a comment are no second statement.
  db->execute("UPDATE kf SET n = 5 WHERE kfbm = 'A1';  -- done\n");
  EXPECT_EQ(db->scalar("SELECT n FROM kf WHERE kfbm = 'A1'").toDouble(), 5);
}

TEST_F(DbTest, GbkCollationSortsChineseByCodePage) {
  // In code page 936 order 李 (C0EE) < 王 (CDF5) < 张 (D5C5); in Unicode 张 < 李 < 王.
  Recordset rs = db->openRecordset("SELECT kfname FROM kf ORDER BY kfname COLLATE GBK");
  QStringList names;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) names << rs.text(0);
  EXPECT_EQ(names, QStringList({"李四", "王五", "张三"}));
}

TEST_F(DbTest, LikeEscapeMakesWildcardsLiteral) {
  db->execute("INSERT INTO kf(kfbm,kfname) VALUES ('E5','50%折扣'),('F6','50元')");
  auto count = [&](const QString& typed) {
    return db
        ->scalar("SELECT count(*) FROM kf WHERE kfname LIKE ? ESCAPE '\\'",
                 {"%" + likeEscape(typed) + "%"})
        .toInt();
  };
  EXPECT_EQ(count("50%"), 1);
  EXPECT_EQ(count("_"), 0);
  EXPECT_EQ(count("50"), 2);
}

TEST_F(DbTest, WildcardLikeTurnsStarAndQuestionMarkIntoWildcardsOnly) {
  db->execute("INSERT INTO kf(kfbm,kfname) VALUES ('E5','50%折扣'),('F6','50元'),('G7','5_0')");
  const struct {
    const char* typed;
    int matches;
  } cases[] = {{"50*", 2}, {"50?", 1}, {"50?折*", 1}, {"50%", 0}, {"50%*", 1},
               {"5_0", 1}, {"5?0", 1}, {"*0", 1},     {"\\", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(db->scalar("SELECT count(*) FROM kf WHERE kfname LIKE ? ESCAPE '\\'",
                         {wildcardLike(QString::fromUtf8(c.typed))})
                  .toInt(),
              c.matches)
        << c.typed;
}

TEST_F(DbTest, SchemaInspection) {
  EXPECT_TRUE(db->tableExists("KF"));
  EXPECT_FALSE(db->tableExists("xsdk"));
  EXPECT_TRUE(db->columnExists("kf", "TEL"));
  EXPECT_FALSE(db->columnExists("kf", "fax"));
  EXPECT_EQ(db->columnNames("kf").size(), 4);
}

TEST(DbOpen, RefusesMissingFilesAndFilesThatAreNoDatabase) {
  QTemporaryDir dir;
  const QString missing = dir.filePath("none.mdb");
  try {
    Database::open(missing);
    FAIL();
  } catch (const Error& e) {
    EXPECT_TRUE(e.text().contains(missing));
  }
  EXPECT_FALSE(QFile::exists(missing));

  const QString junk = dir.filePath("junk.mdb");
  QFile f(junk);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(4096, 'x'));
  f.close();
  EXPECT_THROW(Database::open(junk), Error);

  auto created = Database::open(dir.filePath("new.mdb"), Database::Mode::CreateIfMissing);
  EXPECT_EQ(QFile::permissions(dir.filePath("new.mdb")) &
                (QFileDevice::ReadOther | QFileDevice::ReadGroup),
            QFileDevice::Permissions());
}

}  // namespace

namespace {

TEST_F(DbTest, QueryReadsRowsForwardOnly) {
  kv::db::Query q(*db, "SELECT kfbm, kfname AS 名称, n FROM kf WHERE n >= ? ORDER BY n", {2});
  EXPECT_EQ(q.fieldIndex("名称"), 1);
  QStringList seen;
  double total = 0;
  while (q.next()) {
    seen << q.text(0);
    total += q.number(2);
    // Other statements may run while the reader is open.
    db->execute("UPDATE kf SET tel='x' WHERE kfbm=?", {q.value(0)});
  }
  EXPECT_EQ(seen, QStringList({"B2", "C3"}));
  EXPECT_EQ(total, 5.0);
  EXPECT_FALSE(q.next());
  EXPECT_THROW(kv::db::Query(*db, "SELECT * FROM nosuch"), Error);
}

// A recordset read in parts: its first rows at once, the others as fetch() asks. Its query
// holds the read lock until it has been read whole, and lets it go then.
TEST_F(DbTest, ARecordsetReadInPartsHoldsItsQueryOnlyUntilItIsReadWhole) {
  db->execute(
      "WITH RECURSIVE i(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM i WHERE v < 9) "
      "INSERT INTO kf (kfbm, kfname) SELECT 'X' || v, '客' || v FROM i");
  Recordset rs =
      db->openRecordsetInParts("SELECT kfbm FROM kf WHERE n >= ? ORDER BY rowid", {0}, 5);
  EXPECT_EQ(rs.recordCount(), 5);
  EXPECT_FALSE(rs.complete());
  EXPECT_EQ(rs.text(0), "A1");

  DatabasePtr other = Database::open(dir.filePath("t.mdb"));
  sqlite3_busy_timeout(other->handle(), 0);
  const auto write = [&] {
    try {
      other->execute("UPDATE kf SET tel = 'x'");
      return true;
    } catch (const Error&) {
      return false;
    }
  };
  EXPECT_FALSE(write());  // another till's save waits while the query is open

  EXPECT_EQ(rs.fetch(4), 4);
  EXPECT_FALSE(rs.complete());
  EXPECT_EQ(rs.fetch(100), 3);
  EXPECT_TRUE(rs.complete());
  EXPECT_EQ(rs.recordCount(), 12);
  rs.moveLast();
  EXPECT_EQ(rs.text(0), "X9");
  EXPECT_EQ(rs.fetch(10), 0);
  EXPECT_TRUE(write());
}

// One statement run for each set of parameters gives the rows of the runs one after the other.
// The read lock is held until the last run has been read, then it goes.
TEST_F(DbTest, ARecordsetReadInRunsGivesEachRunsRowsInTurn) {
  Recordset rs = db->openRecordsetInRuns("SELECT kfbm, ? FROM kf WHERE n >= ? ORDER BY kfbm",
                                         {{"a", 2}, {"b", 9}, {"c", 1}}, 2);
  EXPECT_EQ(rs.recordCount(), 2);  // the first run's rows

  DatabasePtr other = Database::open(dir.filePath("t.mdb"));
  sqlite3_busy_timeout(other->handle(), 0);
  const auto write = [&] {
    try {
      other->execute("INSERT INTO kf (kfbm, n) VALUES ('D4', 4)");
      return true;
    } catch (const Error&) {
      return false;
    }
  };
  EXPECT_FALSE(write());  // another till's save waits while the runs are read

  EXPECT_EQ(rs.fetch(100), 3);
  EXPECT_TRUE(rs.complete());
  QStringList rows;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) rows << rs.text(0) + rs.text(1);
  EXPECT_EQ(rows, QStringList({"B2a", "C3a", "A1c", "B2c", "C3c"}));
  EXPECT_FALSE(db->inTransaction());
  EXPECT_TRUE(write());
}

}  // namespace

// Texts are bound as UTF-8 written by the layer itself: every kind of character, and the empty
// text, are stored and read back as QString::toUtf8() would have them. A null QString is an
// empty text; only a null Value binds null.
TEST_F(DbTest, TextsRoundTripThroughParametersByteForByte) {
  db->executeScript("CREATE TABLE t (k INTEGER, s TEXT)");
  const QChar high(0xD83D), low(0xDE00);
  const QString texts[] = {QString(),
                           "A1 x",
                           "é£",
                           "康师傅红烧牛肉面 120g",
                           "饼干😀薯片",
                           QString("a") + high + "b",  // a lone high surrogate
                           QString(low) + "z",         // a lone low surrogate
                           QString("末尾") + high};
  int k = 0;
  for (const QString& s : texts) db->execute("INSERT INTO t VALUES (?, ?)", {k++, s});
  db->execute("INSERT INTO t VALUES (?, ?)", {k++, Value()});
  Recordset rs = db->openRecordset("SELECT k, s, hex(s) FROM t ORDER BY k");
  ASSERT_EQ(rs.recordCount(), k);
  for (const QString& s : texts) {
    const QByteArray utf8 = s.toUtf8();
    EXPECT_FALSE(rs.isNull(1)) << utf8.toHex().constData();
    EXPECT_EQ(rs.text(1), QString::fromUtf8(utf8)) << utf8.toHex().constData();
    EXPECT_EQ(rs.text(2), QString::fromLatin1(utf8.toHex().toUpper()));
    // The same text bound again finds its row.
    EXPECT_EQ(db->scalar("SELECT count(*) FROM t WHERE s IS ?", {s}).toInt(), 1)
        << utf8.toHex().constData();
    rs.moveNext();
  }
  EXPECT_TRUE(rs.isNull(1));
  EXPECT_EQ(rs.text(1), QString());
}

namespace {

// The upgrade adds and drops columns on a connection whose statements are cached: a query opened
// again afterwards has the table's columns of now, and edits by them.
TEST_F(DbTest, AQueryOpenedAgainAfterTheTableChangedHasItsNewColumns) {
  const QString sql = QStringLiteral("select * from kf order by kfbm");
  EXPECT_EQ(db->openRecordset(sql).fieldCount(), 4);
  db->execute("ALTER TABLE kf ADD COLUMN addr TEXT DEFAULT 'x'");
  Recordset grown = db->openRecordset(sql);
  ASSERT_EQ(grown.fieldCount(), 5);
  EXPECT_EQ(grown["addr"].toString(), "x");
  grown.edit();
  grown.setValue("addr", QString("y"));
  grown.update();
  EXPECT_EQ(db->scalar("SELECT addr FROM kf WHERE kfbm='A1'").toString(), "y");
  db->executeScript("ALTER TABLE kf DROP COLUMN tel;");
  Recordset shrunk = db->openRecordset(sql);
  EXPECT_EQ(shrunk.fieldCount(), 4);
  EXPECT_EQ(shrunk.fieldIndex("tel"), -1);
  EXPECT_EQ(shrunk["addr"].toString(), "y");
  // A change taken back: the columns of before.
  {
    Transaction t(*db);
    db->execute("ALTER TABLE kf ADD COLUMN memo TEXT");
    EXPECT_EQ(db->openRecordset(sql).fieldCount(), 5);
  }
  Recordset back = db->openRecordset(sql);
  EXPECT_EQ(back.fieldCount(), 4);
  EXPECT_EQ(back.fieldIndex("memo"), -1);
}

}  // namespace

namespace {

// Another workstation's start may change a table's columns while this one has the query cached:
// the query opened again has the columns of now, and edits the column it names.
TEST_F(DbTest, AQueryOpenedAgainAfterAnotherConnectionChangedTheTableHasItsNewColumns) {
  const QString sql = QStringLiteral("select * from kf order by kfbm");
  EXPECT_EQ(db->openRecordset(sql).fieldCount(), 4);
  DatabasePtr other = Database::open(dir.filePath("t.mdb"));
  other->executeScript(
      "ALTER TABLE kf DROP COLUMN tel; ALTER TABLE kf ADD COLUMN addr TEXT DEFAULT 'x';");
  Recordset changed = db->openRecordset(sql);
  EXPECT_EQ(changed.fieldNames(), QStringList({"kfbm", "kfname", "n", "addr"}));
  EXPECT_EQ(changed["n"].toInt(), 1);
  EXPECT_EQ(changed["addr"].toString(), "x");
  changed.edit();
  changed.setValue("n", 7);
  changed.update();
  EXPECT_EQ(db->scalar("SELECT n FROM kf WHERE kfbm='A1'").toInt(), 7);
  // The same for a query read in parts.
  other->executeScript("ALTER TABLE kf DROP COLUMN kfname;");
  Recordset parts = db->openRecordsetInParts(sql, {}, 2);
  EXPECT_EQ(parts.fieldNames(), QStringList({"kfbm", "n", "addr"}));
  EXPECT_EQ(parts["n"].toInt(), 7);
}

// The engine prepares a statement again for each new LIKE pattern bound to it: the query keeps
// its cached statement all the same.
TEST_F(DbTest, ANewLikePatternKeepsTheCachedStatement) {
  const QString sql =
      QStringLiteral("SELECT kfbm || '' AS k FROM kf WHERE kfbm LIKE ? ESCAPE '\\'");
  for (const char* pattern : {"A%", "B%", "C%"})
    EXPECT_EQ(db->openRecordset(sql, {QString::fromLatin1(pattern)}).recordCount(), 1) << pattern;
  EXPECT_EQ(sqlite3_stmt_status(db->prepare(sql.toStdString()), SQLITE_STMTSTATUS_REPREPARE, 0), 3);
}

}  // namespace

namespace {

// Savepoints of nested work and read transactions come and go by the hundred (every step of the
// upgrade, every statement read): the statements the connection keeps prepared stay.
TEST_F(DbTest, SavepointsKeepTheStatementCache) {
  const QString sql = QStringLiteral("SELECT count(*) FROM kf WHERE kfbm = ?");
  constexpr int kRuns = 200;
  for (int i = 0; i < kRuns; ++i) {
    ReadTransaction read(*db);
    Transaction outer(*db);
    {
      Transaction inner(*db);
      {
        ReadTransaction nested(*db);
        EXPECT_EQ(db->scalar(sql, {QStringLiteral("A1")}).toInt(), 1);
      }
      db->execute("UPDATE kf SET n = n + 1 WHERE kfbm = 'A1'");
      if (i % 2) inner.commit();  // else rolled back
    }
    outer.commit();
  }
  EXPECT_EQ(db->scalar("SELECT n FROM kf WHERE kfbm = 'A1'").toInt(), 1 + kRuns / 2);
  // The same statement ran every time: it was never dropped and prepared again.
  EXPECT_EQ(sqlite3_stmt_status(db->prepare(sql.toStdString()), SQLITE_STMTSTATUS_RUN, 0), kRuns);
  EXPECT_FALSE(db->inTransaction());
}

}  // namespace
