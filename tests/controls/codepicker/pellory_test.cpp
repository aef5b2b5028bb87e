#include "controls/codepicker/pellory.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

#include "controls/codepicker/clspublic.h"
#include "controls/codepicker/dropdownplace.h"
#include "platform/forms/twips.h"
#include "tests/support/modal.h"
#include "tests/support/scriptedprompter.h"

using namespace codepicker;

namespace {

const QString kCodes = QStringLiteral("SELECT code, name FROM kmb ORDER BY code");

// A host's code table of three levels (2, 4 and 6 characters), one code holding a quote.
class PelloryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = kv::db::Database::open(dir.filePath("codes.db"), kv::db::Database::Mode::CreateIfMissing);
    db->executeScript(
        "CREATE TABLE kmb (code TEXT COLLATE NOCASE, name TEXT);"
        "INSERT INTO kmb VALUES ('01','食品'),('0101','饮料'),('010101','矿泉水'),"
        "('010102','果汁'),('0102','零食'),('02','日用'),('0201','洗涤'),"
        "('0''','引号类'),('0''01','引号子类');");
    host.resize(400, 400);
    picker = new Pellory(&host);
    picker->setObjectName("Pellory1");
    picker->setGeometry(10, 10, 200, 25);
    picker->OpenDatabaseByObj(db);
  }

  // The keys of a node's children; a missing node fails the test and lists nothing.
  QStringList childKeys(QTreeWidgetItem* n) {
    if (!n) {
      ADD_FAILURE() << "no such node";
      return {QStringLiteral("<no node>")};
    }
    QStringList keys;
    for (int i = 0; i < n->childCount(); ++i) keys << Pellory::keyOf(n->child(i));
    return keys;
  }

  // Selects a node and clicks it, as the person does. A missing node fails the test and ends
  // it in the caller's ASSERT_NO_FATAL_FAILURE, or leaves the nodes alone.
  void click(const QString& key) {
    auto* n = picker->node(key);
    ASSERT_NE(n, nullptr) << key.toStdString();
    picker->tree()->setCurrentItem(n);
    picker->clickNode(n);
  }

  QLineEdit* box() { return picker->findChild<QLineEdit*>("txtCase"); }

  QTemporaryDir dir;
  kv::db::DatabasePtr db;
  kv::test::ScopedPrompter prompter;
  QWidget host;
  Pellory* picker = nullptr;
};

}  // namespace

TEST_F(PelloryTest, TheCodeRuleFillsTheRootAndTheFirstLevel) {
  picker->setButtonStyle(ButtonTree);
  picker->InitCodeRule(kCodes);
  EXPECT_EQ(picker->MaxLevel, 3);
  ASSERT_NE(picker->node("R"), nullptr);
  EXPECT_EQ(picker->NodeText("R"), "选择参照");  // no root text of the host's
  EXPECT_EQ(childKeys(picker->node("R")), (QStringList{"R0'", "R01", "R02"}));
  EXPECT_EQ(picker->NodeCount(), 4);
  EXPECT_EQ(picker->EditType(), EditString);
}

TEST_F(PelloryTest, AClickLoadsTheNextLevelOnceAndRecordsTheChoice) {
  picker->setButtonStyle(ButtonTree);
  picker->InitCodeRule(kCodes);
  QSignalSpy clicks(picker, &Pellory::NodeClick);
  ASSERT_NO_FATAL_FAILURE(click("R01"));
  ASSERT_NO_FATAL_FAILURE(click("R01"));
  EXPECT_EQ(childKeys(picker->node("R01")), (QStringList{"R0101", "R0102"}));
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_EQ(picker->CurrentNodeKey, "01");
  EXPECT_EQ(picker->CurrentKey(), "R01");
  EXPECT_EQ(picker->CurrentLevel, 1);
  ASSERT_NO_FATAL_FAILURE(click("R0101"));
  EXPECT_EQ(childKeys(picker->node("R0101")), (QStringList{"R010101", "R010102"}));
  ASSERT_NO_FATAL_FAILURE(click("R010101"));  // the deepest level loads nothing but is still told
  EXPECT_EQ(picker->CurrentLevel, 3);
  EXPECT_EQ(picker->CurrentNodeKey, "010101");
  EXPECT_EQ(clicks.count(), 4);
  EXPECT_EQ(picker->CurrenctNodeMaxLevel("01"), 3);
  EXPECT_EQ(picker->CurrenctNodeMaxLevel(""), 3);
}

