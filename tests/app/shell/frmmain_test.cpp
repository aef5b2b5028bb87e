/*
 * Triggers the main window's named actions and checks which forms they open, which message boxes
 * they raise and what the labels show. Most tests log a user in, register openers that only add a
 * form name to a list, then show the window and trigger an item, so what a click reached can be
 * read from that list. The message boxes, launched files and time are read or set through the
 * shared fixture's prompter, launcher and clock. Openers and the re-login handler are set through
 * static functions of the window class and outlive one window, so the tests must clear them. The
 * last test uses the real openers instead.
 */
#include "app/shell/frmmain.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <iterator>
#include <map>
#include <string>

#include "app/shell/frmdw.h"
#include "app/shell/loginstate.h"
#include "app/shell/shellwindows.h"
#include "platform/forms/prompter.h"
#include "platform/forms/windowregistry.h"
#include "tests/support/shelltest.h"
#include "tests/support/windows.h"

namespace {

const QString kRefusal = QStringLiteral("你没有权限使用此功能！");

// What each function area lets a user reach from the main window, as "item:form".
const std::map<int, QStringList> kGuarded = {
    {0, {"jhgl1:Frmjhd", "jhgl3:Frmjhd3", "Toolbar1_5:Frmjhd"}},
    {1, {}},
    {2, {"xsgl1:Fpos", "Toolbar1_7:Fpos", "Toolbar1_13:Fpos4"}},
    {3, {"xsgl6:Frmlslq"}},
    {4,
     {"kf7:Frmpb", "kf2:Frmxp", "kf3:FrmVendor", "kf5:Frmwarehouse", "kf6:Frmzrgl", "kf1:Frmkfadd",
      "kf8:Frmjhd1", "kf9:Frmjhd2", "Toolbar1_1:Frmkfadd", "Toolbar1_3:Frmxp"}},
    {5, {"ab2:Frmdw", "ab3:Frmuser", "ab10:Frmsel"}},
    {6, {"xsgl2:Frmxstj", "xsgl3:Frmkflq", "xsgl4:Frmkftj", "xsgl5:Frmkftj1", "xsgl7:Frmrjs"}},
    {7, {"kclq1:Frmkclq", "Toolbar1_11:Frmkclq"}},
    {8, {"ys1:Frmyf", "ys2:Frmys"}},
    {9, {"ab7:Frmbak"}},
    {10, {"ab8:Frmbak1"}},
    {11, {"ab9:Frmdele"}},
};

// Reached by every logged-in user (xsgl8 while the invoiced-price option is on).
const QStringList kUnguarded = {"pb:Frmpb1",  "jhgl2:Frmjhtj", "xsgl10:Frmdj", "xsgl8:Frmkfkdlq",
                                "ab11:Frmbj", "ab5:Frmpass",   "ab4:frmAbout"};

// Needs an entry for each form named in the two tables above: an item whose form has no opener is
// disabled, so triggering it would record nothing and the rights test would report it as not
// reached. Frmxshs is listed although neither table names it.
const QStringList kAllForms = {
    "Frmpb",   "Frmpb1",  "Frmxp",   "FrmVendor", "Frmwarehouse", "Frmzrgl",  "Frmkfadd",
    "Frmxshs", "Frmjhd1", "Frmjhd2", "Frmjhd",    "Frmjhd3",      "Frmjhtj",  "Fpos",
    "Frmxstj", "Frmkflq", "Frmdj",   "Frmkftj",   "Frmkfkdlq",    "Frmkftj1", "Frmlslq",
    "Frmrjs",  "Frmbj",   "Frmkclq", "Frmyf",     "Frmys",        "Frmdw",    "Frmuser",
    "Frmpass", "Frmbak",  "Frmbak1", "Frmdele",   "Frmsel",       "frmAbout", "Fpos4"};

class FrmmainTest : public kv::test::ShellTest {
 protected:
  // Openers left by an earlier test would enable items here, so each test starts with none.
  void SetUp() override {
    ShellTest::SetUp();
    frmmain::clearOpeners();
  }
  // The recorded openers capture this fixture, and a re-login handler may capture a test's local
  // variables, so neither may outlive the test.
  void TearDown() override {
    frmmain::clearOpeners();
    frmmain::setReloginHandler(nullptr);
    ShellTest::TearDown();
  }

  // Each opener holds its own copy of the form name, because it runs long after the loop has moved
  // on.
  void recordAllForms() {
    for (const QString& form : kAllForms)
      frmmain::setOpener(form, [this, form] { opened << form; });
  }

