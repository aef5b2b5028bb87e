/*
 * Tests the backup window, which copies the open main database into a chosen folder under a
 * numbered name and logs the copy. The number comes from cs1 in the system database and the log
 * goes to bak1 there; a successful copy adds one log row and raises the number by one. backUp
 * drives the real window through its controls, while the prompter supplies the answers and records
 * the message boxes. After a refusal or failure the tests look at files, log and number together,
 * as none of them may have moved.
 */
#include "app/shell/backup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "app/shell/frmbak.h"
#include "app/shell/loginstate.h"
#include "tests/support/rowtexts.h"
#include "tests/support/shelltest.h"

namespace {

class BackupTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    folder = dir.filePath("copies");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The number stored here is the one the next copy takes, so the first file is Korvanebak3.mdb
    // and the number then reads 4.
    ls().sysdb->execute("UPDATE cs1 SET cs = 3");
    ls().maindb->execute("INSERT INTO xpml (xpbm, xpname) VALUES ('P1', '商品一')");
  }

  // Runs the window: the folder typed into Dir1, then 开始备份.
  void backUp(const QString& into) {
    // Each run uses a fresh window. Whether it closed itself is noted at the end, because the
    // window is gone once this function returns.
    Frmbak w;
    w.show();
    w.findChild<QLineEdit*>("Dir1")->setText(into);
    w.findChild<QPushButton*>("Command1")->click();
    stillOpen = w.isVisible();
  }
  static qint64 counter() { return ls().sysdb->scalar("SELECT cs FROM cs1").toInt(); }
  static QStringList log() {
    return kv::test::rows(*ls().sysdb, "SELECT ddate, path, filename FROM bak1 ORDER BY rowid");
  }
  static QStringList files(const QString& in) {
    return QDir(in).entryList(QDir::Files, QDir::Name);
  }

  QString folder;
  bool stillOpen = false;
};

TEST_F(BackupTest, WritesASoundCopyUnderTheNextNumberAndLogsIt) {
  {
    Frmbak w;
    EXPECT_EQ(w.windowTitle(), "备份数据");
    // The folder dialog is answered from this queue, and the chosen path has to arrive in the same
    // field that backUp types into.
    prompter->folders = {folder};
    w.findChild<QPushButton*>("Command3")->click();
    EXPECT_EQ(w.findChild<QLineEdit*>("Dir1")->text(), folder);
  }
  // Sets the working date far from the clock's date, so the log row below shows which of the two
  // was used.
  ls().workdate = QDate(2020, 1, 1);
  backUp(folder);
  EXPECT_FALSE(stillOpen);
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "请注意：当前数据库已备份到 " + folder + "文件夹中");
  EXPECT_EQ(prompter->boxes[0].title, "提示");
  EXPECT_EQ(prompter->boxes[0].style, kv::forms::MsgExclamation);
  EXPECT_EQ(files(folder), QStringList{"Korvanebak3.mdb"});

  // The copy is opened as a database of its own: its integrity, a seeded row and the presence of a
  // table show that it is complete and not just a file with the right name.
  auto copy = kv::db::Database::open(folder + "/Korvanebak3.mdb");
  EXPECT_EQ(copy->scalar("PRAGMA integrity_check").toString(), "ok");
  EXPECT_EQ(copy->scalar("SELECT xpname FROM xpml WHERE xpbm = 'P1'").toString(), "商品一");
  EXPECT_TRUE(copy->tableExists("bj"));
  // The log has the computer's date, not the working date.
  EXPECT_EQ(log(), QStringList{"2024-03-15|" + folder + "|Korvanebak3.mdb"});
  EXPECT_EQ(counter(), 4);

  // The clock moves on a day while the working date stays, and the second log row follows the
  // clock. The first copy is still there beside the second.
  clock.set(QDateTime(QDate(2024, 3, 16), QTime(8, 0)));
  backUp(folder);
  EXPECT_EQ(files(folder), QStringList({"Korvanebak3.mdb", "Korvanebak4.mdb"}));
  EXPECT_EQ(log().last(), "2024-03-16|" + folder + "|Korvanebak4.mdb");
  EXPECT_EQ(counter(), 5);
  // The main database stays open and usable.
  EXPECT_EQ(ls().maindb->scalar("SELECT count(*) FROM xpml").toInt(), 1);
}