TEST_F(PelloryTest, TheRootAndTheLevelLimit) {
  picker->setButtonStyle(ButtonTree);
  picker->InitCodeRule(kCodes);
  ASSERT_NO_FATAL_FAILURE(click("R"));
  EXPECT_EQ(picker->CurrentLevel, 0);
  EXPECT_EQ(picker->CurrentNodeKey, "");
  EXPECT_EQ(picker->CurrentKey(), "R");
  picker->setAllowMaxLevel(2);
  ASSERT_NO_FATAL_FAILURE(click("R01"));
  ASSERT_NO_FATAL_FAILURE(click("R0101"));  // depth 2: ignored
  QSignalSpy clicks(picker, &Pellory::NodeClick);
  EXPECT_EQ(childKeys(picker->node("R0101")), QStringList{});
  EXPECT_EQ(picker->CurrentNodeKey, "01");
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(PelloryTest, ChildrenWhoseCodesDifferInLetterCaseHangUnderTheirParent) {
  db->execute("DELETE FROM kmb");
  db->executeScript(
      "INSERT INTO kmb VALUES ('AB','大类'),('ab01','小写子类'),('AB02','大写子类'),"
      "('aB0301','更深一层'),('Ab03','混合子类');");
  picker->setButtonStyle(ButtonTree);
  picker->InitCodeRule(kCodes);
  ASSERT_NO_FATAL_FAILURE(click("RAB"));
  EXPECT_EQ(childKeys(picker->node("RAB")), (QStringList{"Rab01", "RAB02", "RAb03"}));
  ASSERT_NO_FATAL_FAILURE(click("RAb03"));
  EXPECT_EQ(childKeys(picker->node("RAb03")), QStringList{"RaB0301"});
  ASSERT_NO_FATAL_FAILURE(click("RaB0301"));
  EXPECT_EQ(picker->CurrentNodeKey, "aB0301");
  EXPECT_EQ(picker->CurrentLevel, 3);
}

TEST_F(PelloryTest, ACodeHoldingAQuoteLoadsAndIsPicked) {
  picker->setButtonStyle(ButtonTree);
  picker->InitCodeRule(kCodes);
  ASSERT_NO_FATAL_FAILURE(click("R0'"));
  EXPECT_EQ(childKeys(picker->node("R0'")), QStringList{"R0'01"});
  QTest::keyClicks(box(), "0'01");
  QTest::keyClick(box(), Qt::Key_Return);
  EXPECT_EQ(picker->Text(), "引号子类");
  EXPECT_EQ(picker->CurrentNodeKey, "0'01");
}

TEST_F(PelloryTest, AFailedQueryLeavesOnlyTheRootAndIsShown) {
  picker->setButtonStyle(ButtonTree);
  picker->setRootDesc("参照");
  picker->InitCodeRule(kCodes);
  picker->InitCodeRule("SELECT nothing FROM nowhere");
  EXPECT_EQ(picker->NodeCount(), 1);
  EXPECT_EQ(picker->NodeText("R"), "参照");
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].style, kv::forms::MsgCritical);
  ASSERT_NO_FATAL_FAILURE(click("R"));  // no old rows come back under the root
  EXPECT_EQ(picker->NodeCount(), 1);

  picker->OpenDatabase(dir.filePath("missing/none.db"));
  EXPECT_EQ(prompter->boxes.size(), 2u);
  EXPECT_EQ(SharedPublic().dbDatabase, db);  // the database held before stays
}

