#include "app/shell/startup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/shell/dbfiles.h"
#include "app/shell/loginstate.h"
#include "platform/ini/profile.h"
#include "tests/support/scriptedprompter.h"

namespace {

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override { shell::resetLoginState(); }
  void TearDown() override { shell::resetLoginState(); }
  QString ini() const { return dir.filePath("data.ini"); }
  QByteArray iniText() const {
    QFile f(ini());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir;
  kv::test::ScopedPrompter prompter;
};

TEST_F(StartupTest, FreshFolderGetsSettingsInReadingOrderAndUpgradedDatabases) {
  shell::prepareStart(dir.path(), QSize(1024, 768));
  EXPECT_EQ(iniText(),
            "[computer]\r\ncomputer1= \r\n[pos]\r\nSpos=0\r\n[filter]\r\nfilter= \r\n"
            "[sh]\r\nsh=0\r\noption=1\r\n");
  EXPECT_EQ(ls().scrwidth, 1024);
  EXPECT_EQ(ls().scrheight, 768);
  EXPECT_EQ(ls().spos, "0");
  EXPECT_EQ(ls().sfilter, " ");
  EXPECT_EQ(ls().helpFile, dir.filePath("Korvane.chm"));
  EXPECT_TRUE(ls().sysdb->tableExists("option1"));
  EXPECT_TRUE(prompter->boxes.empty());

  // The next start finds everything in place: no upgrade, the same settings file.
  const QByteArray before = iniText();
  shell::resetLoginState();
  shell::prepareStart(dir.path(), QSize(800, 600));
  EXPECT_EQ(iniText(), before);
}

TEST_F(StartupTest, OptionFlagsAreLoaded) {
  shell::prepareStart(dir.path(), QSize(800, 600));
  ls().sysdb->execute("UPDATE option1 SET d2=1 WHERE d1=1");
  shell::resetLoginState();
  shell::prepareStart(dir.path(), QSize(800, 600));
  EXPECT_EQ(ls().optkdj, 0);
  EXPECT_EQ(ls().optzk, 1);
  EXPECT_EQ(ls().optscj, 0);
}

TEST_F(StartupTest, BadSettingsStopWithAMessageNamingTheFile) {
  struct Case {
    const char* key;
    const char* value;
  };
  for (const Case& c : {Case{"sh", "abc"}, Case{"option", "x1"}}) {
    SCOPED_TRACE(c.key);
    QFile::remove(ini());
    kv::ini::WriteIniString("sh", c.key, c.value, ini());
    try {
      shell::prepareStart(dir.path(), QSize(800, 600));
      ADD_FAILURE() << "start-up went on";
    } catch (const shell::StartupError& e) {
      EXPECT_TRUE(e.text().contains(ini()));
      EXPECT_TRUE(e.text().contains(c.value));
    }
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("Korvane.mdb")));
}

TEST_F(StartupTest, NetworkModeWithoutSharedFolderStopsAndCreatesNothing) {
  kv::ini::WriteIniString("sh", "sh", "1", ini());
  try {
    shell::prepareStart(dir.path(), QSize(800, 600));
    ADD_FAILURE() << "start-up went on";
  } catch (const shell::StartupError& e) {
    EXPECT_TRUE(e.text().contains("Korvane.mdb")) << e.what();
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("Korvane.mdb")));
}

