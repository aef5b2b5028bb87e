/*
 * Drives the warehouse list window and its card through their widgets and checks both what the
 * grid shows and what the table holds. Each test starts from three stored warehouses. A card
 * opened from the list runs modally, so the steps on it are queued before the toolbar button is
 * pressed. Other tests build the card directly on a DataControl over the list query and first set
 * the shared masterdata::whedit to 0, the value under which the card adds. Messages go to the
 * scripted prompter, which supplies the answers and keeps the boxes for checking.
 */
#include "app/masterdata/frmwarehouse.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "app/masterdata/frmhouseadd.h"
#include "app/masterdata/warehouselist.h"
#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "tests/support/rowtexts.h"
#include "tests/support/shelltest.h"

namespace {

// On the list window's Toolbar2, button 3 adds, 4 changes and 5 deletes; on the card's Toolbar1,
// button 1 saves and 2 leaves.
class WarehouseTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    add("01", "总仓", "人民路1号", "111", "张三", "");
    // The blanks around this name are deliberate: the grid, the table and the delete question are
    // all expected to give them back unchanged.
    add("02", " 东仓 ", "人民路2号", "222", "李四", "冷库");
    add("03", "西仓", "人民路3号", "333", "王五", "备注");
  }

  static void add(const char* code, const char* name, const char* address, const char* phone,
                  const char* person, const char* memo) {
    ls().maindb->execute(
        "INSERT INTO warehouse (cwhcode, cwhname, cwhaddress, cwhphone, cwhperson, cwhmemo) "
        "VALUES (?,?,?,?,?,?)",
        {code, name, address, phone, person, memo});
  }
  // Every warehouse as "code|name|address|phone|person|memo", in table order.
  static QStringList rows() {
    // Ordering by rowid instead of code keeps the newest warehouse last, so rows().last() is the
    // one just added. By code, " 04" would sort before "01".
    return kv::test::rows(
        *ls().maindb,
        "SELECT cwhcode, cwhname, cwhaddress, cwhphone, cwhperson, cwhmemo FROM warehouse "
        "ORDER BY rowid");
  }
  // The boxes run code 0, name 1, person 2, phone 3, address 4, memo 5, so person and address
  // stand the other way round than in the table columns.
  static QLineEdit* box(QWidget* w, int i) {
    return w->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i));
  }
  static QAction* button(QWidget* w, const char* bar, int index) {
    return w->findChild<QAction*>(QStringLiteral("%1_%2").arg(QLatin1String(bar)).arg(index));
  }
  // Presses a toolbar button of the list window that opens the card, and acts on the card
  // while it is shown modally.
  static void withCard(Frmwarehouse& w, int index, const std::function<void(Frmhouseadd&)>& act) {
    bool seen = false;
    // Queued before trigger(), because trigger() does not return while the card is modal; the
    // card's own event loop fires the timer. Capturing locals by reference works since they
    // outlive that loop.
    QTimer::singleShot(0, [&] {
      auto* card = qobject_cast<Frmhouseadd*>(QApplication::activeModalWidget());
      // A failed ASSERT leaves just this lambda. seen then stays false, so the check after
      // trigger() fails as well.
      ASSERT_NE(card, nullptr);
      seen = true;
      act(*card);
      // A card left open would keep the modal loop running and trigger() would not return.
      if (card->isVisible()) card->reject();
    });
    button(&w, "Toolbar2", index)->trigger();
    EXPECT_TRUE(seen);
  }
  static kv::forms::DbGrid* grid(Frmwarehouse& w) {
    return w.findChild<kv::forms::DbGrid*>("MSFGd1");
  }
};

TEST_F(WarehouseTest, ListShowsEveryWarehouseWithThePrintButtonsHidden) {
  Frmwarehouse w;
  w.show();
  EXPECT_EQ(w.windowTitle(), "仓库档案");
  // Row 0 holds the captions, so three warehouses make four rows and warehouse n stands in row n.
  EXPECT_EQ(grid(w)->rows(), 4);
  EXPECT_EQ(grid(w)->textMatrix(0, 2), "仓库地址");
  EXPECT_EQ(grid(w)->textMatrix(2, 1), " 东仓 ");
  EXPECT_EQ(grid(w)->colWidth(5), 3500);
  for (int i : {1, 2}) EXPECT_FALSE(button(&w, "Toolbar2", i)->isVisible());
  EXPECT_EQ(button(&w, "Toolbar2", 3)->text(), "增加");
}