TEST_F(PelloryTest, ListModeAndItsItems) {
  picker->setButtonStyle(ButtonList);
  picker->setRootDesc("参照");
  picker->InitCodeRule("SELECT name FROM kmb WHERE length(code) = 2 ORDER BY code");
  EXPECT_EQ(picker->NodeText("R0"), "参照");
  EXPECT_EQ(picker->NodeText("R2"), "引号类");
  EXPECT_EQ(picker->NodeText("R4"), "日用");
  ASSERT_NO_FATAL_FAILURE(click("R3"));
  EXPECT_EQ(picker->CurrentNodeKey, "食品");  // a one-field list chooses by text
  EXPECT_EQ(picker->ListIndex(), 2);
  picker->RemoveItem(2);
  picker->AddItem("  新增 ");
  EXPECT_EQ(picker->NodeText("R5"), "新增");  // numbered after the highest, never reused
  EXPECT_EQ(picker->NodeText("R2"), "");
  // A single rule run again stops at its first key already present.
  EXPECT_ANY_THROW(picker->InitSingleCodeRule("SELECT code, name FROM kmb"));
  picker->setButtonStyle(ButtonTree);
  picker->AddItem("不加");
  EXPECT_EQ(picker->NodeCount(), 4);
}

TEST_F(PelloryTest, TwoFieldListUsesTheCodesAsKeys) {
  picker->setButtonStyle(ButtonList);
  picker->InitCodeRule("SELECT code, name FROM kmb WHERE length(code) = 2 ORDER BY code");
  EXPECT_EQ(picker->NodeText("R02"), "日用");
  EXPECT_EQ(picker->node("R0"), nullptr);  // no root item without a root text
  QTest::keyClicks(box(), "02");
  QTest::keyClick(box(), Qt::Key_Return);
  EXPECT_EQ(picker->Text(), "日用");
  EXPECT_EQ(picker->CurrentNodeKey, "02");
}

TEST_F(PelloryTest, TreesFromTheHostsRecordsets) {
  auto categories = db->openRecordset(
      "SELECT code, name FROM kmb WHERE code <> '0''' AND "
      "code <> '0''01' AND length(code) < 6 ORDER BY code");
  db->executeScript(
      "CREATE TABLE spb (lb TEXT, bh TEXT, mc TEXT);"
      "INSERT INTO spb VALUES ('0101','A1','可乐'),('0201','B1','皂');");
  auto items = db->openRecordset("SELECT lb, bh, mc FROM spb");
  picker->setRootDesc("全部类别");
  picker->InitPellory(categories, items, "code|name|lb|bh|mc");
  EXPECT_EQ(childKeys(picker->node("R")), (QStringList{"R01", "R02"}));
  EXPECT_EQ(childKeys(picker->node("R01")), (QStringList{"R0101", "R0102"}));
  EXPECT_EQ(childKeys(picker->node("R0101")), QStringList{"R0101+A1"});
  EXPECT_EQ(picker->NodeText("R0201+B1"), "皂");

  // A category before its parent ends the build with an error to the host.
  auto unordered = db->openRecordset("SELECT code, name FROM kmb WHERE code IN ('01','0201')");
  EXPECT_ANY_THROW(picker->InitPellory(unordered, items, "code|name|lb|bh|mc"));
  EXPECT_EQ(picker->NodeCount(), 2);

  picker->setRootDesc("");
  auto some = db->openRecordset("SELECT code FROM kmb");
  picker->InitPellory_FourP(some);
  EXPECT_EQ(picker->NodeCount(), 1);
  EXPECT_EQ(picker->NodeText("R"), "全部");
  auto none = db->openRecordset("SELECT code FROM kmb WHERE 0");
  picker->InitPellory_FourP(none);
  EXPECT_EQ(picker->NodeText("R"), "全部");
}

