#include "app/shell/purge.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <map>
#include <tuple>

#include "app/shell/frmdate.h"
#include "app/shell/frmdele.h"
#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"
#include "tests/support/rowtexts.h"
#include "tests/support/shelltest.h"

namespace {

using Stock = std::map<std::pair<QString, QString>, double>;  // (warehouse, product) -> stock

const QDate kCutoff(2024, 1, 31);

// Two warehouses, products priced per package of 12 (P1), per piece with no package count (P2),
// one no longer listed (P3), one whose movements cancel out (P4), and a name change of P1;
// movements before, on and after the cut-off date.
class PurgeTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db().execute(
        "INSERT INTO xpml (xpbm, xpname, sl, jj) VALUES ('P1', '商品一', 12, 60), "
        "('P2', '商品二', 0, 8), ('P4', '商品四', 1, 3)");
    // dh, date, movement, warehouse, code, name, in, out
    const std::tuple<const char*, const char*, const char*, const char*, const char*, const char*,
                     double, double>
        rows[] = {
            {"JHD0000001", "2024-01-10", "01", "01", "P1", "商品一", 24, 0},
            {"JHD0000001", "2024-01-10", "01", "01", "P2", "商品二", 10, 0},
            {"JHD0000003", "2024-01-12", "01", "01", "P1", "旧名", 2, 0},
            {"CSD0000001", "2024-01-15", "03", "02", "P3", "商品三", 4, 0},
            {"XSD0000001", "2024-01-20", "02", "01", "P1", "商品一", 0, 5},
            {"TBD0000001", "2024-01-25", "05", "02", "P1", "商品一", 6, 0},
            {"TBD0000001", "2024-01-25", "05", "01", "P1", "商品一", -6, 0},
            {"JHD0000004", "2024-01-26", "01", "02", "P4", "商品四", 2, 0},
            {"XSD0000003", "2024-01-27", "02", "02", "P4", "商品四", 0, 2},
            {"PDD0000001", "2024-01-31", "04", "01", "P2", "商品二", -1.5, 0},
            {"XSD0000004", "2024-01-31 10:00:00", "02", "01", "P2", "商品二", 0, 1},
            {"JHD0000002", "2024-02-01", "01", "02", "P2", "商品二", 7, 0},
            {"XSD0000002", "2024-02-05", "02", "01", "P1", "商品一", 0, 3},
        };
    for (const auto& [dh, date, lp, wh, code, name, in, out] : rows)
      db().execute(
          "INSERT INTO xpmxk (dh, ddate, lp, cwhcode, cinvcode, cinvname, sl, sl1) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
          {dh, date, lp, wh, code, name, in, out});
    // One document of each kind on the cut-off day and one the day after, each with a line.
    for (const auto& [header, lines, number, prefix] : kDocuments) {
      for (const auto& [date, serial] :
           {std::pair{"2024-01-31", "1"}, std::pair{"2024-02-01", "2"}}) {
        const QString dh = QString(prefix) + "000000" + serial;
        db().execute(QString("INSERT INTO %1 (%2, ddate) VALUES (?, ?)")
                         .arg(QString(header), QString(number)),
                     {dh, date});
        db().execute(QString("INSERT INTO %1 (%2, cinvcode) VALUES (?, 'P1')")
                         .arg(QString(lines), QString(number)),
                     {dh});
      }
    }
    // Receivables: settled and open up to the cut-off, settled after it.
    for (const auto& [slip, date, open] :
         {std::tuple{"XSD0000001", "2024-01-20", 0.0}, std::tuple{"XSD0000003", "2024-01-27", 50.0},
          std::tuple{"XSD0000002", "2024-02-05", 0.0}}) {
      db().execute("INSERT INTO ap_bill (cvouchid, ddate, imoney, irmoney) VALUES (?, ?, 100, ?)",
                   {slip, date, open});
      db().execute(
          "INSERT INTO ap_billmx (cvouchid, cvouch, ddate, cmemo) VALUES (?, ?, ?, '销售')",
          {slip, slip, date});
    }
    db().execute("INSERT INTO bj (dh, kfname, ddate) VALUES ('1', '客户甲', '2024-01-05')");
  }

  static kv::db::Database& db() { return *ls().maindb; }

  static Stock stock() {
    Stock s;
    auto rs = db().openRecordset("SELECT cwhcode, cinvcode, sl FROM xpzk");
    for (; !rs.eof(); rs.moveNext()) s[{rs.text(0), rs.text(1)}] = rs.number(2);
    return s;
  }
  // Every row of a query, columns joined by '|', in order.
  static QStringList dump(const QString& sql) { return kv::test::rows(db(), sql); }
  static QStringList carried() {
    return dump(
        "SELECT cwhcode, cinvcode, cinvname, sl, dj, ddate, sl1 FROM xpmxk "
        "WHERE lp = '03' AND dh = '期初数据' ORDER BY cwhcode, cinvcode, cinvname");
  }
  static QStringList everything() {
    QStringList all = dump("SELECT * FROM xpmxk ORDER BY rowid");
    for (const char* t : {"xsdk", "xsdk1", "jhdk", "jhdk1", "tbdk", "tbdk1", "pddk", "pddk1",
                          "csdk", "csdk1", "ap_bill", "ap_billmx", "bj"})
      all << dump(QString("SELECT '%1', * FROM %1 ORDER BY rowid").arg(t));
    return all;
  }

  static constexpr std::tuple<const char*, const char*, const char*, const char*> kDocuments[] = {
      {"xsdk", "xsdk1", "xsdh", "XSD"},
      {"jhdk", "jhdk1", "jhdh", "JHD"},
      {"tbdk", "tbdk1", "jhdh", "TBD"},
      {"pddk", "pddk1", "jhdh", "PDD"},
      {"csdk", "csdk1", "jhdh", "CSD"}};
};