TEST_F(WarehouseTest, AddThroughTheCardShowsTheNewWarehouseInTheList) {
  Frmwarehouse w;
  w.show();
  withCard(w, 3, [](Frmhouseadd& card) {
    EXPECT_EQ(card.windowTitle(), "仓库档案卡片");
    EXPECT_FALSE(button(&card, "Toolbar1", 1)->isEnabled());
    EXPECT_FALSE(box(&card, 0)->isReadOnly());
    const char* typed[6] = {" 04", "南仓 ", "赵六", "444", "人民路4号", "新建"};
    for (int i = 0; i < 6; ++i) box(&card, i)->setText(QString::fromUtf8(typed[i]));
    button(&card, "Toolbar1", 1)->trigger();
    EXPECT_FALSE(card.isVisible());
  });
  // The blanks typed around code and name are stored as they are; the card does not trim what it
  // writes.
  EXPECT_EQ(rows().last(), " 04|南仓 |人民路4号|444|赵六|新建");
  EXPECT_EQ(grid(w)->rows(), 5);
  EXPECT_EQ(grid(w)->textMatrix(4, 1), "南仓 ");
  EXPECT_EQ(masterdata::whedit, 0);
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(WarehouseTest, ChangeOnTheThirdRowFillsAndWritesThatWarehouse) {
  Frmwarehouse w;
  w.show();
  grid(w)->setRow(3);
  withCard(w, 4, [](Frmhouseadd& card) {
    EXPECT_EQ(box(&card, 0)->text(), "03");
    // The code is locked while changing, whereas the adding card leaves it open for typing.
    EXPECT_TRUE(box(&card, 0)->isReadOnly());
    EXPECT_EQ(box(&card, 2)->text(), "王五");
    EXPECT_EQ(box(&card, 4)->text(), "人民路3号");
    EXPECT_TRUE(button(&card, "Toolbar1", 1)->isEnabled());  // the filling counts as a change
    box(&card, 1)->setText("西仓改");
    button(&card, "Toolbar1", 1)->trigger();
  });
  EXPECT_EQ(rows(), QStringList({"01|总仓|人民路1号|111|张三|", "02| 东仓 |人民路2号|222|李四|冷库",
                                 "03|西仓改|人民路3号|333|王五|备注"}));
  EXPECT_EQ(grid(w)->textMatrix(3, 1), "西仓改");
}

TEST_F(WarehouseTest, CardRefusesAMissingCodeOrName) {
  // The cards take a pointer to this control, so it is declared first and outlives them.
  kv::forms::DataControl data;
  data.setRecordset(ls().maindb->openRecordset(masterdata::warehouses::kQuery));
  // Blanks alone count as missing, although blanks around other text are kept when saving.
  const std::pair<const char*, const char*> cases[] = {
      {"", "北仓"}, {"  ", "北仓"}, {"05", ""}, {"05", "   "}};
  for (const auto& [code, name] : cases) {
    SCOPED_TRACE(std::string(code) + "/" + name);
    prompter->boxes.clear();
    // whedit is shared state outside the card, so each pass sets it again before building one.
    masterdata::whedit = 0;
    Frmhouseadd card(&data);
    card.show();
    box(&card, 0)->setText(QString::fromUtf8(code));
    box(&card, 1)->setText(QString::fromUtf8(name));
    // Moves the focus away from the code box, so that finding it there afterwards proves that the
    // refusal put it back. It goes to the code box even when the name is what is missing.
    box(&card, 2)->setFocus();
    button(&card, "Toolbar1", 1)->trigger();
    ASSERT_EQ(prompter->boxes.size(), 1u);
    EXPECT_EQ(prompter->boxes[0].text, "仓库编码或仓库名称不能缺少！");
    EXPECT_EQ(prompter->boxes[0].title, "系统提示");
    EXPECT_TRUE(card.isVisible());
    EXPECT_EQ(card.focusWidget(), box(&card, 0));
    EXPECT_EQ(rows().size(), 3);
  }
}

TEST_F(WarehouseTest, DuplicateCodeIsRefusedAndTheCardKeepsWhatWasTyped) {
  kv::forms::DataControl data;
  data.setRecordset(ls().maindb->openRecordset(masterdata::warehouses::kQuery));
  masterdata::whedit = 0;
  Frmhouseadd card(&data);
  card.show();
  box(&card, 0)->setText("02");
  box(&card, 1)->setText("重复仓");
  button(&card, "Toolbar1", 1)->trigger();
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "仓库编码重复或其他错误，不能保存！");
  EXPECT_EQ(prompter->boxes[0].title, "系统提示");
  EXPECT_TRUE(card.isVisible());
  EXPECT_EQ(box(&card, 0)->text(), "02");
  EXPECT_EQ(box(&card, 1)->text(), "重复仓");
  EXPECT_TRUE(button(&card, "Toolbar1", 1)->isEnabled());
  EXPECT_EQ(rows().size(), 3);
  // The refused record must not linger in the shared recordset either, or a list over it would
  // show a fourth warehouse.
  EXPECT_EQ(data.recordset().recordCount(), 3);

  // A further 保存 writes again.
  box(&card, 0)->setText("06");
  button(&card, "Toolbar1", 1)->trigger();
  EXPECT_FALSE(card.isVisible());
  EXPECT_EQ(rows().last(), "06|重复仓||||");
}