TEST_F(PelloryTest, F2DropsTheTreeDownAndADoubleClickTakesTheNode) {
  picker->setButtonStyle(ButtonTree);
  picker->InitCodeRule(kCodes);
  host.show();
  QSignalSpy button(picker, &Pellory::ButtonClick);
  QSignalSpy changes(picker, &Pellory::Change);
  QSignalSpy shown(picker, &Pellory::OnlyShowText);
  QSignalSpy collapses(picker, &Pellory::Collapse);
  QTest::keyClick(box(), Qt::Key_F2);
  EXPECT_EQ(button.count(), 1);
  auto* tree = host.findChild<QTreeWidget*>("tvCase");
  ASSERT_NE(tree, nullptr);
  EXPECT_TRUE(tree->isVisible());
  EXPECT_GT(tree->y(), picker->mapToGlobal(QPoint(0, picker->height())).y() - 1);  // below

  picker->tree()->setCurrentItem(picker->node("R02"));
  emit tree->itemDoubleClicked(picker->node("R02"), 0);
  EXPECT_FALSE(tree->isVisible());
  EXPECT_EQ(picker->Text(), "日用");
  EXPECT_EQ(picker->CurrentNodeKey, "02");
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(shown.count(), 1);
  EXPECT_GE(collapses.count(), 1);

  // The root is taken only when the host allows it.
  picker->ToggleTreeDropDown();
  picker->tree()->setCurrentItem(picker->node("R"));
  emit tree->itemDoubleClicked(picker->node("R"), 0);
  EXPECT_FALSE(tree->isVisible());
  EXPECT_EQ(picker->Text(), "日用");
}

// A node taken by a double click reaches the host once, in the order a host relies on: the
// change (with the code already set), the box showing the text, the tree closed.
TEST_F(PelloryTest, ADoubleClickedNodeIsToldChangeShowTextCollapseOnceEach) {
  picker->setButtonStyle(ButtonTree);
  picker->InitCodeRule(kCodes);
  host.show();
  // The host's window is the active one, as on a desktop: the box's focus comes back to it
  // as the drop-down closes.
  host.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  box()->setFocus();
  QTest::keyClick(box(), Qt::Key_F2);
  QTreeWidget* tree = picker->tree();
  ASSERT_TRUE(tree->isVisible());
  tree->scrollToItem(picker->node("R02"));
  const QRect row = tree->visualItemRect(picker->node("R02"));
  ASSERT_FALSE(row.isEmpty());

  QStringList heard;
  QString codeAtChange;
  QObject listener;
  QObject::connect(picker, &Pellory::Change, &listener, [&] {
    heard << "Change";
    codeAtChange = picker->CurrentNodeKey;
  });
  QObject::connect(picker, &Pellory::OnlyShowText, &listener, [&] { heard << "OnlyShowText"; });
  QObject::connect(picker, &Pellory::Collapse, &listener, [&] { heard << "Collapse"; });
  // A double click as a mouse makes it: a click, then the second press.
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(heard.join(' ').toStdString(), "Change OnlyShowText Collapse");
  EXPECT_EQ(codeAtChange, "02");
  EXPECT_FALSE(tree->isVisible());
  EXPECT_EQ(picker->Text(), "日用");
  EXPECT_EQ(host.focusWidget(), box());

  // The root, when the host does not allow it, only closes the tree and tells nothing.
  QTest::keyClick(box(), Qt::Key_F2);
  ASSERT_TRUE(tree->isVisible());
  heard.clear();
  const QRect root = tree->visualItemRect(picker->node("R"));
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, root.center());
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, root.center());
  EXPECT_FALSE(tree->isVisible());
  EXPECT_EQ(heard.join(' ').toStdString(), "");
  EXPECT_EQ(picker->Text(), "日用");
}

// A host that opens the tree from code sees all of it, outside the 25-pixel picker and the
// host's window alike, below the picker or above it by the room the host's window leaves.
TEST_F(PelloryTest, TheDropDownIsAPopUpBelowOrAboveThePicker) {
  picker->setButtonStyle(ButtonTree);
  picker->InitCodeRule(kCodes);
  host.show();
  QSignalSpy collapses(picker, &Pellory::Collapse);
  struct Case {
    int pickerTop;
    bool below;
  };
  // The host's client area is 400 pixels high and the picker 25: at 215 it has exactly 160
  // pixels below, one too few.
  for (const auto& c : {Case{10, true}, Case{360, false}, Case{214, true}, Case{215, false}}) {
    picker->move(10, c.pickerTop);
    picker->ToggleTreeDropDown();
    QTreeWidget* tree = picker->tree();
    ASSERT_TRUE(tree->isVisible());
    EXPECT_TRUE(tree->isWindow());
    const QLineEdit* edit = box();
    const QPoint boxTop = edit->mapToGlobal(QPoint(0, 0));
    const QPoint pickerTop = picker->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(tree->geometry().size(), QSize(edit->width(), 160)) << c.pickerTop;
    EXPECT_EQ(tree->x(), boxTop.x());
    if (c.below)
      EXPECT_EQ(tree->y(), pickerTop.y() + picker->height() + 1);
    else
      EXPECT_EQ(tree->geometry().bottom(), pickerTop.y());

    // Escape closes it and gives the box the focus back.
    QTest::keyClick(tree, Qt::Key_Escape);
    EXPECT_FALSE(tree->isVisible()) << c.pickerTop;
    EXPECT_EQ(host.focusWidget(), edit);
  }
  EXPECT_EQ(collapses.count(), 4);
  EXPECT_EQ(picker->Text(), "");  // Escape takes nothing
}

