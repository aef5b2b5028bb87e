/*
 * Checks how the main and system database files are created, upgraded and opened, and what the
 * stock and sales views compute from ledger and sale rows. Tests on the fixture use the two
 * databases already open in the login state, while the DbFilesUpgrade tests build their own pair
 * with createDelivered in a temporary folder, alter it, run upgradeDatabases and compare the
 * catalogue before and after. Messages of the upgrade arrive through a callback and are gathered
 * in a list that must stay empty. The helpers layout and indexes turn the SQLite catalogue into
 * sorted maps, so a whole schema is compared with one equality.
 */
#include "app/shell/dbfiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"
#include "platform/ini/profile.h"
#include "tests/support/shelltest.h"

using kv::db::Database;

namespace {

class DbFilesTest : public kv::test::ShellTest {};

// Every table, column and view of the current layout, as name -> columns.
std::map<QString, QStringList> layout(Database& db) {
  std::map<QString, QStringList> out;
  // Names starting with sqlite_ are reserved for the engine's own tables, such as sqlite_sequence,
  // and are left out because they are not part of the layout.
  auto rs = db.openRecordset(
      "SELECT name FROM sqlite_master WHERE type IN ('table','view') "
      "AND name NOT LIKE 'sqlite_%' ORDER BY name");
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out[rs.text(0)] = db.columnNames(rs.text(0));
  return out;
}

TEST_F(DbFilesTest, FreshFolderGetsBothFilesInTheUpgradedLayout) {
  auto& m = *ls().maindb;
  auto& s = *ls().sysdb;
  EXPECT_TRUE(QFile::exists(dir.filePath("Korvane.mdb")));
  EXPECT_TRUE(QFile::exists(dir.filePath("Korvane1.mdb")));
  EXPECT_TRUE(m.columnExists("xsdk", "kfderr"));
  for (const char* c : {"d1", "d2", "d3", "d4", "memo"})
    EXPECT_TRUE(m.columnExists("xsdk1", c)) << c;
  EXPECT_TRUE(m.columnExists("jhdk", "fk"));
  EXPECT_TRUE(m.tableExists("bj"));
  EXPECT_EQ(m.columnNames("bj1"), QStringList({"dh", "xpname", "xpdw", "dj", "ja", "sl", "memo"}));
  EXPECT_EQ(m.columnNames("vkfdj").size(), 18);
  // The ordered subquery fixes the order in which group_concat meets the rows, so the text can be
  // compared: options 0, 1 and 2, each with the value 0.
  EXPECT_EQ(
      s.scalar("SELECT group_concat(d1 || ':' || d2) FROM (SELECT * FROM option1 ORDER BY d1)")
          .toString(),
      "0:0,1:0,2:0");
  // Counted separately because group_concat skips nulls: a fourth row with a null d1 or d2 would
  // not show in the text above.
  EXPECT_EQ(s.scalar("SELECT count(*) FROM option1").toInt(), 3);
  EXPECT_EQ(m.scalar("SELECT count(*) FROM maxdh").toInt(), 6);
  EXPECT_EQ(m.scalar("SELECT maxdh FROM maxdh WHERE lp='报价单'").toInt(), 0);
  EXPECT_EQ(s.scalar("SELECT count(*) FROM cs1").toInt(), 1);
  // The fallback passed here is "0", so reading "1" proves that the key was really written to the
  // ini file.
  EXPECT_EQ(kv::ini::GetIniString("sh", "option", "0", ls().iniPath), "1");
  // A new product is sold by base unit: one base unit per package.
  m.execute("INSERT INTO xpml (xpbm, xpname) VALUES ('P1', '钢笔')");
  // The insert names no sl, so the 1.0 is supplied by the database itself.
  EXPECT_EQ(m.scalar("SELECT sl FROM xpml WHERE xpbm='P1'").toDouble(), 1.0);
}

TEST_F(DbFilesTest, SecondUpgradeChangesNothing) {
  auto& m = *ls().maindb;
  auto& s = *ls().sysdb;
  // Options, counter and quotation are moved away from their initial values, so an upgrade that
  // filled the tables afresh would be noticed below.
  s.execute("UPDATE option1 SET d2=1 WHERE d1 IN (0, 2)");
  m.execute("UPDATE maxdh SET maxdh=17 WHERE lp='报价单'");
  m.execute("INSERT INTO bj (dh, kfname) VALUES ('17', '张三')");
  const auto before = layout(m);
  // SQLite raises schema_version with each change of the schema. Dropping and remaking a table
  // with the same text would therefore show here, though layout() would look the same.
  const auto version = [](Database& db) { return db.scalar("PRAGMA schema_version").toInt(); };
  const qint64 mainVersion = version(m), systemVersion = version(s);
  QStringList reports;
  shell::upgradeDatabases(m, s, ls().iniPath, [&](const QString& e) { reports << e; });
  EXPECT_TRUE(reports.isEmpty()) << reports.join("\n").toStdString();
  EXPECT_EQ(layout(m), before);
  // Nothing of the layout is made again: the check only reads when nothing is missing.
  EXPECT_EQ(version(m), mainVersion);
  EXPECT_EQ(version(s), systemVersion);
  EXPECT_EQ(s.scalar("SELECT group_concat(d2) FROM (SELECT * FROM option1 ORDER BY d1)").toString(),
            "1,0,1");
  EXPECT_EQ(m.scalar("SELECT maxdh FROM maxdh WHERE lp='报价单'").toInt(), 17);
  EXPECT_EQ(m.scalar("SELECT count(*) FROM bj").toInt(), 1);
  // The stored 1,0,1 must arrive in the login state as optkdj 1, optzk 0 and optscj 1.
  shell::loadOptions();
  EXPECT_EQ(ls().optkdj, 1);
  EXPECT_EQ(ls().optzk, 0);
  EXPECT_EQ(ls().optscj, 1);
}

TEST(DbFilesUpgrade, EarlierLayoutWithSomeFieldsAlreadyAddedIsCompleted) {
  QTemporaryDir dir;
  auto m = shell::createDelivered(dir.filePath("Korvane.mdb"), "main");
  auto s = shell::createDelivered(dir.filePath("Korvane1.mdb"), "system");
  // SQLite refuses to add a column that already exists, so the upgrade has to look for kfderr
  // before adding it, and must still go on to the later additions such as xsdk1.d4.
  m->execute("ALTER TABLE xsdk ADD COLUMN kfderr TEXT");
  QStringList reports;
  shell::upgradeDatabases(*m, *s, dir.filePath("data.ini"),
                          [&](const QString& e) { reports << e; });
  EXPECT_TRUE(reports.isEmpty());
  EXPECT_TRUE(m->columnExists("xsdk1", "d4"));
  EXPECT_TRUE(s->tableExists("option1"));
  EXPECT_EQ(kv::ini::GetIniString("sh", "option", "0", dir.filePath("data.ini")), "1");

  // A system file passed in the place of the main one lacks a table the upgrade needs. That ends
  // in an exception and is not merely reported through the callback.
  auto broken = shell::createDelivered(dir.filePath("other.mdb"), "system");  // no xsdk
  EXPECT_THROW(
      shell::upgradeDatabases(*broken, *s, dir.filePath("data.ini"), [](const QString&) {}),
      kv::db::Error);
}

// Every index as the engine sees it: name -> table, uniqueness and key columns in order.
std::map<QString, QString> indexes(Database& db) {
  std::map<QString, QString> out;
  auto rs = db.openRecordset(
      "SELECT m.name, m.tbl_name, l.\"unique\", "
      "(SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_index_info(m.name) "
      "ORDER BY seqno)) FROM sqlite_master m JOIN pragma_index_list(m.tbl_name) l "
      "ON l.name = m.name WHERE m.type = 'index' AND m.sql IS NOT NULL");
  // The loop starts without moveFirst, so it counts on a newly opened recordset standing on its
  // first row. A unique index on pb over pbbm becomes the text "pb unique (pbbm)".
  for (; !rs.eof(); rs.moveNext())
    out[rs.text(0)] = rs.text(1) + (rs.number(2) ? " unique (" : " (") + rs.text(3) + ")";
  return out;
}

// Files made before an index was added or changed get the indexes of the delivered layout,
// whichever they are, and keep the ones of their own.
TEST(DbFilesUpgrade, IndexesAreBroughtToThoseOfTheDeliveredLayout) {
  QTemporaryDir dir;
  auto m = shell::createDelivered(dir.filePath("Korvane.mdb"), "main");
  auto s = shell::createDelivered(dir.filePath("Korvane1.mdb"), "system");
  // Taken before anything is altered, so the expected result is the delivered layout itself and
  // needs no list kept by hand in this test.
  const auto wantedMain = indexes(*m);
  const auto wantedSystem = indexes(*s);
  // Stops early if these names leave the delivered layout, since the script below is built around
  // them.
  ASSERT_TRUE(wantedMain.count("xpmxk_stock"));
  ASSERT_TRUE(wantedMain.count("xsdk1_cinvcode"));

  // The deviations differ in kind: an index missing, one with other columns, one that lost its
  // uniqueness, one whose name sits on another table, and one the layout does not know. Finding
  // the name alone therefore cannot tell the upgrade that an index is right.
  m->executeScript(
      "DROP INDEX xpmxk_stock; CREATE INDEX xpmxk_stock ON xpmxk (cinvcode);"
      "DROP INDEX xsdk1_cinvcode;"
      "DROP INDEX xsdk_kfname; CREATE INDEX xsdk_kfname ON xsdk (kfname);"  // an older shape
      "DROP INDEX xpml_xpbm; CREATE INDEX xpml_xpbm ON xpml (xpbm);"
      "DROP INDEX pb_pbbm; CREATE INDEX pb_pbbm ON pb (pbbm);"            // no longer unique
      "DROP INDEX xsdk_ddate; CREATE INDEX xsdk_ddate ON xpmxk (ddate);"  // another table
      "CREATE INDEX shop_own ON xpml (xpname);");
  s->execute("DROP INDEX user_username");
  // A row of data, to show at the end that remaking the indexes leaves the table's contents alone.
  m->execute("INSERT INTO xpmxk (cinvcode, cwhcode, sl) VALUES ('P1', '01', 3)");
  QStringList reports;
  shell::upgradeDatabases(*m, *s, dir.filePath("data.ini"),
                          [&](const QString& e) { reports << e; });
  EXPECT_TRUE(reports.isEmpty()) << reports.join("\n").toStdString();

  auto mainAfter = indexes(*m);
  // The foreign index must survive unchanged. It is then taken out of the map, because the
  // delivered layout has no such entry to compare it with.
  EXPECT_EQ(mainAfter["shop_own"], "xpml (xpname)");
  mainAfter.erase("shop_own");
  for (const char* own : {"bj_dh", "bj1_dh"}) mainAfter.erase(own);  // the quotation tables'
  EXPECT_EQ(mainAfter, wantedMain);
  auto systemAfter = indexes(*s);
  // The upgrade adds option1 together with this index, so it is absent from the map taken before
  // the upgrade.
  systemAfter.erase("option1_d1");
  EXPECT_EQ(systemAfter, wantedSystem);
  EXPECT_EQ(m->scalar("SELECT sum(sl) FROM xpmxk WHERE cinvcode = 'P1'").toDouble(), 3.0);
}

TEST(DbFilesOpen, NetworkModeNeverCreatesFiles) {
  QTemporaryDir dir;
  // A plain TEST has no fixture around it, yet openDatabases fills the shared login state; it is
  // reset here and again at the end so that nothing carries over between tests.
  shell::resetLoginState();
  EXPECT_THROW(shell::openDatabases(true, dir.path(), "/nonexistent"), kv::db::Error);
  EXPECT_FALSE(QFile::exists(dir.filePath("Korvane.mdb")));
  // With both files in the shared folder, each connection holds its own file.
  shell::createDelivered(dir.filePath("Korvane.mdb"), "main");
  shell::createDelivered(dir.filePath("Korvane1.mdb"), "system");
  shell::openDatabases(true, dir.path(), "/nonexistent");
  // One table typical of each file is looked up, which would fail if the two connections were
  // swapped.
  EXPECT_TRUE(ls().maindb->tableExists("xpmxk"));
  EXPECT_TRUE(ls().sysdb->tableExists("righta"));
  shell::resetLoginState();
}

TEST_F(DbFilesTest, StockIsLedgerInMinusOutPerWarehouseAndProduct) {
  auto& m = *ls().maindb;
  // Incoming quantity goes to sl and outgoing to sl1. The issuing side of a transfer and a
  // stocktaking loss are entered as negative incoming quantities, so the view has to sum signed
  // values.
  auto row = [&](const char* dh, const char* lp, const char* wh, double in, double out) {
    m.execute(
        "INSERT INTO xpmxk (dh, lp, cwhcode, cinvcode, cinvname, sl, sl1) "
        "VALUES (?, ?, ?, 'P1', '钢笔', ?, ?)",
        {dh, lp, wh, in, out});
  };
  row("JHD0000001", "01", "A", 10, 0);  // purchase into A
  row("XSD0000001", "02", "A", 0, 3);   // sale from A
  row("TBD0000001", "05", "B", 4, 0);   // transfer A -> B: receiving side
  row("TBD0000001", "05", "A", -4, 0);  //                  issuing side
  row("PDD0000001", "04", "B", -1, 0);  // stocktaking loss in B
  auto stock = [&](const char* wh) {
    return m.scalar("SELECT sl FROM xpzk WHERE cwhcode=? AND cinvcode='P1'", {wh}).toDouble();
  };
  // A: 10 - 3 - 4 = 3. B: 4 - 1 = 3.
  EXPECT_DOUBLE_EQ(stock("A"), 3);
  EXPECT_DOUBLE_EQ(stock("B"), 3);
  // Five ledger rows collapse into one row per warehouse and product.
  EXPECT_EQ(m.scalar("SELECT count(*) FROM xpzk").toInt(), 2);

  // The stock view with product and category: packages of 12.
  m.execute("INSERT INTO pb (pbbm, pbname) VALUES ('01', '文具')");
  m.execute("INSERT INTO xpml (xpbm, xpname, pb, sl, jj) VALUES ('P1', '钢笔', '01', 12, 60)");
  // With 12 base units per package, a stock of 3 is 3 / 12 = 0.25 packages, and the package price
  // 60 gives 60 / 12 = 5 per base unit.
  auto rs = m.openRecordset("SELECT sl, sl1, jj1, pbname FROM vvxpzk WHERE cwhcode='A'");
  ASSERT_EQ(rs.recordCount(), 1);
  EXPECT_DOUBLE_EQ(rs.number(0), 3);
  EXPECT_DOUBLE_EQ(rs.number(1), 0.25);
  EXPECT_DOUBLE_EQ(rs.number(2), 5);
  EXPECT_EQ(rs.text(3), "文具");
}

TEST_F(DbFilesTest, SalesViewGivesCostAndProfit) {
  auto& m = *ls().maindb;
  m.execute(
      "INSERT INTO xsdk (xsdh, ddate, kfname, xsname) VALUES ('XSD0000001', '2024-03-15', "
      "'张三', '销售')");
  m.execute(
      "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, sl1, jj, ja) VALUES ('XSD0000001', "
      "'P1', '钢笔', 2, 5, 16)");
  auto rs = m.openRecordset("SELECT cb, lu, xpname FROM vxsdk");
  ASSERT_EQ(rs.recordCount(), 1);
  // Cost is quantity times purchase price, 2 * 5 = 10; profit is the line amount less the cost, 16
  // - 10 = 6.
  EXPECT_DOUBLE_EQ(rs.number(0), 10);
  EXPECT_DOUBLE_EQ(rs.number(1), 6);
  EXPECT_EQ(rs.text(2), "钢笔");  // the line keeps its name when the product is gone
  // The test enters this customer nowhere but in the sale header, so vkf must draw its names from
  // there too.
  EXPECT_EQ(m.scalar("SELECT kfname FROM vkf").toString(), "张三");
}

}  // namespace

