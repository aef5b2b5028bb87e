/*
 * Runs one set of tests on three windows, for suppliers, staff and sales methods, each editing one
 * small table. A Kind record supplies what differs, such as how to build the window, its table and
 * columns, its widget names and toolbar numbers. SetUp fills all three tables and then opens the
 * window of the current Kind. The tests press toolbar buttons, type into the boxes, and compare
 * the stored rows, the grid and the messages caught by prompter.
 */
#include "app/masterdata/smalltablewindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>

#include "app/masterdata/frmvendor.h"
#include "app/masterdata/frmxshs.h"
#include "app/masterdata/frmzrgl.h"
#include "app/shell/loginstate.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "tests/support/rowtexts.h"
#include "tests/support/shelltest.h"

namespace {

// What sets the three windows apart, as the tests see it.
struct Kind {
  const char* name;
  std::function<SmallTableWindow*()> make;
  const char* table;
  // SetUp splits this at ", ", so that exact separator matters. The code comes first, and boxes
  // must equal the number of columns.
  const char* columns;  // in the order of the boxes Text1(0), Text1(1), ...
  int boxes;
  const char* grid;
  const char* toolbar;
  int add, change, remove;  // toolbar indexes
  const char* caption;
  // Searched for the button's number as text: "26" hides buttons 2 and 6. This is unambiguous only
  // while a toolbar has fewer than ten buttons.
  const char* hidden;  // toolbar buttons hidden, as digits
  int buttons;
};

// GoogleTest finds this by name and argument type, and prints the window's name for a failed case
// instead of raw bytes.
void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

// The order matters: AddAndChangeWriteOnlyTheirOwnTable indexes these as vendor, zrbm, xshs.
const Kind kKinds[] = {
    {"vendor", [] { return new FrmVendor; }, "vendor",
     "cvencode, cvenname, cventel, cvenlxr, cvenderr", 5, "MSFGd1", "Toolbar1", 3, 4, 5,
     "供应商管理", "26", 8},
    {"staff", [] { return new Frmzrgl; }, "zrbm", "zrbm, zrname, tel", 3, "MSFGd1", "Toolbar1", 3,
     4, 5, "职员管理", "26", 8},
    {"method", [] { return new Frmxshs; }, "xshs", "xsbm, xsname", 2, "MSFlexGrid1", "Toolbar2", 3,
     4, 5, "销售方式", "12", 7},
};

class SmallTableTest : public kv::test::ShellTest, public ::testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Two rows in each table: codes " A1 " and "B2", other columns numbered.
    for (const Kind& k : kKinds) {
      const QStringList cols = QString::fromLatin1(k.columns).split(", ");
      for (const char* code : {" A1 ", "B2"}) {
        // The vendor rows become " A1 ", A1-1 to A1-4 and B2, B2-1 to B2-4. Only the code keeps
        // its blanks.
        kv::db::Params values{code};
        for (int i = 1; i < cols.size(); ++i)
          values.push_back(QStringLiteral("%1-%2").arg(QString::fromUtf8(code).trimmed()).arg(i));
        ls().maindb->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(QLatin1String(k.table), QLatin1String(k.columns),
                                      QString("?,").repeated(cols.size()).chopped(1)),
                             values);
      }
    }
    // Built after the inserts so that its list already holds both rows.
    w.reset(GetParam().make());
    w->show();
  }
  void TearDown() override {
    // As a member the window would otherwise outlive the base class's TearDown.
    w.reset();
    ShellTest::TearDown();
  }

  // Every row of the table as its columns in box order joined by '|'.
  QStringList rows(const char* table = nullptr, const char* columns = nullptr) {
    // By rowid, an added row comes last and a changed one keeps its place, which the tests'
    // indexes rely on.
    return kv::test::rows(*ls().maindb,
                          QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                              .arg(QLatin1String(columns ? columns : GetParam().columns),
                                   QLatin1String(table ? table : GetParam().table)));
  }
  QLineEdit* box(int i) { return w->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i)); }
  void tool(int index) {
    w->findChild<QAction*>(QStringLiteral("%1_%2").arg(GetParam().toolbar).arg(index))->trigger();
  }
  void ok() { QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton); }
  void cancel() { QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton); }
  kv::forms::DbGrid* grid() { return w->findChild<kv::forms::DbGrid*>(GetParam().grid); }
  // Types a value into every box: "<prefix><index>", the code first.
  void typeAll(const QString& prefix) {
    for (int i = 0; i < GetParam().boxes; ++i) box(i)->setText(prefix + QString::number(i));
  }
  QString typedRow(const QString& prefix) {
    QStringList f;
    for (int i = 0; i < GetParam().boxes; ++i) f << prefix + QString::number(i);
    return f.join('|');
  }

  std::unique_ptr<SmallTableWindow> w;
};