  // Finds an item by object name in the shown main window. A wrong name fails the expectation but
  // still returns null, which enabled() turns into false.
  QAction* action(const QString& name) {
    auto* a = showMainWindow().findChild<QAction*>(name);
    EXPECT_NE(a, nullptr) << name.toStdString();
    return a;
  }
  QString label(const QString& name) {
    auto* l = showMainWindow().findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name.toStdString();
    return l ? l->text() : QString();
  }
  bool enabled(const QString& name) {
    QAction* a = action(name);
    return a && a->isEnabled();
  }
  // The assertion returns from this helper only; a test that calls it carries on after a failure.
  void activate(frmmain& w) { ASSERT_TRUE(kv::test::showActive(w)); }

  // Form names in the order their openers ran; a form opened twice appears twice.
  QStringList opened;
};

// The parameter is the number of the one area the user holds, which is also the key into kGuarded
// and the index into kAreaNames.
class FrmmainRightsTest : public FrmmainTest, public ::testing::WithParamInterface<int> {};

// Triggers the named items one after another and sorts them into reached or refused. With area 5
// the user reaches its 3 items and the 7 unguarded ones, and the other 29 of the 32 guarded items
// each give a refusal. Area 1 guards nothing here, so its user reaches only the 7 and is refused
// 32 times.
TEST_P(FrmmainRightsTest, UserWithOneAreaReachesExactlyItsItemsAndTheUnguardedOnes) {
  const int area = GetParam();
  addUser("u", "pw", {area});
  loginAs("u");
  // Set before the window is shown, since xsgl8 is expected among the unguarded items and is
  // disabled while this option is 0.
  ls().optkdj = 1;
  recordAllForms();
  frmmain& w = showMainWindow();

  const QStringList notForms = {"help", "ab6", "Toolbar1_9"};  // help, re-login, exit
  QStringList reached;
  for (QAction* a : w.findChildren<QAction*>()) {
    // Actions without an object name, as Qt creates for menus and separators, cannot be matched
    // against the tables and are skipped.
    if (a->objectName().isEmpty() || notForms.contains(a->objectName())) continue;
    const qsizetype before = opened.size();
    a->trigger();
    // One trigger may open at most one form; a second would be hidden below, where only the last
    // name is read.
    ASSERT_LE(opened.size(), before + 1) << a->objectName().toStdString();
    if (opened.size() > before) reached << a->objectName() + ":" + opened.last();
  }

  QStringList expected = kGuarded.at(area) + kUnguarded;
  expected.sort();
  // Actions are found in the order of the widget tree, not of the tables, so both lists are sorted
  // before they are compared.
  reached.sort();
  EXPECT_EQ(reached.join(' ').toStdString(), expected.join(' ').toStdString());

  qsizetype guardedTotal = 0;
  for (const auto& [a, items] : kGuarded) guardedTotal += items.size();
  const auto& boxes = prompter->boxes;
  // Refusals are counted per item, not per form: jhgl1 and Toolbar1_5 both lead to Frmjhd but give
  // two boxes.
  EXPECT_EQ(qsizetype(boxes.size()), guardedTotal - kGuarded.at(area).size());
  for (const auto& b : boxes) {
    EXPECT_EQ(b.text, kRefusal);
    EXPECT_EQ(b.title, QStringLiteral("系统提示"));
  }
}

// The areas in the order of kRightAreas, as test names.
const char* const kAreaNames[] = {"Purchasing",   "PurchaseChanges", "Sales",
                                  "SalesChanges", "MasterData",      "Users",
                                  "Statistics",   "StockQuery",      "ReceivablesPayables",
                                  "Backup",       "Restore",         "Purge"};
// The suite below runs areas 0 to 11 and indexes this array with them, so a missing name must stop
// the build.
static_assert(std::size(kAreaNames) == 12);

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, hence no spaces in kAreaNames.
INSTANTIATE_TEST_SUITE_P(EveryArea, FrmmainRightsTest, ::testing::Range(0, 12),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(kAreaNames[info.param]);
                         });

// The option is on, so a disabled xsgl8 can only come from its missing opener. Help, re-login and
// exit open no registered form and stay enabled.
TEST_F(FrmmainTest, ItemsWithoutAnOpenerAreDisabledUntilOneIsRegistered) {
  ls().optkdj = 1;
  showMainWindow();
  for (const char* name : {"jhgl1", "Toolbar1_5", "pb", "ab4", "xsgl8", "Toolbar1_13"})
    EXPECT_FALSE(enabled(name)) << name;
  for (const char* name : {"help", "ab6", "Toolbar1_9"}) EXPECT_TRUE(enabled(name)) << name;

  // Registered while the main window is already showing. Both items for Frmjhd follow, while jhgl3
  // waits for Frmjhd3.
  frmmain::setOpener("Frmjhd", [this] { opened << "Frmjhd"; });
  EXPECT_TRUE(enabled("jhgl1"));
  EXPECT_TRUE(enabled("Toolbar1_5"));
  EXPECT_FALSE(enabled("jhgl3"));
}