TEST_F(PurgeTest, FoldsTheLedgerWithoutChangingAnyStockFigure) {
  const Stock before = stock();
  shell::purgeUpTo(db(), kCutoff);

  EXPECT_EQ(stock(), before);
  // One row per warehouse, code and name; price per base unit; quantity 0 kept.
  EXPECT_EQ(carried(),
            QStringList({"01|P1|商品一|13|5|2024-01-31|0", "01|P1|旧名|2|5|2024-01-31|0",
                         "01|P2|商品二|8.5|8|2024-01-31|0", "02|P1|商品一|6|5|2024-01-31|0",
                         "02|P3|商品三|4|0|2024-01-31|0", "02|P4|商品四|0|3|2024-01-31|0"}));
  // Nothing else is left up to the cut-off; a time of day on the cut-off day counts as later.
  EXPECT_EQ(dump("SELECT dh, ddate FROM xpmxk WHERE lp <> '03' ORDER BY ddate"),
            QStringList({"XSD0000004|2024-01-31 10:00:00", "JHD0000002|2024-02-01",
                         "XSD0000002|2024-02-05"}));

  // A second run on the same date changes no quantity.
  const QStringList firstRun = carried();
  shell::purgeUpTo(db(), kCutoff);
  EXPECT_EQ(carried(), firstRun);
  EXPECT_EQ(stock(), before);
}

// A code stored twice is priced from its first stored row, whatever order the code index keeps
// the two rows in (here the later row's category sorts first).
TEST_F(PurgeTest, ACodeStoredTwiceIsPricedFromItsFirstRow) {
  db().execute("UPDATE xpml SET pb = '02' WHERE xpbm = 'P4'");
  db().execute("INSERT INTO xpml (xpbm, xpname, pb, sl, jj) VALUES ('P4', '商品四乙', '01', 1, 9)");
  shell::purgeUpTo(db(), kCutoff);
  EXPECT_EQ(dump("SELECT dj FROM xpmxk WHERE dh = '期初数据' AND cinvcode = 'P4'"),
            QStringList({"3"}));
}

TEST_F(PurgeTest, DeletesDocumentsAndSettledReceivablesUpToTheCutoffOnly) {
  shell::purgeUpTo(db(), kCutoff);
  for (const auto& [header, lines, number, prefix] : kDocuments) {
    const QString next = QString(prefix) + "0000002";
    EXPECT_EQ(dump(QString("SELECT %1 FROM %2").arg(QString(number), QString(header))),
              QStringList{next})
        << header;
    EXPECT_EQ(dump(QString("SELECT %1 FROM %2").arg(QString(number), QString(lines))),
              QStringList{next})
        << lines;
  }
  // The open receivable stays with its amount but loses its log; later rows stay whole.
  EXPECT_EQ(dump("SELECT cvouchid, irmoney FROM ap_bill ORDER BY cvouchid"),
            QStringList({"XSD0000002|0", "XSD0000003|50"}));
  EXPECT_EQ(dump("SELECT cvouchid FROM ap_billmx"), QStringList{"XSD0000002"});
  EXPECT_EQ(dump("SELECT dh FROM bj"), QStringList{"1"});
}