// Files that the upgrade mark does not describe: an earlier layout under the mark of a start
// cut short, a main file deleted or emptied since. The check at start completes them all.
TEST_F(StartupTest, EveryStartCompletesTheLayoutWhateverTheMarkSays) {
  for (const char* c : {"earlier layout", "main file deleted", "main file empty"}) {
    SCOPED_TRACE(c);
    const std::string name = c;
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    if (name == "earlier layout") {
      shell::createDelivered(dir.filePath("Korvane.mdb"), "main");
      shell::createDelivered(dir.filePath("Korvane1.mdb"), "system");
    } else {
      shell::prepareStart(dir.path(), QSize(800, 600));
      shell::resetLoginState();
      QFile::remove(dir.filePath("Korvane.mdb"));
      if (name == "main file empty") {
        QFile empty(dir.filePath("Korvane.mdb"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
      }
    }
    kv::ini::WriteIniString("sh", "option", "1", ini());

    shell::prepareStart(dir.path(), QSize(800, 600));
    auto& m = *ls().maindb;
    EXPECT_TRUE(m.columnExists("jhdk", "fk"));
    EXPECT_TRUE(m.columnExists("xsdk1", "memo"));
    EXPECT_TRUE(m.tableExists("bj1"));
    EXPECT_EQ(m.columnNames("vkfdj").size(), 18);
    EXPECT_EQ(ls().sysdb->scalar("SELECT count(*) FROM option1").toInt(), 3);
    // A purchase receipt with its paid flag is saved.
    m.execute("INSERT INTO jhdk (jhdh, fk) VALUES ('JHD0000001', 1)");
    EXPECT_TRUE(prompter->boxes.empty());
    shell::resetLoginState();
  }
}

// A file that cannot be written stops the start with a message naming it, before any save.
TEST_F(StartupTest, AReadOnlyFileOrFolderIsReportedAtStart) {
  shell::prepareStart(dir.path(), QSize(800, 600));
  shell::resetLoginState();
  const auto writable = QFile::ReadOwner | QFile::WriteOwner;
  const auto readOnly = QFile::ReadOwner;
  const auto folderWritable = writable | QFile::ExeOwner;
  const auto folderReadOnly = readOnly | QFile::ExeOwner;
  struct Case {
    const char* name;
    QString path;
    QFile::Permissions locked, unlocked;
  };
  for (const Case& c : {Case{"main file", dir.filePath("Korvane.mdb"), readOnly, writable},
                        Case{"system file", dir.filePath("Korvane1.mdb"), readOnly, writable},
                        Case{"folder", dir.path(), folderReadOnly, folderWritable}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QFile::setPermissions(c.path, c.locked));
    try {
      shell::prepareStart(dir.path(), QSize(800, 600));
      ADD_FAILURE() << "start-up went on";
    } catch (const shell::StartupError& e) {
      const QString named = c.path == dir.path() ? dir.filePath("Korvane.mdb") : c.path;
      EXPECT_TRUE(e.text().contains(named)) << e.what();
    }
    ASSERT_TRUE(QFile::setPermissions(c.path, c.unlocked));
    shell::resetLoginState();
  }
  shell::prepareStart(dir.path(), QSize(800, 600));
}

// A file that lacks a table of the delivered layout stops the start with a message naming the
// file and the table, before the upgrade writes anything and before any save could fail.
TEST_F(StartupTest, AMissingDeliveredTableIsReportedWithItsFile) {
  struct Case {
    const char* file;
    const char* table;
  };
  for (const Case& c :
       {Case{"Korvane.mdb", "xsdk"}, Case{"Korvane.mdb", "xsdk1"}, Case{"Korvane.mdb", "xpmxk"},
        Case{"Korvane.mdb", "ap_bill"}, Case{"Korvane.mdb", "jhdk"}, Case{"Korvane.mdb", "kf"},
        Case{"Korvane.mdb", "xpml"}, Case{"Korvane.mdb", "maxdh"}, Case{"Korvane1.mdb", "usedw"},
        Case{"Korvane1.mdb", "user"}}) {
    SCOPED_TRACE(c.table);
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    {
      auto db = shell::createDelivered(dir.filePath(c.file),
                                       QString(c.file) == "Korvane.mdb" ? "main" : "system");
      db->execute(QStringLiteral("DROP TABLE %1").arg(c.table));
    }
    try {
      shell::prepareStart(dir.path(), QSize(800, 600));
      ADD_FAILURE() << "start-up went on";
    } catch (const shell::StartupError& e) {
      EXPECT_TRUE(e.text().contains(dir.filePath(c.file))) << e.what();
      EXPECT_TRUE(e.text().contains(QStringLiteral("缺少表 %1：").arg(c.table))) << e.what();
    }
    EXPECT_EQ(kv::ini::GetIniString("sh", "option", "", ini()), "0");
    shell::resetLoginState();
  }
}

// A file that lacks a column of the delivered layout stops the start the same way, naming the
// file, the table and the column, before any save could fail on it; a column the upgrade adds
// is added, and a complete file starts.
TEST_F(StartupTest, AMissingDeliveredColumnIsReportedAndAnUpgradeColumnAdded) {
  struct Case {
    const char* name;
    const char* file;
    const char* drop;     // statements run on the file made by a first start
    const char* message;  // what the start says; none: it starts
  };
  const Case cases[] = {
      {"sale time of the main file", "Korvane.mdb", "ALTER TABLE xsdk DROP COLUMN ttime",
       "主数据库的表 xsdk 缺少字段 ttime："},
      {"company fax of the system file", "Korvane1.mdb", "ALTER TABLE usedw DROP COLUMN fax",
       "系统数据库的表 usedw 缺少字段 fax："},
      {"line remark the upgrade adds", "Korvane.mdb",
       "DROP VIEW vkfdj; ALTER TABLE xsdk1 DROP COLUMN memo", nullptr},
      {"complete file", "Korvane.mdb", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    shell::prepareStart(dir.path(), QSize(800, 600));
    shell::resetLoginState();
    kv::db::Database::open(dir.filePath(c.file))->executeScript(c.drop);
    kv::ini::WriteIniString("sh", "option", "0", ini());
    try {
      shell::prepareStart(dir.path(), QSize(800, 600));
      EXPECT_EQ(c.message, nullptr) << "start-up went on";
      EXPECT_TRUE(ls().maindb->columnExists("xsdk1", "memo"));
      EXPECT_EQ(ls().maindb->columnNames("vkfdj").size(), 18);
      EXPECT_EQ(kv::ini::GetIniString("sh", "option", "", ini()), "1");
    } catch (const shell::StartupError& e) {
      ASSERT_NE(c.message, nullptr) << e.what();
      EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.message) + dir.filePath(c.file)))
          << e.what();
      EXPECT_EQ(kv::ini::GetIniString("sh", "option", "", ini()), "0");
    }
    EXPECT_TRUE(prompter->boxes.empty());
    shell::resetLoginState();
  }
}

}  // namespace