// The item needs both the option and an opener; the cases take away one at a time.
TEST_F(FrmmainTest, InvoicedPriceQueryFollowsTheOptionAndItsOpener) {
  struct Case {
    int optkdj;
    bool opener;
    bool enabled;
  };
  for (const Case c : {Case{0, true, false}, Case{1, true, true}, Case{1, false, false}}) {
    ls().optkdj = c.optkdj;
    if (c.opener) recordAllForms();
    EXPECT_EQ(enabled("xsgl8"), c.enabled) << c.optkdj << c.opener;
    // Closing the window makes the next case start from a newly shown one, which reads the new
    // option value.
    kv::forms::closeAll();
    frmmain::clearOpeners();
  }

  // The options window switches it afterwards.
  ls().optkdj = 0;
  recordAllForms();
  // The stored option is still 0 here, so the change comes from this call alone and reaches the
  // window already open.
  showMainWindow().setInvoicedPriceQueryEnabled(true);
  EXPECT_TRUE(enabled("xsgl8"));
  showMainWindow().setInvoicedPriceQueryEnabled(false);
  EXPECT_FALSE(enabled("xsgl8"));
}

// The user holds area 4, which covers the other kf items, and all openers are registered, so
// neither rights nor a missing opener can explain why kf4 stays hidden and dead.
TEST_F(FrmmainTest, SalesMethodItemIsNeverOffered) {
  addUser("u", "pw", {4});
  loginAs("u");
  recordAllForms();
  QAction* kf4 = action("kf4");
  ASSERT_NE(kf4, nullptr);
  EXPECT_FALSE(kf4->isVisible());
  EXPECT_FALSE(kf4->isEnabled());
  kf4->trigger();
  EXPECT_TRUE(opened.isEmpty());
}

// A user without the right sees the refusal even in network mode: with ssh "1", ab7 and only area
// 10, the box is kRefusal and not the network message. That fixes the order of the two checks.
TEST_F(FrmmainTest, BackupAndRestoreAreRefusedInNetworkModeAfterTheRightsCheck) {
  struct Case {
    QString ssh;
    QString item;
    int area;  // the area the user holds
    QString box;
    QString title;
    QString form;  // opened, or empty
  };
  const QString plain = kv::forms::kProgramTitle;
  const Case cases[] = {
      {"1", "ab7", 9, "网络用户不能备份数据！", plain, ""},
      {"1", "ab8", 10, "网络用户不能恢复数据！", plain, ""},
      {"1", "ab7", 10, kRefusal, "系统提示", ""},
      {"1", "ab8", 9, kRefusal, "系统提示", ""},
      {"2", "ab7", 9, "网络用户不能备份数据！", plain, ""},
      {"0", "ab7", 9, "", "", "Frmbak"},
      {"0", "ab8", 10, "", "", "Frmbak1"},
      {"abc", "ab7", 9, "", "", "Frmbak"},  // not a number: local
  };
  recordAllForms();
  int n = 0;
  for (const Case& c : cases) {
    // A new user for each case, u0 to u7, keeps the rights of earlier cases from adding up.
    const QString user = QStringLiteral("u%1").arg(n++);
    addUser(user, "pw", {c.area});
    loginAs(user);
    ls().ssh = c.ssh;
    prompter->boxes.clear();
    opened.clear();

    action(c.item)->trigger();

    SCOPED_TRACE((c.ssh + " " + c.item).toStdString());
    EXPECT_EQ(opened, c.form.isEmpty() ? QStringList() : QStringList{c.form});
    if (c.box.isEmpty()) {
      EXPECT_TRUE(prompter->boxes.empty());
    } else {
      ASSERT_EQ(prompter->boxes.size(), 1u);
      EXPECT_EQ(prompter->boxes[0].text, c.box);
      EXPECT_EQ(prompter->boxes[0].title, c.title);
      if (c.title == plain) {
        EXPECT_EQ(prompter->boxes[0].style, kv::forms::MsgOk);
      }
    }
  }
}

// An empty file is enough, because only its existence matters before the launcher is called. The
// window must be active for the F1 shortcut to fire, and the two expected entries are one from the
// menu and one from the key.
TEST_F(FrmmainTest, HelpOpensTheHelpFileFromTheMenuAndWithF1) {
  QFile help(ls().helpFile);
  ASSERT_TRUE(help.open(QIODevice::WriteOnly));
  help.close();
  frmmain& w = showMainWindow();
  activate(w);

  action("help")->trigger();
  QTest::keyClick(&w, Qt::Key_F1);
  EXPECT_EQ(launcher->opened, QStringList({ls().helpFile, ls().helpFile}));
  EXPECT_TRUE(prompter->boxes.empty());

  // The file still exists, so this message reports a failed launch, not a missing file.
  launcher->result = false;
  action("help")->trigger();
  EXPECT_EQ(prompter->texts(), QStringList{"无法打开帮助文件：" + ls().helpFile});
}

