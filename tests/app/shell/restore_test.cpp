/*
 * Drives the restore window Frmbak1 with scripted answers and checks what it does to the main
 * database file. The system database holds the log of copies (bak1), the window offers what is
 * logged there, and its Command1 button asks a question before the main file is replaced. A
 * successful restore leaves the main file equal to the copy and a new connection in ls().maindb,
 * while a refused one must leave both the file bytes and the connection as they were. The last
 * fixture repeats this with the counter window open, which has to close before the file can be
 * replaced.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "app/counter/fpos.h"
#include "app/shell/backup.h"
#include "app/shell/frmbak1.h"
#include "app/shell/frmmain.h"
#include "app/shell/loginstate.h"
#include "platform/db/backup.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/windowregistry.h"
#include "tests/app/counter/fpostest.h"
#include "tests/support/casenames.h"
#include "tests/support/shelltest.h"

namespace {

// A file that cannot be opened gives an empty array, so a missing file and an empty one compare
// equal here.
QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT leaves only this helper; the calling test runs on with the failure recorded.
// ASSERT also needs a function returning void.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// The copy in good is taken when P1 is the only product added, so a test can tell restored data
// from later changes by the name of P1 and the number of products.
class RestoreTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    folder = dir.filePath("copies");
    ASSERT_TRUE(QDir().mkpath(folder));
    ls().maindb->execute("INSERT INTO xpml (xpbm, xpname) VALUES ('P1', '商品一')");
    good = folder + "/Korvanebak1.mdb";
    kv::db::backupTo(*ls().maindb, good);
  }

  // Only the log row is written, no file is made or looked for. The log lives in the system
  // database, so replacing the main file does not touch it.
  static void logCopy(const QString& date, const QString& path, const QString& file) {
    ls().sysdb->execute("INSERT INTO bak1 (ddate, path, filename) VALUES (?, ?, ?)",
                        {date, path, file});
  }
  // Runs the window: the copy shown in Text2 is restored with the given answer to the question.
  void restoreShown(int answer = kv::forms::AnsYes) {
    // The window reads the log when it is constructed, so copies have to be logged before this
    // line.
    Frmbak1 w;
    w.show();
    prompter->answers = {answer};
    w.findChild<QPushButton*>("Command1")->click();
    // The window closes whether the copy was restored or there was nothing to restore.
    EXPECT_FALSE(w.isVisible());
  }
  static QString productName() {
    return ls().maindb->scalar("SELECT xpname FROM xpml WHERE xpbm = 'P1'").toString();
  }

  QString folder, good;
};

TEST_F(RestoreTest, ListsTheLoggedCopiesNewestFirst) {
  // With no copies logged the grid still has six rows, the heading and five blank ones.
  Frmbak1 empty;
  auto* grid = empty.findChild<kv::forms::FlexGrid*>("MSFlexGrid1");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->rows(), 6);
  EXPECT_EQ(grid->cols(), 2);
  EXPECT_EQ(grid->textMatrix(0, 0), "备份日期");
  EXPECT_EQ(grid->textMatrix(0, 1), "备份路径及文件名");
  EXPECT_EQ(grid->colWidth(0), 1200);
  EXPECT_EQ(grid->colWidth(1), 6400);
  EXPECT_TRUE(empty.findChild<QLineEdit*>("Text2")->text().isEmpty());

  // The dates go in out of order, so the sorting cannot come from the order of insertion. The
  // paths cover outer blanks, which are trimmed, a folder without a final slash, which gets one,
  // and "/b/", whose slash is not doubled.
  logCopy("2024-03-01", " /a ", " Korvanebak1.mdb ");
  logCopy("2024-03-10", "/c", "Korvanebak3.mdb");
  logCopy("2024-03-05", "/b/", "Korvanebak2.mdb");
  Frmbak1 w;
  grid = w.findChild<kv::forms::FlexGrid*>("MSFlexGrid1");
  EXPECT_EQ(grid->rows(), 6);
  QStringList shown;
  for (int r = 1; r < 4; ++r) shown << grid->textMatrix(r, 0) + " " + grid->textMatrix(r, 1);
  EXPECT_EQ(shown, QStringList({"2024-03-10 /c/Korvanebak3.mdb", "2024-03-05 /b/Korvanebak2.mdb",
                                "2024-03-01 /a/Korvanebak1.mdb"}));
  auto* text1 = w.findChild<QLineEdit*>("Text1");
  auto* text2 = w.findChild<QLineEdit*>("Text2");
  EXPECT_EQ(text1->text(), "2024-03-10");
  EXPECT_EQ(text2->text(), "/c/Korvanebak3.mdb");
  // Moving to another row copies its date and path into the two boxes; the newest copy was there
  // without any selection.
  grid->setRow(3);
  EXPECT_EQ(text1->text(), "2024-03-01");
  EXPECT_EQ(text2->text(), "/a/Korvanebak1.mdb");

  // Ten copies at most, and the grid grows to take them.
  for (int i = 4; i <= 12; ++i) logCopy(QString("2024-04-%1").arg(i, 2, 10, QChar('0')), "/d", "x");
  // Nine April copies join the three from March, twelve in all. Ten are shown under the heading,
  // hence 11 rows: the nine of April and then 2024-03-10, while 03-05 and 03-01 drop out.
  Frmbak1 many;
  grid = many.findChild<kv::forms::FlexGrid*>("MSFlexGrid1");
  EXPECT_EQ(grid->rows(), 11);
  EXPECT_EQ(grid->textMatrix(1, 0), "2024-04-12");
  EXPECT_EQ(grid->textMatrix(10, 0), "2024-03-10");
}

TEST_F(RestoreTest, ALoggedSoundCopyReplacesTheMainFileAndMaindbSeesIt) {
  logCopy("2024-03-15", folder, "Korvanebak1.mdb");
  // These two changes come after the copy was made; the restore has to undo both, the new name and
  // the extra product.
  ls().maindb->execute("UPDATE xpml SET xpname = '改过的名字'");
  ls().maindb->execute("INSERT INTO xpml (xpbm, xpname) VALUES ('P2', '商品二')");
  const auto before = ls().maindb;

  restoreShown();
  EXPECT_EQ(prompter->texts(),
            QStringList({"当前数据库将被所选的备份替换，是否继续？", "请注意：当前数据库已恢复"}));
  EXPECT_EQ(prompter->box(1).title, "提示");
  EXPECT_EQ(prompter->box(1).style, kv::forms::MsgExclamation);
  ASSERT_NE(ls().maindb, nullptr);
  // The restore puts another connection object into maindb, so a pointer fetched earlier no longer
  // stands for the current database.
  EXPECT_NE(ls().maindb, before);
  EXPECT_EQ(productName(), "商品一");
  EXPECT_EQ(ls().maindb->scalar("SELECT count(*) FROM xpml").toInt(), 1);
  // This comparison has to come before the insert of P3 below, which changes the main file.
  EXPECT_EQ(bytesOf(shell::mainFilePath()), bytesOf(good));
  // Nothing is left beside the main file, and the copy itself is untouched.
  EXPECT_EQ(QDir(ls().programDir).entryList({"Korvane.mdb*"}, QDir::Files),
            QStringList{"Korvane.mdb"});
  ls().maindb->execute("INSERT INTO xpml (xpbm, xpname) VALUES ('P3', '商品三')");
  // The main file now holds P1 and P3, the copy still only P1. A count of 2 here would mean that
  // the program was working on the copy itself.
  EXPECT_EQ(kv::db::Database::open(good)->scalar("SELECT count(*) FROM xpml").toInt(), 1);
}

constexpr const char* kNotSound = "此文件不是完好的本系统数据备份，不能恢复！";

// One way a restore is turned down; the name also selects the branch in prepare that makes the
// file.
struct Refusal {
  const char* name;
  int answer;
  const char* message;  // the plain box
};

// Googletest finds this by overload and prints the name of a failing case instead of the raw bytes
// of the struct.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class RestoreRefusalTest : public RestoreTest, public ::testing::WithParamInterface<Refusal> {
 protected:
  // Makes the file the case is about and returns its path; it is logged unless unlisted.
  QString prepare(const std::string& name) {
    const QString path = folder + "/Korvanebak2.mdb";
    // A sound and logged copy, so the answer No is the only thing that stops the restore.
    if (name == "declined") return good;
    if (name == "unlisted") {
      // The copy is sound as well; only its missing log entry stands against it.
      kv::db::backupTo(*ls().maindb, path);
      return path;
    }
    if (name == "corrupt") {
      QByteArray bytes = bytesOf(good);
      // The first 4096 bytes stay intact, so the file still begins like a real database. After
      // that one byte is overwritten at 4096, 8192 and so on, damage that a look at the start of
      // the file would not find.
      for (qsizetype i = 4096; i < bytes.size(); i += 4096) bytes[i] = char(0x7F);
      writeBytes(path, bytes);
    } else if (name == "truncated") {
      writeBytes(path, bytesOf(good).left(8192 + 100));
    } else if (name == "foreign") {
      // A sound database with the wrong layout: the system file in place of the main one.
      kv::db::backupTo(*ls().sysdb, path);
    } else if (name == "no payables table") {  // the start would refuse it
      kv::db::backupTo(*ls().maindb, path);
      // The table is dropped from the finished copy, so the main file keeps it.
      kv::db::Database::open(path)->execute("DROP TABLE ap_bill");
    } else if (name == "no sale time column") {  // the start would refuse it too
      kv::db::backupTo(*ls().maindb, path);
      kv::db::Database::open(path)->execute("ALTER TABLE xsdk DROP COLUMN ttime");
    } else if (name == "text") {
      writeBytes(path, "这不是数据库");
    } else if (name == "missing") {
      // logged, but gone from the folder
    }
    return path;
  }
};

TEST_P(RestoreRefusalTest, LeavesTheMainFileByteForByteAndMaindbOpen) {
  const Refusal& c = GetParam();
  // The file is made before the product is renamed below, so a copy of the main file holds the old
  // name and a restore done by mistake would show in productName.
  const QString path = prepare(c.name);
  logCopy("2024-03-15", folder, "Korvanebak1.mdb");
  // The good copy is already logged above, and the unlisted case depends on its path staying out
  // of the log.
  if (std::string(c.name) != "unlisted" && path != good)
    logCopy("2024-03-16", folder, "Korvanebak2.mdb");
  ls().maindb->execute("UPDATE xpml SET xpname = '当前的名字'");
  // Read after the rename, because that changes the file too.
  const QByteArray mainBefore = bytesOf(shell::mainFilePath());
  const auto db = ls().maindb;

  Frmbak1 w;
  w.show();
  // The window offers logged copies only; a path put into the box bypasses the list.
  w.findChild<QLineEdit*>("Text2")->setText(" " + path + " ");
  prompter->answers = {c.answer};
  w.findChild<QPushButton*>("Command1")->click();
  EXPECT_FALSE(w.isVisible());

  ASSERT_FALSE(prompter->boxes.empty());
  // The question may have been shown first, so the outcome is in the last box.
  const auto& box = prompter->boxes.back();
  // The box says what happened in the program's words; the engine's text and the file names
  // go to the error output.
  EXPECT_EQ(box.text, QString::fromUtf8(c.message));
  EXPECT_EQ(box.title, "Korvane");
  EXPECT_EQ(box.style, kv::forms::MsgOk);
  EXPECT_EQ(bytesOf(shell::mainFilePath()), mainBefore);
  EXPECT_EQ(ls().maindb, db);
  // Reading through the old connection shows that it still works, not just that the pointer is the
  // same.
  EXPECT_EQ(productName(), "当前的名字");
  EXPECT_EQ(QDir(ls().programDir).entryList({"Korvane.mdb*"}, QDir::Files),
            QStringList{"Korvane.mdb"});
}

// Only the first case answers No. The others answer Yes, so the refusal has to come from the check
// of the log or the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreRefusalTest,
    ::testing::Values(Refusal{"declined", kv::forms::AnsNo, "Operation Failed"},
                      Refusal{"unlisted", kv::forms::AnsYes, "此文件不在备份记录中，不能恢复！"},
                      Refusal{"corrupt", kv::forms::AnsYes, kNotSound},
                      Refusal{"truncated", kv::forms::AnsYes, kNotSound},
                      Refusal{"foreign", kv::forms::AnsYes, kNotSound},
                      Refusal{"no payables table", kv::forms::AnsYes, kNotSound},
                      Refusal{"no sale time column", kv::forms::AnsYes, kNotSound},
                      Refusal{"text", kv::forms::AnsYes, kNotSound},
                      Refusal{"missing", kv::forms::AnsYes, "2"}),
    kv::test::CaseName());

TEST_F(RestoreTest, AnEmptyLogOrNetworkModeRestoresNothing) {
  const QByteArray mainBefore = bytesOf(shell::mainFilePath());
  restoreShown();
  EXPECT_EQ(prompter->texts(), QStringList{"没有可恢复的备份文件！"});

  logCopy("2024-03-15", folder, "Korvanebak1.mdb");
  // A sound copy is logged by now, so network mode alone causes the refusal, and the single box
  // shows that no question was asked.
  ls().ssh = "1";
  prompter->boxes.clear();
  restoreShown();
  EXPECT_EQ(prompter->texts(), QStringList{"网络用户不能恢复数据！"});
  EXPECT_EQ(bytesOf(shell::mainFilePath()), mainBefore);
  EXPECT_NE(ls().maindb, nullptr);
}

// The counter, which reads and writes the main file, open while a copy is restored.
class RestoreWithCounterTest : public counter::test::FposTest {
 protected:
  void SetUp() override {
    FposTest::SetUp();
    // Taken before any sale, so a restore brings the number of sales back to 0.
    kv::db::backupTo(db(), dir.filePath("Korvanebak1.mdb"));
    ls().sysdb->execute(
        "INSERT INTO bak1 (ddate, path, filename) VALUES ('2024-03-15', ?, 'Korvanebak1.mdb')",
        {dir.path()});
  }
  // 开始恢复 on the newest copy, with the answer to the question before the replacement.
  void restoreNewest(int answer) {
    Frmbak1 w;
    w.show();
    // Boxes from earlier steps are dropped, so the question comes first in the list.
    prompter->boxes.clear();
    prompter->answers = {answer};
    w.findChild<QPushButton*>("Command1")->click();
  }
  // A cash sale of one P2 with F5.
  static void sell(Fpos& w) {
    enterCode(w, "P2");
    type(w, 14, "5");
    key(w, Qt::Key_F5);
  }
};

// Asked in place of the shorter question when other windows are open, since those will be closed.
constexpr const char* kQuestionWithWindows =
    "当前数据库将被所选的备份替换，其他已打开的窗口将被关闭，是否继续？";

TEST_F(RestoreWithCounterTest, TheCounterIsClosedFirstAndOpensAgainOnTheRestoredFile) {
  showMainWindow();
  // The restore unloads this window, so the reference must not be used after it.
  Fpos& before = open();
  sell(before);
  ASSERT_EQ(count("xsdk"), 1);  // a sale the copy does not hold

  restoreNewest(kv::forms::AnsYes);
  EXPECT_EQ(prompter->texts(), QStringList({kQuestionWithWindows, "请注意：当前数据库已恢复"}));
  EXPECT_FALSE(kv::forms::isLoaded<Fpos>());
  EXPECT_TRUE(kv::forms::isLoaded<frmmain>());  // the program goes on
  EXPECT_EQ(count("xsdk"), 0);

  // Opened again, the counter works on the restored file: its numbers start again there.
  Fpos& after = open();
  key(after, Qt::Key_F4);
  // The sale made before the restore had used up the first number. A counter still working with
  // the old data would show XSD0000002 here.
  EXPECT_EQ(box(after, 1)->text(), "XSD0000001");
  sell(after);
  EXPECT_EQ(count("xsdk"), 1);
  EXPECT_EQ(count("xpmxk WHERE lp = '02'"), 1);
}

TEST_F(RestoreWithCounterTest, NoRestoreWhileTheCounterStaysOpen) {
  const QByteArray mainBefore = bytesOf(shell::mainFilePath());
  const auto connection = ls().maindb;
  Fpos& w = open();
  enterCode(w, "P2");  // a sale half entered
  ASSERT_EQ(w.slip().lineCount(), 1);

  // The user says no.
  restoreNewest(kv::forms::AnsNo);
  EXPECT_EQ(prompter->texts(), QStringList({kQuestionWithWindows, "Operation Failed"}));
  EXPECT_TRUE(kv::forms::isLoaded<Fpos>());

  // The user says yes, but the counter will not close with its sale unsaved.
  restoreNewest(kv::forms::AnsYes);
  // The counter may show boxes of its own while it refuses to close, so only the first and the
  // last box are checked.
  ASSERT_GE(prompter->boxes.size(), 2u) << prompter->texts().join('|').toStdString();
  EXPECT_EQ(prompter->boxes.front().text, kQuestionWithWindows);
  EXPECT_EQ(prompter->boxes.back().text, "有窗口未能关闭，数据没有恢复！");
  EXPECT_EQ(prompter->boxes.back().title, "Korvane");
  ASSERT_TRUE(kv::forms::isLoaded<Fpos>());
  EXPECT_EQ(bytesOf(shell::mainFilePath()), mainBefore);
  EXPECT_EQ(ls().maindb, connection);

  // The counter goes on with its sale.
  type(w, 14, "5");
  key(w, Qt::Key_F5);
  // The half-entered sale survived both attempts and is saved once, so the next number is
  // XSD0000002.
  EXPECT_EQ(count("xsdk"), 1);
  key(w, Qt::Key_F4);
  EXPECT_EQ(box(w, 1)->text(), "XSD0000002");
}

}  // namespace
