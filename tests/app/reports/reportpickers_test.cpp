// The picker buttons of the statistics windows' filter panels and their 帮助 button: a picked
// product leaves its code in the product box, a picked brand its name in the brand box, a
// picker left without a choice changes nothing; 帮助 opens the program's help file.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "app/masterdata/frmxp.h"
#include "app/reports/frmjhtj.h"
#include "app/reports/frmkftj.h"
#include "app/reports/frmxstj.h"
#include "app/shell/loginstate.h"
#include "platform/forms/gridbase.h"
#include "platform/forms/indexedtoolbar.h"
#include "tests/app/reports/salesreportfixture.h"
#include "tests/support/modal.h"

namespace {

using kv::test::whileModal;

struct Window {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
  const char* productButton;
  const char* brandButton;  // nullptr: the window has no brand box
};

const Window kWindows[] = {
    {"Frmxstj", [] { return std::make_unique<Frmxstj>(); }, "Command4", "Command5"},
    {"Frmjhtj", [] { return std::make_unique<Frmjhtj>(); }, "Command4", "Command5"},
    {"Frmkftj", [] { return std::make_unique<Frmkftj>(); }, "Command3", nullptr},
};

class ReportPickersTest : public reports::test::SalesReportTest {
 protected:
  static QLineEdit* box(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(name); }
  static void click(QWidget& w, const char* button) {
    auto* b = w.findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
  }
};

TEST_F(ReportPickersTest, TheProductPickerFillsTheProductBoxWithTheCode) {
  for (const Window& win : kWindows) {
    SCOPED_TRACE(win.name);
    std::unique_ptr<QWidget> w = win.make();
    w->show();
    whileModal([&] { click(*w, win.productButton); },
               [](QDialog& d) {
                 auto* picker = qobject_cast<Frmxp*>(&d);
                 ASSERT_NE(picker, nullptr);
                 EXPECT_EQ(picker->mode(), Frmxp::Mode::Picker);
                 ls().selbm = "C01";  // as a pick leaves it
                 ls().selname = "可乐";
                 d.accept();
               });
    EXPECT_EQ(box(*w, "Text1_2")->text(), "C01");

    // Left without a pick: the box keeps what it holds, whatever the results still say.
    ls().selbm = "B12";
    whileModal([&] { click(*w, win.productButton); }, [](QDialog& d) { d.reject(); });
    EXPECT_EQ(box(*w, "Text1_2")->text(), "C01");
  }
}

TEST_F(ReportPickersTest, TheBrandListFillsTheBrandBoxWithTheName) {
  db().execute("INSERT INTO lp (lpbm, lpname) VALUES ('01', '青岛'), ('02', '百事')");
  for (const Window& win : kWindows) {
    if (!win.brandButton) continue;
    SCOPED_TRACE(win.name);
    std::unique_ptr<QWidget> w = win.make();
    w->show();
    whileModal([&] { click(*w, win.brandButton); },
               [](QDialog& d) {
                 EXPECT_EQ(d.windowTitle(), "品牌选择");
                 auto* grid = d.findChild<kv::forms::GridBase*>();
                 ASSERT_NE(grid, nullptr);
                 grid->setRow(2);  // by name: 百事, 青岛
                 QTest::keyClick(grid, Qt::Key_Return);
               });
    EXPECT_EQ(box(*w, "Text1_3")->text(), "青岛");

    // 退出, and the empty row under the brands, leave the box as it is.
    whileModal([&] { click(*w, win.brandButton); },
               [](QDialog& d) { d.findChild<QPushButton*>("Command1")->click(); });
    EXPECT_EQ(box(*w, "Text1_3")->text(), "青岛");
    whileModal([&] { click(*w, win.brandButton); },
               [](QDialog& d) {
                 auto* grid = d.findChild<kv::forms::GridBase*>();
                 grid->setRow(grid->rows() - 1);
                 QTest::keyClick(grid, Qt::Key_Return);
               });
    EXPECT_EQ(box(*w, "Text1_3")->text(), "青岛");
  }
}

TEST_F(ReportPickersTest, AFailingBrandListGivesItsMessageAndChangesNothing) {
  db().execute("DROP TABLE lp");
  Frmxstj w;
  box(w, "Text1_3")->setText("青岛");
  click(w, "Command5");
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].title, "系统提示");
  EXPECT_TRUE(prompter->boxes[0].text.contains("lp")) << prompter->boxes[0].text.toStdString();
  EXPECT_EQ(box(w, "Text1_3")->text(), "青岛");
}

TEST_F(ReportPickersTest, HelpOpensTheHelpFile) {
  QFile help(ls().helpFile);
  ASSERT_TRUE(help.open(QIODevice::WriteOnly));
  help.close();
  Frmxstj sales;
  Frmjhtj purchases;
  for (QWidget* w : {static_cast<QWidget*>(&sales), static_cast<QWidget*>(&purchases)})
    w->findChild<kv::forms::IndexedToolBar*>("Toolbar1")->button(12)->trigger();
  EXPECT_EQ(launcher->opened, QStringList({ls().helpFile, ls().helpFile}));
  EXPECT_TRUE(prompter->boxes.empty());
}

}  // namespace