TEST_P(SmallTableTest, ShowsItsCaptionListAndToolbar) {
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8(GetParam().caption));
  // Row 0 of the grid is its heading, so records start at row 1. The code appears with its blanks.
  EXPECT_EQ(grid()->textMatrix(1, 0), " A1 ");
  EXPECT_EQ(grid()->colWidth(1), 2400);
  const QString hidden = QString::fromLatin1(GetParam().hidden);
  for (int i = 1; i <= GetParam().buttons; ++i) {
    auto* a = w->findChild<QAction*>(QStringLiteral("%1_%2").arg(GetParam().toolbar).arg(i));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->isVisible(), !hidden.contains(QString::number(i))) << i;
  }
  EXPECT_EQ(w->findChild<QAction*>(
                QStringLiteral("%1_%2").arg(GetParam().toolbar).arg(GetParam().buttons + 1)),
            nullptr);
  if (auto* vendor = dynamic_cast<FrmVendor*>(w.get())) {
    EXPECT_EQ(vendor->Fgi(2, 1), 11);
  }
}

TEST_P(SmallTableTest, AddAndChangeWriteOnlyTheirOwnTable) {
  const QStringList others[] = {rows("vendor", kKinds[0].columns), rows("zrbm", kKinds[1].columns),
                                rows("xshs", kKinds[2].columns)};
  EXPECT_EQ(grid()->rows(), 3);
  EXPECT_FALSE(w->panelOpen());

  tool(GetParam().add);
  EXPECT_TRUE(w->panelOpen());
  EXPECT_EQ(box(0)->text(), "");
  // The leading blank has to survive into table and grid: values are stored as typed.
  typeAll(" 新");
  ok();
  EXPECT_FALSE(w->panelOpen());
  EXPECT_EQ(rows().last(), typedRow(" 新"));
  EXPECT_EQ(grid()->rows(), 4);
  EXPECT_EQ(grid()->textMatrix(3, 0), " 新0");

  // Row 2 is B2. The change replaces even the code, yet must update that row and not add one, so
  // the table stays at 3 rows.
  grid()->setRow(2);
  tool(GetParam().change);
  EXPECT_EQ(box(0)->text(), "B2");
  EXPECT_EQ(box(1)->text(), "B2-1");
  typeAll("改");
  ok();
  EXPECT_EQ(rows()[1], typedRow("改"));
  EXPECT_EQ(rows()[0].section('|', 0, 0), " A1 ");
  EXPECT_EQ(rows().size(), 3);
  EXPECT_TRUE(prompter->boxes.empty());

  // The other two tables are untouched.
  const char* tables[] = {"vendor", "zrbm", "xshs"};
  for (int k = 0; k < 3; ++k) {
    if (QLatin1String(tables[k]) != QLatin1String(GetParam().table)) {
      EXPECT_EQ(rows(tables[k], kKinds[k].columns), others[k]) << tables[k];
    }
  }
}

TEST_P(SmallTableTest, CancelWritesNothingAndChangeRefillsTheBoxes) {
  grid()->setRow(1);
  tool(GetParam().change);
  box(1)->setText("不要");
  cancel();
  EXPECT_FALSE(w->panelOpen());
  EXPECT_EQ(rows()[0].section('|', 1, 1), "A1-1");
  // Loading again must bring back the stored values, not the abandoned text.
  tool(GetParam().change);
  EXPECT_EQ(box(1)->text(), "A1-1");
  EXPECT_EQ(box(0)->text(), " A1 ");
}