// The host showing the tree itself finds it where the drop-down would open, each time it
// shows it, and no event comes of it.
TEST_F(PelloryTest, TheTreeShownByTheHostIsPlacedAsTheDropDownIs) {
  picker->setButtonStyle(ButtonTree);
  picker->InitCodeRule(kCodes);
  host.move(50, 40);
  host.show();
  QSignalSpy collapses(picker, &Pellory::Collapse);
  QSignalSpy shown(picker, &Pellory::OnlyShowText);
  QTreeWidget* tree = picker->tree();
  struct Case {
    QPoint hostAt;
    int pickerTop;
    bool below;
  };
  // Below, then above; then the host's window moved, with the tree shown again.
  for (const auto& c : {Case{{50, 40}, 10, true}, Case{{50, 40}, 360, false},
                        Case{{300, 200}, 360, false}, Case{{120, 90}, 10, true}}) {
    host.move(c.hostAt);
    picker->move(10, c.pickerTop);
    picker->SetTreeVisible(true);
    ASSERT_TRUE(tree->isVisible());
    const QPoint boxAt = box()->mapToGlobal(QPoint(0, 0));
    const QPoint pickerAt = picker->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(tree->geometry().size(), QSize(box()->width(), 160)) << c.pickerTop;
    EXPECT_EQ(tree->x(), boxAt.x()) << c.hostAt.x();
    if (c.below)
      EXPECT_EQ(tree->y(), pickerAt.y() + picker->height() + 1) << c.hostAt.y();
    else
      EXPECT_EQ(tree->geometry().bottom(), pickerAt.y()) << c.hostAt.y();
    picker->SetTreeVisible(false);
    EXPECT_FALSE(tree->isVisible());
  }
  EXPECT_EQ(collapses.count(), 0);
  EXPECT_EQ(shown.count(), 0);
}

