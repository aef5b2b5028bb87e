/*
 * Drives the demo form with simulated mouse and key events and reads the outcome from child
 * widgets found by object name. Each test builds its own form, so picker state starts fresh, while
 * the date and number askers are set on the object behind SharedPublic() and outlive the form.
 * Results are checked in the pickers' text, in CurrentNodeKey and, for the tree, in the form's
 * event list.
 */
#include "controls/demo/codepickerform.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "controls/codepicker/clspublic.h"
#include "controls/codepicker/pellory.h"

using codepicker::Pellory;

namespace {

QStringList logged(demo::CodePickerForm& form) {
  QStringList lines;
  auto* list = form.findChild<QListWidget*>("lstEvents");
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

}  // namespace

TEST(DemoCodePickerForm, ACodeIsPickedThroughTheTreeLevelByLevel) {
  demo::CodePickerForm form;
  form.show();
  auto* picker = form.findChild<Pellory*>("Pellory1");
  auto* box = picker->findChild<QLineEdit*>("txtCase");
  picker->findChild<QToolButton*>("cmdCase")->click();
  auto* tree = form.findChild<QTreeWidget*>("tvCase");
  ASSERT_TRUE(tree && tree->isVisible());
  // Each level appears as its parent is clicked.
  for (const char* key : {"R02", "R0203"}) {
    auto* node = picker->node(key);
    ASSERT_NE(node, nullptr) << key;
    // Scrolling comes before visualItemRect because the rectangle is in viewport coordinates,
    // which scrolling changes. Expanding the node afterwards lets its children have a rectangle to
    // click in the next round.
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    tree->expandItem(node);
  }
  auto* leaf = picker->node("R020304");
  ASSERT_NE(leaf, nullptr);
  tree->scrollToItem(leaf);
  const QPoint at = tree->visualItemRect(leaf).center();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(box->text(), "日用三类丁");
  // Tree node keys carry a leading R that CurrentNodeKey drops: node R020304 is reported as
  // 020304.
  EXPECT_EQ(picker->CurrentNodeKey, "020304");
  EXPECT_FALSE(tree->isVisible());
  EXPECT_TRUE(logged(form).contains("Pellory1: NodeClick(R0203) 代码 0203 层 2"));
  EXPECT_TRUE(logged(form).contains("Pellory1: Change 文本 日用三类丁 代码 020304"));
}

TEST(DemoCodePickerForm, TypingWithTheArrowsAndTheList) {
  demo::CodePickerForm form;
  form.show();
  auto* picker = form.findChild<Pellory*>("Pellory1");
  auto* box = picker->findChild<QLineEdit*>("txtCase");
  QTest::keyClicks(box, "01");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(box->text(), "食品");
  EXPECT_EQ(picker->CurrentNodeKey, "01");
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(picker->CurrentNodeKey, "02");
  EXPECT_EQ(box->text(), "日用");
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(box->text(), "食品");

  auto* list = form.findChild<Pellory*>("Pellory2");
  auto* listBox = list->findChild<QLineEdit*>("txtCase");
  QTest::keyClicks(listBox, "03");
  QTest::keyClick(listBox, Qt::Key_Return);
  EXPECT_EQ(listBox->text(), "文具");
  EXPECT_EQ(list->CurrentNodeKey, "03");
}

TEST(DemoCodePickerForm, TheCalendarAndTheCalculatorKinds) {
  // Canned answers replace the askers, so no dialog has to be operated. They are cleared at the
  // end because later tests would otherwise get them too; the EXPECT checks do not return early,
  // so a failed one still reaches the clearing.
  auto& shared = codepicker::SharedPublic();
  shared.setDateAsker(
      [](const QRect&, const QDate&) { return std::optional<QDate>(QDate(2026, 12, 1)); });
  shared.setNumberAsker([] { return std::optional<double>(7.25); });
  demo::CodePickerForm form;
  form.show();
  auto* date = form.findChild<Pellory*>("Pellory3");
  QTest::keyClick(date->findChild<QLineEdit*>("txtCase"), Qt::Key_F2);
  EXPECT_EQ(date->Text(), "2026-12-01");
  auto* amount = form.findChild<Pellory*>("Pellory4");
  amount->findChild<QToolButton*>("cmdCase")->click();
  EXPECT_EQ(amount->Text(), "7.25");
  shared.setDateAsker({});
  shared.setNumberAsker({});
}