TEST_F(BackupTest, AnExistingCopyIsReplacedOnlyWhenTheUserAgrees) {
  const QString target = folder + "/Korvanebak3.mdb";
  QFile old(target);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("older copy");
  old.close();

  // After a No there are two boxes, the question and then the failure notice. The window closes,
  // and the old file, the log and the number stay as they were, so the next attempt meets the same
  // name again.
  prompter->answers = {kv::forms::AnsNo};
  backUp(folder);
  EXPECT_FALSE(stillOpen);
  ASSERT_EQ(prompter->boxes.size(), 2u);
  EXPECT_EQ(prompter->boxes[0].text, "文件夹中已有文件“Korvanebak3.mdb”，是否替换？");
  EXPECT_EQ(prompter->boxes[1].text, "Operation Failed");
  EXPECT_EQ(prompter->boxes[1].title, "Korvane");
  EXPECT_EQ(prompter->boxes[1].style, kv::forms::MsgOk);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "older copy");
  old.close();
  EXPECT_TRUE(log().isEmpty());
  EXPECT_EQ(counter(), 3);

  prompter->boxes.clear();
  prompter->answers = {kv::forms::AnsYes};
  backUp(folder);
  EXPECT_EQ(prompter->lastBox().title, "提示");
  // The older content was plain text, so opening the file as a database and counting its product
  // proves that it was replaced. The file list then shows that nothing temporary was left beside
  // it.
  EXPECT_EQ(kv::db::Database::open(target)->scalar("SELECT count(*) FROM xpml").toInt(), 1);
  EXPECT_EQ(files(folder), QStringList{"Korvanebak3.mdb"});
  EXPECT_EQ(log().size(), 1);
  EXPECT_EQ(counter(), 4);
}

TEST_F(BackupTest, AFailedCopyLogsNothingAndKeepsAnOlderCopy) {
  const QString missing = dir.filePath("no such folder");
  backUp(missing);
  EXPECT_FALSE(stillOpen);
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].title, "Korvane");
  // The error number only: the engine's text and the file name go to the error output.
  EXPECT_EQ(prompter->boxes[0].text, "14");
  // The missing folder is reported and not created.
  EXPECT_FALSE(QFileInfo::exists(missing));
  EXPECT_TRUE(log().isEmpty());
  EXPECT_EQ(counter(), 3);

  // A copy that fails half-way, over an existing copy the user agreed to replace: the old
  // copy stays as it was (the place of the new one is blocked here by a folder).
  const QString target = folder + "/Korvanebak3.mdb";
  QFile old(target);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("older copy");
  old.close();
  // A new copy is first built beside the target, under its name with .part added. A folder at that
  // path, holding another folder so that it cannot simply be removed, makes the copy fail before
  // the old file is touched.
  ASSERT_TRUE(QDir().mkpath(target + ".part/blocked"));
  prompter->boxes.clear();
  prompter->answers = {kv::forms::AnsYes};
  backUp(folder);
  // The first box is the question whether to replace the file, answered with Yes; the second is
  // the error.
  ASSERT_EQ(prompter->boxes.size(), 2u);
  EXPECT_EQ(prompter->boxes[1].title, "Korvane");
  EXPECT_EQ(prompter->boxes[1].text, "14");
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "older copy");
  EXPECT_TRUE(log().isEmpty());
  EXPECT_EQ(counter(), 3);
}

TEST_F(BackupTest, NetworkModeAndAnEmptyFolderWriteNothing) {
  // A folder of blanks counts as none: no message appears and the window stays open for another
  // entry.
  backUp("  ");
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(prompter->boxes.empty());

  // Switches the login state to network use. The folder is valid this time, so the refusal comes
  // from the mode alone, and it has to come before anything is written.
  ls().ssh = "1";
  backUp(folder);
  EXPECT_EQ(prompter->texts(), QStringList{"网络用户不能备份数据！"});
  EXPECT_EQ(prompter->box(0).title, "Korvane");
  EXPECT_TRUE(files(folder).isEmpty());
  EXPECT_TRUE(log().isEmpty());
  EXPECT_EQ(counter(), 3);
}

}  // namespace