// A drop-down still open when the host closes its window goes with it, however it was opened.
TEST_F(PelloryTest, TheDropDownGoesWithTheHostsWindow) {
  picker->setButtonStyle(ButtonTree);
  picker->InitCodeRule(kCodes);
  QTreeWidget* tree = picker->tree();
  const std::function<void()> opens[] = {[&] { QTest::keyClick(box(), Qt::Key_F2); },
                                         [&] { picker->SetTreeVisible(true); }};
  for (const auto& open : opens) {
    host.show();
    open();
    ASSERT_TRUE(tree->isVisible());
    host.close();
    EXPECT_FALSE(tree->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  }
}

TEST_F(PelloryTest, TheCharacterFilterLeavesF2EnterAndMovesAlone) {
  picker->setButtonStyle(ButtonTree);
  picker->InitCodeRule(kCodes);
  picker->setCtlString("0123456789");
  QList<int> downs;
  QObject::connect(picker, &Pellory::KeyDown, [&](int& code, int&) { downs << code; });
  QTest::keyClicks(box(), "0x2");
  QTest::keyClick(box(), Qt::Key_5, Qt::KeypadModifier);
  EXPECT_EQ(picker->Text(), "025");
  QTest::keyClick(box(), Qt::Key_Backspace);
  QTest::keyClick(box(), Qt::Key_Return);  // "02" names a node
  EXPECT_EQ(picker->Text(), "日用");
  QTest::keyClick(box(), Qt::Key_Down);
  QSignalSpy opened(picker, &Pellory::ButtonClick);
  QTest::keyClick(box(), Qt::Key_F2);
  EXPECT_EQ(opened.count(), 1);
  EXPECT_EQ(downs, (QList<int>{48, 0, 50, 101, 8, 13, 40, 113}));
  // A decimal point is the character filter's to take when the host allows it.
  picker->setText("");
  picker->setCtlString("0123456789.");
  QTest::keyClicks(box(), "1.5");
  EXPECT_EQ(picker->Text(), "1.5");

  picker->setEnable(false);
  QSignalSpy button(picker, &Pellory::ButtonClick);
  QTest::keyClick(box(), Qt::Key_F2);
  QTest::keyClicks(box(), "7");
  EXPECT_EQ(button.count(), 0);
  EXPECT_EQ(picker->Text(), "1.5");
}

TEST_F(PelloryTest, TheHostMayChangeATypedCharacter) {
  QObject::connect(picker, &Pellory::KeyPress, [](int& ascii) {
    if (ascii == 'a') ascii = 'A';
  });
  QTest::keyClicks(box(), "ab");
  EXPECT_EQ(picker->Text(), "Ab");
}

TEST_F(PelloryTest, ANumberIsHeldBetweenMinAndMax) {
  picker->setEditType(EditDouble);
  picker->setMax(100);
  QTest::keyClicks(box(), "150");
  EXPECT_EQ(picker->Text(), "100");
  picker->setText("");
  QTest::keyClicks(box(), "abc");
  EXPECT_EQ(picker->Text(), "abc");
  picker->setText("-40000");
  EXPECT_EQ(picker->Text(), "-32767");
}

TEST_F(PelloryTest, ArrowsThroughTheHostMoveTheChoice) {
  picker->setButtonStyle(ButtonTree);
  picker->InitCodeRule(kCodes);
  // The host moves the choice on the arrow keys, as a form with the picker does.
  QObject::connect(picker, &Pellory::KeyDown, [&](int& code, int&) {
    if (code != 38 && code != 40) return;
    QString key = picker->CurrentNodeKey;
    picker->RetYouWantNodeKey(key, code == 40 ? Down : Up);
  });
  ASSERT_NO_FATAL_FAILURE(click("R01"));
  QTest::keyClick(box(), Qt::Key_Down);  // 01 has a next sibling: 02
  EXPECT_EQ(picker->CurrentNodeKey, "02");
  EXPECT_EQ(picker->Text(), "日用");
  QTest::keyClick(box(), Qt::Key_Up);
  EXPECT_EQ(picker->CurrentNodeKey, "01");

  QString key = "0102";  // the last child, without children of its own
  ASSERT_NO_FATAL_FAILURE(click("R0101"));
  EXPECT_EQ(picker->RetYouWantNodeKey(key, Down), "R02");
  EXPECT_EQ(key, "R0102");
  key = "0101";
  EXPECT_EQ(picker->RetYouWantNodeKey(key, Up), "R01");  // a first child moves to its parent
  key = "0'";
  EXPECT_EQ(picker->RetYouWantNodeKey(key, Up), "R");
  EXPECT_EQ(picker->Text(), "选择参照");
  key = "none";
  EXPECT_EQ(picker->RetYouWantNodeKey(key, Down), "");
}

TEST_F(PelloryTest, NodeOperations) {
  picker->AddNode({}, {}, "A", "甲");
  picker->AddNode("A", tvwChild, "A1", "甲一");
  picker->AddNode("A", tvwChild, "A1", "重复");  // a key already present is refused
  EXPECT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(picker->NodeCount(), 2);
  picker->RemoveNode("A");
  EXPECT_EQ(picker->NodeCount(), 0);
  picker->AddNode({}, {}, "B", "乙");
  picker->CurrentNodeKey = "B";
  prompter->answers = {kv::forms::AnsNo};
  picker->ClearNode(true);
  EXPECT_EQ(picker->NodeCount(), 1);
  EXPECT_EQ(picker->CurrentNodeKey, "");
  EXPECT_EQ(prompter->lastBox().text, "确实要清除所有节点吗？");
  picker->ClearNode(false);
  EXPECT_EQ(picker->NodeCount(), 0);
}

TEST_F(PelloryTest, TheCalendarAndTheCalculatorFillTheBox) {
  auto& shared = SharedPublic();
  shared.setDateAsker(
      [](const QRect&, const QDate&) { return std::optional<QDate>(QDate(2026, 3, 9)); });
  shared.setNumberAsker([] { return std::optional<double>(12.5); });
  QSignalSpy button(picker, &Pellory::ButtonClick);
  picker->setButtonStyle(ButtonCalendar);
  QTest::keyClick(box(), Qt::Key_F2);
  EXPECT_EQ(picker->Text(), "2026-03-09");
  picker->setButtonStyle(ButtonCalculator);
  picker->findChild<QToolButton*>("cmdCase")->click();
  EXPECT_EQ(picker->Text(), "12.5");
  shared.setNumberAsker([] { return std::optional<double>(); });  // cancelled
  picker->findChild<QToolButton*>("cmdCase")->click();
  EXPECT_EQ(picker->Text(), "12.5");
  picker->setButtonStyle(ButtonDateRange);
  picker->findChild<QToolButton*>("cmdCase")->click();
  EXPECT_EQ(button.count(), 4);
  shared.setDateAsker({});
  shared.setNumberAsker({});
}

// The library's own calendar opens on the date in the box (and on today without one), and its
// own calculator hands over what was typed into it.
TEST_F(PelloryTest, TheCalendarOpensOnTheBoxsDateAndTheCalculatorTakesTypedKeys) {
  host.show();
  picker->setButtonStyle(ButtonCalendar);
  QDate opened;
  auto pick = [&](QDialog& calendar) {
    auto* dates = calendar.findChild<QCalendarWidget*>("calCase");
    ASSERT_NE(dates, nullptr);
    opened = dates->selectedDate();
    dates->setSelectedDate(opened.addDays(1));
    calendar.accept();
  };
  picker->setText("2025-07-15");
  kv::test::whileModal([&] { QTest::keyClick(box(), Qt::Key_F2); }, pick);
  EXPECT_EQ(opened, QDate(2025, 7, 15));
  EXPECT_EQ(picker->Text(), "2025-07-16");
  picker->setText("");
  kv::test::whileModal([&] { QTest::keyClick(box(), Qt::Key_F2); }, pick);
  EXPECT_EQ(opened, QDate::currentDate());

  picker->setButtonStyle(ButtonCalculator);
  kv::test::whileModal([&] { QTest::keyClick(box(), Qt::Key_F2); },
                       [](QDialog& calculator) {
                         QTest::keyClicks(&calculator, "7*6");
                         QTest::keyClick(&calculator, Qt::Key_Return);
                       });
  EXPECT_EQ(picker->Text(), "42");
}

// The calendar opens on the date the box holds as a person types it; a box holding no date
// opens it on today (no start date) and keeps its text when the calendar is closed.
TEST_F(PelloryTest, TheCalendarStartsFromTheBoxsDateAsTyped) {
  picker->setButtonStyle(ButtonCalendar);
  QDate start;
  SharedPublic().setDateAsker([&](const QRect&, const QDate& from) {
    start = from;
    return std::optional<QDate>();
  });
  struct Case {
    const char* box;
    QDate start;
  };
  for (const auto& c : {Case{"2025-07-15", {2025, 7, 15}}, Case{"2025-7-5", {2025, 7, 5}},
                        Case{" 2025-07-15 ", {2025, 7, 15}}, Case{"abc", {}}, Case{"", {}}}) {
    picker->setText(c.box);
    QTest::keyClick(box(), Qt::Key_F2);
    EXPECT_EQ(start, c.start) << c.box;
    EXPECT_EQ(picker->Text(), c.box);
  }
  SharedPublic().setDateAsker({});
}

TEST_F(PelloryTest, ThePropertyBagRoundTrip) {
  PropertyBag fresh;
  picker->WriteProperties(fresh);
  EXPECT_EQ(fresh.read("ListIndex", -1), QVariant(0));  // a new control differs from both
  EXPECT_EQ(fresh.read("RootDesc", "参照"), QVariant(QString()));

  picker->setCaption("类别");
  picker->setButtonStyle(ButtonList);
  picker->setMaxLength(32767);
  picker->setRootDesc("参照");
  picker->setCtlString("0123");
  picker->setMax(50);
  picker->setText("secret");
  picker->setPasswordChar("*");
  picker->setToolTip("选择");
  picker->bCanSelectRoot = true;
  PropertyBag bag;
  picker->WriteProperties(bag);
  EXPECT_FALSE(bag.contains("RootDesc"));
  EXPECT_EQ(bag.read("Text", "none"), QVariant("none"));  // a password is never kept

  Pellory loaded;
  loaded.ReadProperties(bag);
  EXPECT_EQ(loaded.Caption(), "类别");
  EXPECT_EQ(loaded.ButtonStyle(), ButtonList);
  EXPECT_EQ(loaded.MaxLength(), 32767);
  EXPECT_EQ(loaded.RootDesc(), "参照");
  EXPECT_EQ(loaded.CtlString(), "0123");
  EXPECT_EQ(loaded.Max(), 50);
  EXPECT_EQ(loaded.Min(), -32767);
  EXPECT_EQ(loaded.PasswordChar(), "*");
  EXPECT_EQ(loaded.ToolTip(), "选择");
  EXPECT_TRUE(loaded.bCanSelectRoot);
  EXPECT_EQ(loaded.Text(), "");

  picker->Resize(true);  // the top in the container is remembered and kept with the form
  PropertyBag placed;
  picker->WriteProperties(placed);
  EXPECT_EQ(placed.read("AX_Top", 0), QVariant(kv::forms::pixelsToTwips(picker->y())));

  Pellory empty;
  empty.ReadProperties(PropertyBag());
  EXPECT_EQ(empty.MaxLength(), 256);
  EXPECT_EQ(empty.RootDesc(), "参照");
  EXPECT_EQ(empty.ListIndex(), -1);
}

TEST_F(PelloryTest, NoticesAndTheCaption) {
  QSignalSpy notices(picker, &Pellory::propertyChanged);
  picker->setRootDesc("x");
  picker->setCaption("ＡＢＣ１");
  EXPECT_EQ(notices.at(0).at(0).toString(), "rootdesc");
  EXPECT_EQ(notices.at(1).at(0).toString(), "Caption");
  EXPECT_EQ(picker->Caption(), "ABC1");
  auto* label = picker->findChild<QLabel*>("lblCase");
  EXPECT_GE(box()->x(), label->width());
  picker->setCaption("");
  EXPECT_EQ(box()->x(), 0);
  EXPECT_EQ(box()->width(), picker->width());
}

TEST_F(PelloryTest, ALongTextShowsInTheTooltipUnlessItIsAPassword) {
  const int fits = box()->width() / picker->findChild<QToolButton*>("cmdCase")->width() - 1;
  picker->setText(QString(fits, 'x'));
  EXPECT_EQ(box()->toolTip(), "");
  picker->setText(QString(fits + 1, 'x'));
  EXPECT_EQ(box()->toolTip(), QString(fits + 1, 'x'));
  picker->setPasswordChar("*");
  EXPECT_EQ(box()->toolTip(), "");
}

TEST(PelloryDropDown, ThePlaceFollowsTheRoom) {
  struct Case {
    int below, above, top, height;
  };
  // A control on rows `above` to `above` + 25. Below needs more than 160 pixels of room, above
  // too; with less on both sides the roomier side takes it, above when they are equal.
  for (const auto& c : {Case{300, 200, 226, 160}, Case{100, 200, 41, 160}, Case{100, 50, 76, 99},
                        Case{50, 100, 0, 99}, Case{161, 200, 226, 160}, Case{160, 200, 41, 160},
                        Case{160, 100, 126, 159}, Case{100, 161, 2, 160}, Case{100, 160, 0, 159},
                        Case{100, 100, 0, 99}, Case{100, 99, 125, 99}}) {
    const auto place = dropDownPlace(c.above, c.above + 25, c.below, c.above);
    EXPECT_EQ(place.top, c.top) << c.below << " " << c.above;
    EXPECT_EQ(place.height, c.height) << c.below << " " << c.above;
  }
}