TEST_F(WarehouseTest, CardExitAsksOnlyWithUnsavedTyping) {
  kv::forms::DataControl data;
  data.setRecordset(ls().maindb->openRecordset(masterdata::warehouses::kQuery));
  masterdata::whedit = 0;
  {
    // An untouched card closes at once, without a question.
    Frmhouseadd card(&data);
    card.show();
    button(&card, "Toolbar1", 2)->trigger();
    EXPECT_TRUE(prompter->boxes.empty());
    EXPECT_FALSE(card.isVisible());
  }
  // The expected outcome of one answer: whether the card survives it and how many warehouses are
  // stored afterwards.
  struct Case {
    int answer;
    bool staysOpen;
    int rows;
  };
  // Yes has to come last: the cases share one table and type the same code 07, so an earlier save
  // would change the later counts and make the code a duplicate.
  for (const Case& c : {Case{kv::forms::AnsCancel, true, 3}, Case{kv::forms::AnsNo, false, 3},
                        Case{kv::forms::AnsYes, false, 4}}) {
    prompter->boxes.clear();
    prompter->answers = {c.answer};
    Frmhouseadd card(&data);
    card.show();
    box(&card, 0)->setText("07");
    box(&card, 1)->setText("问仓");
    button(&card, "Toolbar1", 2)->trigger();
    EXPECT_EQ(prompter->texts(), QStringList{"是否保存？ "});
    EXPECT_EQ(card.isVisible(), c.staysOpen);
    EXPECT_EQ(rows().size(), c.rows);
  }
}

TEST_F(WarehouseTest, DeleteAsksByTheStoredNameAndOnlyYesDeletes) {
  Frmwarehouse w;
  w.show();
  // Set once for all three answers, so a refused deletion must also leave the current row where it
  // was.
  grid(w)->setRow(2);
  for (int answer : {kv::forms::AnsNo, kv::forms::AnsCancel, kv::forms::AnsYes}) {
    prompter->answers = {answer};
    button(&w, "Toolbar2", 5)->trigger();
  }
  // One question per answer, each quoting the stored name with its blanks.
  EXPECT_EQ(prompter->texts(), QStringList(3, "是否删除[ 东仓 ]?"));
  EXPECT_EQ(rows(),
            QStringList({"01|总仓|人民路1号|111|张三|", "03|西仓|人民路3号|333|王五|备注"}));
  EXPECT_EQ(grid(w)->rows(), 3);
}

TEST_F(WarehouseTest, EmptyListStaysUsable) {
  // Emptied before the window is built, so its first load already finds nothing.
  ls().maindb->execute("DELETE FROM warehouse");
  Frmwarehouse w;
  w.show();
  button(&w, "Toolbar2", 4)->trigger();  // nothing to change
  button(&w, "Toolbar2", 5)->trigger();  // nothing to delete
  EXPECT_TRUE(prompter->boxes.empty());
  withCard(w, 3, [](Frmhouseadd& card) {
    box(&card, 0)->setText("01");
    box(&card, 1)->setText("唯一仓");
    button(&card, "Toolbar1", 1)->trigger();
  });
  EXPECT_EQ(rows(), QStringList{"01|唯一仓||||"});
  EXPECT_EQ(grid(w)->rows(), 2);
}

}  // namespace