TEST_P(SmallTableTest, OnlyTheSupplierWindowRefusesAnEmptyCode) {
  const bool vendor = QLatin1String(GetParam().table) == QLatin1String("vendor");
  tool(GetParam().add);
  typeAll("X");
  // Blanks alone count as empty for the supplier window, which keeps its panel open with the typed
  // values. The other two store the three blanks as the code.
  box(0)->setText("   ");
  ok();
  if (vendor) {
    ASSERT_EQ(prompter->boxes.size(), 1u);
    EXPECT_EQ(prompter->boxes[0].text, "供商编码必须录入");
    EXPECT_EQ(prompter->boxes[0].title, "Korvane");
    EXPECT_EQ(prompter->boxes[0].style, 0);
    EXPECT_TRUE(w->panelOpen());
    EXPECT_EQ(box(1)->text(), "X1");
    EXPECT_EQ(rows().size(), 2);
  } else {
    EXPECT_TRUE(prompter->boxes.empty());
    EXPECT_FALSE(w->panelOpen());
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(rows().last().section('|', 0, 0), "   ");
  }
}

TEST_P(SmallTableTest, DeleteAsksAndOnlyYesDeletes) {
  grid()->setRow(1);
  for (int answer : {kv::forms::AnsNo, kv::forms::AnsCancel}) {
    prompter->answers = {answer};
    tool(GetParam().remove);
    EXPECT_EQ(rows().size(), 2);
  }
  prompter->answers = {kv::forms::AnsYes};
  tool(GetParam().remove);
  // The method window names the stored name, the others the code without its blanks.
  const QString question = QLatin1String(GetParam().table) == QLatin1String("xshs")
                               ? QStringLiteral("删除[A1-1]?")
                               : QStringLiteral("是否删除[A1]?");
  // One question each for No, Cancel and Yes. The text trims the code, but the delete must still
  // hit the row stored as " A1 ".
  EXPECT_EQ(prompter->texts(), QStringList(3, question));
  EXPECT_EQ(rows().size(), 1);
  EXPECT_EQ(rows()[0].section('|', 0, 0), "B2");
  EXPECT_EQ(grid()->rows(), 2);
}

TEST_P(SmallTableTest, RefusedWriteKeepsThePanelAsTyped) {
  // Makes the update fail for a reason other than a duplicate code; the window shows the same
  // message for it.
  ls().maindb->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 BEGIN "
                                      "SELECT RAISE(ABORT, 'refused'); END")
                           .arg(QLatin1String(GetParam().table)));
  grid()->setRow(2);
  tool(GetParam().change);
  typeAll("拒");
  ok();
  EXPECT_EQ(prompter->texts(), QStringList{"数据保存错误！请检查编码是否重复！"});
  EXPECT_TRUE(w->panelOpen());
  EXPECT_EQ(box(1)->text(), "拒1");
  EXPECT_EQ(rows()[1].section('|', 0, 0), "B2");

  ls().maindb->execute("DROP TRIGGER refuse");
  // This second OK must still aim at B2, the row loaded at the start, and write what was typed.
  ok();
  EXPECT_FALSE(w->panelOpen());
  EXPECT_EQ(rows()[1], typedRow("拒"));
}

TEST_P(SmallTableTest, EmptyTableStaysUsable) {
  ls().maindb->execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(GetParam().table)));
  // The window from SetUp loaded its list before the table was emptied, so a new one is built.
  // Change and delete then do nothing, not even ask.
  w.reset(GetParam().make());
  w->show();
  tool(GetParam().change);
  tool(GetParam().remove);
  EXPECT_FALSE(w->panelOpen());
  EXPECT_TRUE(prompter->boxes.empty());
  tool(GetParam().add);
  typeAll("C");
  ok();
  EXPECT_EQ(rows(), QStringList{typedRow("C")});
}

TEST_P(SmallTableTest, ArrowKeysChooseTheRowThatChangeLoads) {
  grid()->setFocus();
  grid()->setRow(1);
  // Moves from row 1 to row 2 by key alone, so change must follow the grid's current row.
  QTest::keyClick(grid(), Qt::Key_Down);
  tool(GetParam().change);
  EXPECT_EQ(box(0)->text(), "B2");
}

// The generator ends each test's name with its Kind, such as vendor. GoogleTest wants these names
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Settings, SmallTableTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