// A file whose stored queries are of an earlier text (here the sales view joining every row of
// a product code) gets the layout's at its next start; the statement view keeps its own text.
TEST(DbFilesUpgrade, ViewsOfAnEarlierTextAreMadeAgain) {
  QTemporaryDir dir;
  auto m = shell::createDelivered(dir.filePath("Korvane.mdb"), "main");
  auto s = shell::createDelivered(dir.filePath("Korvane1.mdb"), "system");
  // The text of the delivered file is the yardstick: after the upgrade the stored view must match
  // it character for character.
  const QString wanted = m->scalar("SELECT sql FROM sqlite_master WHERE name = 'vxsdk'").toString();
  m->execute("DROP VIEW vxsdk");
  m->execute(
      "CREATE VIEW vxsdk AS SELECT xsdk.xsdh AS xsdh, xsdk1.ja AS ja FROM xsdk "
      "INNER JOIN xsdk1 ON xsdk.xsdh = xsdk1.xsdh LEFT JOIN xpml ON xsdk1.cinvcode = xpml.xpbm");
  // This view is missing altogether, whereas vxsdk exists with another text; both cases must end
  // with the view in place.
  m->execute("DROP VIEW vjhdk");
  QStringList reports;
  shell::upgradeDatabases(*m, *s, dir.filePath("data.ini"),
                          [&](const QString& e) { reports << e; });
  EXPECT_TRUE(reports.isEmpty()) << reports.join("\n").toStdString();
  EXPECT_EQ(m->scalar("SELECT sql FROM sqlite_master WHERE name = 'vxsdk'").toString(), wanted);
  EXPECT_TRUE(m->columnExists("vjhdk", "lp"));
  EXPECT_TRUE(m->columnExists("vkfdj", "memo"));
  // Two rows of one code: a line counts once.
  m->execute("INSERT INTO xpml (xpbm, xpname) VALUES ('P1', '甲'), ('p1', '乙')");
  m->execute("INSERT INTO xsdk (xsdh, kfname) VALUES ('S1', '张三')");
  m->execute("INSERT INTO xsdk1 (xsdh, cinvcode, ja) VALUES ('S1', 'P1', 5)");
  // Joining both product rows would count 2. The line has no cinvname of its own, so the name must
  // come from the product row P1.
  EXPECT_EQ(m->scalar("SELECT count(*) || ' ' || min(xpname) FROM vxsdk").toString(), "1 甲");
}