TEST_F(FrmmainTest, MissingHelpFileGivesAMessageNamingIt) {
  action("help")->trigger();
  EXPECT_TRUE(launcher->opened.isEmpty());
  EXPECT_EQ(prompter->texts(), QStringList{"找不到帮助文件：" + ls().helpFile});
}

// The login time joins two sources: the date is the work date, 2024-03-01, and the time is the
// clock's, 09:30:05. The status panels take both from the clock and so show 2024-03-15.
TEST_F(FrmmainTest, FirstActivationFillsTheUserPanelAndCompanyOnce) {
  loginAs("张三", QDate(2024, 3, 1));
  ls().curdw = "  本店 ";
  clock.set(QDateTime(QDate(2024, 3, 15), QTime(9, 30, 5)));
  frmmain& w = showMainWindow();
  EXPECT_TRUE(w.clockTimer().isActive());
  EXPECT_EQ(w.clockTimer().interval(), 1000);
  // With the timer stopped, the clock panels move only when the test calls tickClock().
  w.clockTimer().stop();
  activate(w);

  EXPECT_EQ(w.windowTitle(), "进销存管理系统");
  EXPECT_EQ(label("lblUser"), "张三");
  EXPECT_EQ(label("lblLoginTime"), "2024-03-01   09:30:05");
  EXPECT_EQ(label("StatusBar1_1"), "本店");
  EXPECT_EQ(label("StatusBar1_2"), "2024-03-15");
  EXPECT_EQ(label("StatusBar1_3"), "09:30:05");
  EXPECT_EQ(label("StatusBar1_4"), "进销存管理系统-- 版本 3.0.0");

  // Later activations change nothing; the clock panels keep running.
  ls().curuser = "李四";
  ls().curdw = "别家";
  clock.set(QDateTime(QDate(2024, 3, 16), QTime(0, 0, 1)));
  // Sending the event directly repeats an activation without depending on the desktop to move the
  // focus.
  QEvent activation(QEvent::WindowActivate);
  QApplication::sendEvent(&w, &activation);
  EXPECT_EQ(label("lblUser"), "张三");
  EXPECT_EQ(label("StatusBar1_1"), "本店");
  EXPECT_EQ(label("StatusBar1_3"), "09:30:05");
  w.tickClock();
  EXPECT_EQ(label("StatusBar1_3"), "00:00:01");
  EXPECT_EQ(label("StatusBar1_2"), "2024-03-16");
}

// The labels are read again after the handler returns, whether or not it changed the login. A
// handler that only counts still moves the time to 10:00:00.
TEST_F(FrmmainTest, ReloginRefreshesTheUserLabelsWhateverItsOutcome) {
  loginAs("张三", QDate(2024, 3, 1));
  frmmain& w = showMainWindow();
  activate(w);

  // Cancelled: nothing changes but the time is read again.
  int calls = 0;
  frmmain::setReloginHandler([&] { ++calls; });
  clock.set(QDateTime(QDate(2024, 3, 15), QTime(10, 0, 0)));
  action("ab6")->trigger();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(label("lblLoginTime"), "2024-03-01   10:00:00");

  frmmain::setReloginHandler([] {
    ls().curuser = "李四";
    ls().workdate = QDate(2024, 4, 2);
  });
  action("ab6")->trigger();
  EXPECT_EQ(label("lblUser"), "李四");
  EXPECT_EQ(label("lblLoginTime"), "2024-04-02   10:00:00");
}

// A plain second window shows that exit closes the main window and leaves others open.
TEST_F(FrmmainTest, ExitClosesOnlyTheMainWindow) {
  recordAllForms();
  auto& other = kv::forms::showDefault<QWidget>();
  action("Toolbar1_9")->trigger();
  EXPECT_FALSE(kv::forms::isLoaded<frmmain>());
  EXPECT_TRUE(other.isVisible());
}

}  // namespace

namespace {

// Built on the shared fixture directly, so the test itself has to clear the openers before and
// after.
class ShellWindowsTest : public kv::test::ShellTest {};

// Area 5 guards ab2. The item is enabled only because registerShellWindows() supplied a real
// opener for it.
TEST_F(ShellWindowsTest, CompanyItemOpensTheCompanyWindowModeless) {
  addUser("u", "pw", {5});
  loginAs("u");
  frmmain::clearOpeners();
  registerShellWindows();
  frmmain& w = showMainWindow();
  QAction* item = w.findChild<QAction*>("ab2");
  ASSERT_TRUE(item && item->isEnabled());
  item->trigger();
  EXPECT_TRUE(kv::forms::isLoaded<Frmdw>());
  EXPECT_FALSE(kv::forms::defaultInstance<Frmdw>().isModal());
  frmmain::clearOpeners();
}

}  // namespace