TEST_F(PurgeTest, OnlyAReceivableOfNothingToTheCentIsSettled) {
  // A credit return leaves a negative amount open: it is owed all the same.
  for (const auto& [slip, open] : {std::pair{"XSD0000011", -50.0}, std::pair{"XSD0000012", -0.01},
                                   std::pair{"XSD0000013", 0.004}, std::pair{"XSD0000014", -0.004}})
    db().execute("INSERT INTO ap_bill (cvouchid, ddate, imoney, irmoney) VALUES (?, ?, ?, ?)",
                 {slip, "2024-01-30", open, open});
  shell::purgeUpTo(db(), kCutoff);
  EXPECT_EQ(dump("SELECT cvouchid, irmoney FROM ap_bill WHERE cvouchid > 'XSD0000010' "
                 "ORDER BY cvouchid"),
            QStringList({"XSD0000011|-50", "XSD0000012|-0.01"}));
}

TEST_F(PurgeTest, ACutoffBeforeAllDataChangesNothing) {
  const QStringList before = everything();
  shell::purgeUpTo(db(), QDate(2023, 12, 31));
  EXPECT_EQ(everything(), before);
}

TEST_F(PurgeTest, AFailureHalfWayLeavesEverythingAsItWas) {
  db().execute(
      "CREATE TRIGGER refuse BEFORE DELETE ON ap_billmx "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  const QStringList before = everything();
  EXPECT_THROW(shell::purgeUpTo(db(), kCutoff), kv::db::Error);
  EXPECT_EQ(everything(), before);
  EXPECT_FALSE(db().inTransaction());
}

// The window.
class FrmdeleTest : public PurgeTest {
 protected:
  QLineEdit* text1() { return w.findChild<QLineEdit*>("Text1"); }
  void confirm() { w.findChild<QPushButton*>("Command2")->click(); }
  Frmdele w;
};

TEST_F(FrmdeleTest, RefusesAMissingOrWrongDateAndChangesNothing) {
  const QStringList before = everything();
  w.show();
  for (const char* typed : {"", "   ", "2024-13-01"}) {
    prompter->boxes.clear();
    text1()->setText(typed);
    confirm();
    ASSERT_EQ(prompter->boxes.size(), 1u) << typed;
    EXPECT_EQ(prompter->boxes[0].title, "系统提示");
    EXPECT_TRUE(w.isVisible());
  }
  EXPECT_EQ(prompter->boxes[0].text, "截止日期不是正确的日期！请按“年-月-日”录入。");
  text1()->clear();
  prompter->boxes.clear();
  confirm();
  EXPECT_EQ(prompter->texts(), QStringList{"请录入截止日期！"});
  EXPECT_EQ(everything(), before);
}

TEST_F(FrmdeleTest, PurgesClosesAndReportsSuccess) {
  const Stock before = stock();
  w.show();
  text1()->setText(" 2024-01-31 ");
  confirm();
  EXPECT_FALSE(w.isVisible());
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "删除数据已成功完成！");
  EXPECT_EQ(prompter->boxes[0].style, kv::forms::MsgExclamation);
  EXPECT_EQ(stock(), before);
  EXPECT_EQ(carried().size(), 6);
}

TEST_F(FrmdeleTest, AFailureIsReportedAndTheWindowKeepsTheDate) {
  db().execute(
      "CREATE TRIGGER refuse BEFORE DELETE ON ap_billmx "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  const QStringList before = everything();
  w.show();
  text1()->setText("2024-01-31");
  confirm();
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "删除数据失败，数据没有改动！")
      << prompter->boxes[0].text.toStdString();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(text1()->text(), "2024-01-31");
  EXPECT_EQ(everything(), before);
}

TEST_F(FrmdeleTest, ThePickerStartsFromTheComputersDate) {
  ls().workdate = QDate(2024, 1, 2);
  w.show();
  QTimer::singleShot(0, [] {
    auto* picker = qobject_cast<Frmdate*>(QApplication::activeModalWidget());
    ASSERT_NE(picker, nullptr);
    picker->close();  // no choice: the date set before opening comes back
  });
  w.findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(text1()->text(), "2024-03-15");
}

}  // namespace
