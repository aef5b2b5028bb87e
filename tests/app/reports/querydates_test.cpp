// The dates of the query windows: every query counts the whole of its end day, also for rows
// stored with a time of day, and a date button closed without a choice leaves what the next
// date button relies on.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "app/reports/frmxstj.h"
#include "app/reports/frmys.h"
#include "app/reports/receivables.h"
#include "app/reports/statisticsquery.h"
#include "app/sales/frmdj.h"
#include "app/sales/frmkfkdlq.h"
#include "app/sales/gridslipquery.h"
#include "app/sales/invoicedprices.h"
#include "app/sales/quotation.h"
#include "app/sales/statement.h"
#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"
#include "tests/support/modal.h"
#include "tests/support/queryplans.h"
#include "tests/support/shelltest.h"

namespace {

class QueryDatesTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    addUser("clerk", "pw", {3, 6});
    loginAs("clerk");
  }
  kv::db::Database& db() { return *ls().maindb; }
};

using Range = std::pair<QDate, QDate>;
// The rows a query finds within a range of days (a query with a start date only takes the first).
using Found = std::function<int(kv::db::Database&, const Range&)>;

int statementLines(kv::db::Database& db, const Range& r) {
  int lines = 0;
  for (const QStringList& row : sales::statementRows(db, {"张三", r.first, r.second}))
    if (!row[1].isEmpty()) ++lines;
  return lines;
}

int statistics(kv::db::Database& db, const Range& r) {
  kv::db::Conditions c;
  c.addFilter("ddate", kv::db::FilterTag::DateFrom, r.first.toString(Qt::ISODate));
  c.addFilter("ddate", kv::db::FilterTag::DateTo, r.second.toString(Qt::ISODate));
  return reports::openStatistics(db, reports::salesGroupings()[Frmxstj::ByCustomer], c)
      .recordCount();
}

TEST_F(QueryDatesTest, ADayCountsWholeAlsoForRowsStoredWithATimeOfDay) {
  // A sale, its quotation and its receivable, all stored as older data stores them: with the
  // time of day after the date.
  db().executeScript(
      "INSERT INTO pb (pbbm, pbname) VALUES ('01', '饮料');"
      "INSERT INTO xpml (xpbm, xpname, pb) VALUES ('C01', '可乐', '01');"
      "INSERT INTO xsdk (xsdh, ddate, kfname, kfbm, ja1) VALUES "
      "  ('S1', '2024-03-31 18:30:00', '张三商店', 'K1', 5);"
      "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, sl1, dj, d2, d3, ja) VALUES "
      "  ('S1', 'C01', '可乐', 1, 5, 5, 5, 5);"
      "INSERT INTO bj (dh, kfname, ddate, ja) VALUES ('1', '张三商店', '2024-03-31 18:30:00', 5);"
      "INSERT INTO ap_bill (cdwname, ddate, cvouchid, imoney, irmoney) VALUES "
      "  ('张三商店', '2024-03-31 18:30:00', 'S1', 5, 5);");
  const struct {
    const char* query;
    Found found;
    bool startOnly = false;  // the query has a start date only
  } cases[] = {
      {"报价单查询",
       [](kv::db::Database& db, const Range& r) {
         return int(sales::findQuotations(db, {"张三", r.first, r.second}).size());
       }},
      {"单位销售对帐单", statementLines},
      {"客户开单价查询",
       [](kv::db::Database& db, const Range& r) {
         return int(sales::findInvoicedPrices(db, {"张三", std::nullopt, r.first}).size());
       },
       true},
      {"客户应收款",
       [](kv::db::Database& db, const Range& r) {
         return int(reports::listReceivables(db, {std::nullopt, r.first, r.second}).rows.size());
       }},
      {"销售单查询",
       [](kv::db::Database& db, const Range& r) {
         return sales::openGridSlipQuery(db, {r.first, r.second, {}, std::nullopt}).recordCount();
       }},
      {"销售统计", statistics},
  };
  const QDate day(2024, 3, 31);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(c.found(db(), {day, day}), 1);
    EXPECT_EQ(c.found(db(), {day.addDays(1), day.addDays(1)}), 0);
    if (!c.startOnly) {
      EXPECT_EQ(c.found(db(), {day.addDays(-1), day.addDays(-1)}), 0);
    }
  }
}

