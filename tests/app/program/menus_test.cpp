// The program as assembled: every window the menus and toolbar offer opens from them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <set>

#include "app/program/allwindows.h"
#include "app/shell/frmmain.h"
#include "platform/forms/windowregistry.h"
#include "tests/support/shelltest.h"

namespace {

// The openers belong to frmmain itself and not to one window, so they are emptied on both sides of
// each test: before registering, so that only what registerAllWindows adds is in place, and
// afterwards, so that the next test inherits nothing.
class ProgramMenus : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    frmmain::clearOpeners();
    registerAllWindows();
  }
  void TearDown() override {
    frmmain::clearOpeners();
    ShellTest::TearDown();
  }
};

TEST_F(ProgramMenus, EveryEnabledItemOpensAWindowWithoutComplaint) {
  // The loop below passes over disabled items without a failure, so the lists of expected names at
  // the end are what notices an item that was left disabled.
  addUser("店长", "pw", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  loginAs("店长");
  ls().maindb->execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓')");
  frmmain& main = showMainWindow();

  // Items that do not open a window of their own.
  const std::set<QString> skipped = {"help", "ab6", "Toolbar1_9"};
  QStringList opened;
  // The list is taken once, before the first trigger, so actions added while windows open are not
  // walked.
  const QList<QAction*> items = main.findChildren<QAction*>();
  for (QAction* item : items) {
    const QString name = item->objectName();
    if (name.isEmpty() || item->menu() || item->isSeparator() || !item->isEnabled() ||
        !item->isVisible() || skipped.count(name))
      continue;
    // Hidden top-level widgets count here too; the check after the trigger requires only that the
    // number has not fallen.
    const int before = static_cast<int>(QApplication::topLevelWidgets().size());
    item->trigger();
    // Lets queued events run before visibility is judged.
    QApplication::processEvents();
    bool shown = false;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != &main && w->isVisible()) shown = true;
    EXPECT_TRUE(shown) << name.toStdString();
    EXPECT_GE(static_cast<int>(QApplication::topLevelWidgets().size()), before);
    opened << name;
  }
  // Checked once for the whole run: a message box raised by any item fails here, with the texts of
  // all boxes in the output.
  EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join(" | ").toStdString();
  // The windows built so far: administration, master data, purchases and the counter.
  for (const char* expected :
       {"ab2",   "ab3",   "ab5",   "ab7",        "ab8",        "ab9",        "ab10",      "ab4",
        "kf7",   "pb",    "kf2",   "kf3",        "kf5",        "kf6",        "kf1",       "jhgl1",
        "xsgl1", "xsgl6", "xsgl7", "Toolbar1_1", "Toolbar1_3", "Toolbar1_5", "Toolbar1_7"})
    EXPECT_TRUE(opened.contains(expected)) << expected;
  // The stock adjustment documents.
  for (const char* expected : {"kf8", "kf9", "jhgl3"})
    EXPECT_TRUE(opened.contains(expected)) << expected;
  EXPECT_TRUE(opened.contains("Toolbar1_13"));  // the returns counter
  for (const char* expected : {"ys1", "ys2"})   // payables and receivables
    EXPECT_TRUE(opened.contains(expected)) << expected;
  // The customer sales detail and the sales ranking.
  for (const char* expected : {"xsgl3", "xsgl5"})
    EXPECT_TRUE(opened.contains(expected)) << expected;
  // The stock query.
  for (const char* expected : {"kclq1", "Toolbar1_11"})
    EXPECT_TRUE(opened.contains(expected)) << expected;
}

TEST_F(ProgramMenus, InvoicedPriceQueryOpensWhileItsOptionIsOn) {
  addUser("店长", "pw", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  loginAs("店长");
  frmmain& main = showMainWindow();
  QAction* item = main.findChild<QAction*>(QStringLiteral("xsgl8"));
  ASSERT_NE(item, nullptr);
  main.setInvoicedPriceQueryEnabled(false);
  EXPECT_FALSE(item->isEnabled());
  main.setInvoicedPriceQueryEnabled(true);
  // Must hold before the trigger, because a disabled QAction ignores trigger() and the failure
  // would then look like a missing window.
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  QApplication::processEvents();
  QWidget* query = nullptr;
  // The window is recognised by its object name and must be visible, so one merely created does
  // not count.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("Frmkfkdlq") && w->isVisible()) query = w;
  ASSERT_NE(query, nullptr);
  query->close();
}

}  // namespace
