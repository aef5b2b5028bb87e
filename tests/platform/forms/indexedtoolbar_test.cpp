/*
 * Builds toolbars whose buttons are addressed by a 1-based index and checks that lookup, object
 * names, icons and the click signal all use that same index. Indexes passed over while adding
 * become separators and still count. Icons come from a shared catalogue keyed by caption unless a
 * button brings its own.
 */
#include "platform/forms/indexedtoolbar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include "platform/forms/standardbuttons.h"

using kv::forms::IndexedToolBar;
using kv::forms::standardButtonIcon;

TEST(IndexedToolBar, ButtonsAreKnownAndDispatchedByIndexSkippedIndexesAreSeparators) {
  IndexedToolBar bar(QStringLiteral("Toolbar1"));
  bar.addButton(1, QStringLiteral("新增"), QStringLiteral("add"), QStringLiteral("新增一条"));
  bar.addButton(3, QStringLiteral("删除"), QStringLiteral("del"));
  bar.addSeparatorAt(5);
  bar.addButton(6, QStringLiteral("退出"));
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

  ASSERT_EQ(bar.count(), 6);
  // 2 and 4 were skipped when adding and 5 was asked for; all three must look the same to callers.
  for (int i : {2, 4, 5}) {
    ASSERT_NE(bar.button(i), nullptr);
    EXPECT_TRUE(bar.button(i)->isSeparator()) << i;
  }
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(bar.button(i)->objectName(), QStringLiteral("Toolbar1_%1").arg(i));
    EXPECT_EQ(bar.findChild<QAction*>(QStringLiteral("Toolbar1_%1").arg(i)), bar.button(i));
    EXPECT_EQ(bar.indexOf(bar.button(i)), i);
  }
  // Indexes just outside 1 to count() give null.
  EXPECT_EQ(bar.button(0), nullptr);
  EXPECT_EQ(bar.button(7), nullptr);
  EXPECT_EQ(bar.button(3)->text(), QStringLiteral("删除"));
  EXPECT_EQ(bar.button(3)->property("Key").toString(), QStringLiteral("del"));
  EXPECT_EQ(bar.button(1)->toolTip(), QStringLiteral("新增一条"));

  QSignalSpy clicks(&bar, &IndexedToolBar::buttonClick);
  bar.button(3)->trigger();
  // Clicks the real tool button as well, so both a triggered action and a mouse click must reach
  // buttonClick.
  auto* tool = qobject_cast<QToolButton*>(bar.widgetForAction(bar.button(6)));
  ASSERT_NE(tool, nullptr);
  QTest::mouseClick(tool, Qt::LeftButton);
  ASSERT_EQ(clicks.count(), 2);
  // The signal's first argument is the button's index, not its position among the visible buttons.
  EXPECT_EQ(clicks[0][0].toInt(), 3);
  EXPECT_EQ(clicks[1][0].toInt(), 6);
}

// A standard caption has one icon on every toolbar; a button given its own icon keeps it, and a
// caption outside the catalogue has none.
TEST(IndexedToolBar, AStandardCaptionTakesTheCataloguesIconUnlessGivenItsOwn) {
  IndexedToolBar bar(QStringLiteral("Toolbar1"));
  // Each entry gives caption, key and an optional tool tip, and the entries take indexes 1 and 2.
  bar.addStandardButtons({{"保存", "save"}, {"分录", "", "删除分录"}});
  bar.addButton(3, QStringLiteral("保存"), QString(), QString(),
                bar.style()->standardIcon(QStyle::SP_ArrowUp));
  bar.addButton(4, QStringLiteral("客户资料"));
  IndexedToolBar other(QStringLiteral("Toolbar2"));
  other.addButton(1, QStringLiteral("保存"));

  // Icons are compared by their rendered pixels, since QIcon has no equality operator.
  const auto image = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
  const QImage save = image(standardButtonIcon(QStringLiteral("保存"), *bar.style()));
  EXPECT_FALSE(save.isNull());
  // Shows that two captions give different images; otherwise the equalities below would prove
  // little.
  EXPECT_NE(save, image(standardButtonIcon(QStringLiteral("退出"), *bar.style())));
  EXPECT_EQ(image(bar.button(1)->icon()), save);
  EXPECT_EQ(image(other.button(1)->icon()), save);
  EXPECT_NE(image(bar.button(3)->icon()), save);
  EXPECT_TRUE(bar.button(4)->icon().isNull());
  EXPECT_EQ(bar.button(1)->property("Key").toString(), QStringLiteral("save"));
  EXPECT_EQ(bar.button(2)->toolTip(), QStringLiteral("删除分录"));
}
