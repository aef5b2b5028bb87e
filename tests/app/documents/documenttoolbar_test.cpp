// The toolbar states of a document window per mode, and stepping through the header list.
#include "app/documents/documenttoolbar.h"

#include <gtest/gtest.h>

#include <QAction>

#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"
#include "platform/forms/indexedtoolbar.h"
#include "tests/support/shelltest.h"

namespace {

using namespace documents;

// The buttons 1 to 16 as one text: '+' enabled, '-' disabled, '.' hidden.
QString states(const DocumentToolBar& t) {
  QString s;
  // Visibility is asked first, so a hidden button reads '.' whether or not it is enabled; command
  // i stands at position i - 1 of the text.
  for (int i = 1; i <= kCommandCount; ++i) s += !t.visible(i) ? '.' : t.enabled(i) ? '+' : '-';
  return s;
}

class DocumentToolBarTest : public kv::test::ShellTest {
 protected:
  // Members are constructed in this order and the toolbar takes a pointer to the bar, so the bar
  // has to be declared first; it is then also destroyed last.
  kv::forms::IndexedToolBar bar{QStringLiteral("Toolbar1")};
  DocumentToolBar toolbar{&bar};
};

TEST_F(DocumentToolBarTest, SixteenButtonsByIndexWithCaptionsAndDesignState) {
  const QStringList captions = {"打印", "预览", "增加", "修改", "删除", "保存", "放弃", "首张",
                                "上张", "下张", "末张", "帮助", "退出", "分录", "审核", "查询"};
  ASSERT_EQ(toolbar.actions().size(), 16u);
  for (int i = 1; i <= 16; ++i) {
    EXPECT_EQ(toolbar.action(i)->text(), captions[i - 1]);
    // Both calls must yield the same QAction, so that the states read through the toolbar are
    // those of the bar's own buttons.
    EXPECT_EQ(toolbar.action(i), bar.button(i));
  }
  EXPECT_EQ(toolbar.action(14)->toolTip(), "删除分录");
  EXPECT_EQ(states(toolbar), "+++++--++++++..+");
}

TEST_F(DocumentToolBarTest, StatesPerModeWithQueryOffWhileEntering) {
  // The steps run in turn on one toolbar, so each starts from what the step before left. The order
  // is therefore part of the test: "view only" hides buttons 3 to 7, while 1 and 2 still show the
  // '-' of "loaded empty".
  struct Step {
    const char* name;
    std::function<void()> act;
    const char* expected;
    DocumentMode mode;
  } steps[] = {
      {"loaded with rows", [&] { toolbar.loaded(true); }, "+++++--++++++..+",
       DocumentMode::Browsing},
      {"adding", [&] { toolbar.startAdding(); }, "-----++----++..-", DocumentMode::Adding},
      {"saved", [&] { toolbar.backToBrowsing(); }, "+++++--++++++..+", DocumentMode::Browsing},
      {"editing", [&] { toolbar.startEditing(); }, "-----++----+++.-", DocumentMode::Editing},
      {"given up", [&] { toolbar.backToBrowsing(); }, "+++++--++++++..+", DocumentMode::Browsing},
      {"locked", [&] { toolbar.lockShown(); }, "+++----++++++..+", DocumentMode::Browsing},
      {"saved again", [&] { toolbar.backToBrowsing(); }, "+++++--++++++..+",
       DocumentMode::Browsing},
      {"nothing shown", [&] { toolbar.nothingShown(); }, "--+----++++++..+",
       DocumentMode::Browsing},
      {"loaded empty", [&] { toolbar.loaded(false); }, "--+----++++++..+", DocumentMode::Browsing},
      {"view only", [&] { toolbar.hideEntryButtons(); }, "--.....++++++..+",
       DocumentMode::Browsing},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act();
    EXPECT_EQ(states(toolbar), QString::fromLatin1(s.expected));
    EXPECT_EQ(toolbar.mode(), s.mode);
  }
}

TEST_F(DocumentToolBarTest, AKindShapesTheStatesAndHidesButtonsForGood) {
  // A kind whose empty list touches no button and whose editing shows 分录, with 分录 and
  // 查询 never shown.
  ToolbarTable table = standardToolbar();
  table.loadedEmpty = QString();
  // The table counts from 0 and commands from 1.
  table.buttons[kCmdCheck - 1].caption = QStringLiteral("订单");
  kv::forms::IndexedToolBar otherBar{QStringLiteral("Toolbar1")};
  DocumentToolBar shaped(&otherBar, table, {kCmdDeleteLine, kCmdQuery});
  EXPECT_EQ(shaped.action(kCmdCheck)->text(), "订单");
  EXPECT_EQ(states(shaped), "+++++--++++++...");
  shaped.loaded(false);
  EXPECT_EQ(states(shaped), "+++++--++++++...");
  // Under the standard table this step gives "-----++----+++.-"; here positions 14 and 16 stay
  // '.', because the hidden commands given to the constructor outrank the states of a mode.
  shaped.startEditing();
  EXPECT_EQ(states(shaped), "-----++----++...");
  shaped.backToBrowsing();
  EXPECT_EQ(states(shaped), "+++++--++++++...");
}

TEST_F(DocumentToolBarTest, SteppingStaysInTheListAndDisablesTheEndsPassed) {
  kv::db::Recordset three =
      ls().maindb->openRecordset("SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3");
  auto current = [&] { return three.value(0).toInt(); };
  // Cuts out the four characters for first, previous, next and last.
  auto moves = [&] { return states(toolbar).mid(kCmdFirst - 1, 4); };

  toolbar.navigate(kCmdFirst, three);
  EXPECT_EQ(current(), 1);
  EXPECT_EQ(moves(), "--++");
  toolbar.navigate(kCmdPrevious, three);  // past the start: back to the first
  EXPECT_EQ(current(), 1);
  EXPECT_EQ(moves(), "--++");
  toolbar.navigate(kCmdNext, three);
  toolbar.navigate(kCmdNext, three);
  EXPECT_EQ(current(), 3);
  EXPECT_EQ(moves(), "++++");  // reaching the end does not disable yet
  // No record follows the third, so the cursor ends up on it again, and only now do next and last
  // go off.
  toolbar.navigate(kCmdNext, three);
  EXPECT_EQ(current(), 3);
  EXPECT_EQ(moves(), "++--");
  toolbar.navigate(kCmdFirst, three);
  toolbar.navigate(kCmdLast, three);
  EXPECT_EQ(current(), 3);
  EXPECT_EQ(moves(), "++--");

  kv::db::Recordset none = ls().maindb->openRecordset("SELECT 1 AS n WHERE 0");
  const struct {
    int command;
    const char* expected;
  } empty[] = {{kCmdFirst, "--++"}, {kCmdLast, "++--"}, {kCmdPrevious, "----"}};
  for (const auto& e : empty) {
    // Enables all four buttons again ("--+----++++++..+" has '+' at 8 to 11); otherwise a pair
    // disabled by the previous command could linger and blur the result.
    toolbar.loaded(false);
    toolbar.navigate(e.command, none);
    EXPECT_EQ(moves(), QString::fromLatin1(e.expected)) << e.command;
  }
}

}  // namespace