// The end day leaves the date index usable: both bounds are a range of the index.
TEST_F(QueryDatesTest, BothBoundsSearchTheDateIndex) {
  const Range march{QDate(2024, 3, 1), QDate(2024, 3, 31)};
  const struct {
    const char* query;
    std::function<void()> run;
    const char* search;
  } cases[] = {
      {"单位销售对帐单", [&] { statementLines(db(), march); },
       "SEARCH xsdk USING COVERING INDEX xsdk_kfname (kfname=? AND ddate>? AND ddate<?)"},
      {"销售单查询",
       [&] {
         sales::openGridSlipQuery(db(), {march.first, march.second, {}, std::nullopt});
       },
       "SEARCH xsdk USING INDEX xsdk_ddate (ddate>? AND ddate<?)"},
      {"销售统计", [&] { statistics(db(), march); },
       "SEARCH xsdk USING INDEX xsdk_ddate (ddate>? AND ddate<?)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    QStringList plans;
    for (const auto& s : kv::test::statementsRunBy(db(), c.run)) plans << s.planText();
    EXPECT_TRUE(plans.join('\n').contains(QString::fromLatin1(c.search)))
        << plans.join('\n').toStdString();
  }
}

// The date buttons of the sales and receivables windows write a chosen date only: closed
// without a choice they leave their box and the date last chosen, which a statistics date
// button closed without a choice writes into its box.
TEST_F(QueryDatesTest, ADateButtonClosedWithoutAChoiceLeavesTheBoxAndTheLastDate) {
  Frmxstj statistics;
  statistics.show();
  auto* lower = statistics.findChild<QLineEdit*>("Text1_0");
  const auto choose = [](const QDate& d) {
    return [d](QDialog& picker) {
      auto* calendar = picker.findChild<QCalendarWidget*>("MonthView1");
      calendar->setSelectedDate(d);
      emit calendar->activated(d);
    };
  };
  const auto cancel = [](QDialog& picker) { picker.reject(); };
  const auto click = [](QWidget& w, const char* name) {
    return [&w, name] { w.findChild<QPushButton*>(name)->click(); };
  };
  kv::test::whileModal(click(statistics, "Command3_0"), choose(QDate(2024, 3, 2)));
  ASSERT_EQ(lower->text(), "2024-03-02");

  const struct {
    std::function<QWidget*()> open;
    const char* button;
    const char* box;
  } cases[] = {
      {[] { return new Frmdj; }, "Command10", "Text1_0"},
      {[] { return new Frmdj; }, "Command9", "Text1_1"},
      {[] { return new Frmkfkdlq; }, "Command4", "Text3"},
      {[] { return new Frmys; }, "Command8", "Text11_0"},
      {[] { return new Frmys; }, "Command7", "Text11_1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    std::unique_ptr<QWidget> w(c.open());
    w->show();
    auto* box = w->findChild<QLineEdit*>(c.box);
    box->setText("2024-01-01");
    kv::test::whileModal(click(*w, c.button), cancel);
    EXPECT_EQ(box->text(), "2024-01-01");
    EXPECT_EQ(ls().seldate, QDate(2024, 3, 2));
    box->clear();
    kv::test::whileModal(click(*w, c.button), cancel);
    EXPECT_EQ(box->text(), "");
    kv::test::whileModal(click(*w, c.button), choose(QDate(2024, 3, 2)));
    EXPECT_EQ(box->text(), "2024-03-02");
  }

  kv::test::whileModal(click(statistics, "Command3_0"), cancel);
  EXPECT_EQ(lower->text(), "2024-03-02");
}

}  // namespace
