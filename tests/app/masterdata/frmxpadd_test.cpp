/*
 * Exercises the product card, which saves through the record list of the window that opened it.
 * open() prepares a card as its opener would: adding starts from a category and the first unit,
 * changing copies the list's current product. Tests then fill the boxes and press label buttons,
 * and compare the stored products and the messages. A successful save leaves the card open but
 * read-only until label 0 starts the next product, and from then on saves add, even on a card
 * opened to change.
 */
#include "app/masterdata/frmxpadd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/masterdata/products.h"
#include "app/shell/labelbutton.h"
#include "platform/forms/datacontrol.h"
#include "tests/app/masterdata/masterdatafixture.h"
#include "tests/support/windows.h"

namespace {

class ProductCardTest : public kv::test::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    addCategory("01", "水果");
    addCategory("02", "蔬菜");
    // Two categories with one name force the card to tell them apart by list position, not by
    // text.
    addCategory("03", "水果");  // the same name as 01
    addBrand("B1", "乙牌");
    addProduct("A1", "苹果", "01", 2.5, 1.2, "甲牌", "个");
    // The list covers category 01 alone, so it starts with one record, A1.
    list.setRecordset(masterdata::openProducts(*ls().maindb, "01"));
  }
  // A card over the list, in the mode of tag, shown and active.
  std::unique_ptr<Frmxpadd> open(const QString& tag) {
    auto card = std::make_unique<Frmxpadd>(list);
    card->Tag = tag;
    if (tag == "A") {
      card->selectCategory("01");
      card->selectFirstUnit();
    } else {
      card->fillFrom(list.recordset());
      card->selectCategory(list.recordset().value("分类").toString());
    }
    // Qt reports a focus widget only inside the active window, and several tests check the focus.
    kv::test::showActive(*card);
    return card;
  }
  // Label 2 saves, 0 starts the next product and 6 opens the categories. The ASSERT stops a press
  // on a label that is hidden in the card's present state, which a user could not make.
  static void press(Frmxpadd& c, int label) {
    auto* l = c.findChild<ClickableLabel*>(QStringLiteral("Label10_%1").arg(label));
    ASSERT_TRUE(l->isVisible()) << label;
    QTest::mouseClick(l, Qt::LeftButton);
  }
  static bool shown(Frmxpadd& c, int label) {
    return c.findChild<QWidget*>(QStringLiteral("Label10_%1").arg(label))->isVisible();
  }
  // Boxes 2 and 3, the sale and purchase prices, are left as they are.
  static void fill(Frmxpadd& c, const QString& code, const QString& name, const QString& brand) {
    c.text1(0)->setText(code);
    c.text1(1)->setText(name);
    c.text1(4)->setText(brand);
  }
  // Runs body on the modal window that the next action opens.
  static void onModal(std::function<void(QWidget*)> body) {
    QTimer::singleShot(0, [body] { body(QApplication::activeModalWidget()); });
  }
  QStringList products() {
    return rows("select xpbm, xpname, lp, pb, dw, dj, jj from xpml order by rowid");
  }

  // Cards write through this control. They are locals of the tests, so they are gone before the
  // fixture destroys it.
  kv::forms::DataControl list;
};

TEST_F(ProductCardTest, AddWritesTheTrimmedBoxesIntoTheOpenersList) {
  auto c = open("A");
  EXPECT_EQ(c->windowTitle(), "商品编码");
  EXPECT_TRUE(shown(*c, 2));
  EXPECT_TRUE(shown(*c, 3));
  EXPECT_FALSE(shown(*c, 0));
  EXPECT_FALSE(shown(*c, 1));
  EXPECT_EQ(c->combo1(0)->currentText(), "套");
  EXPECT_EQ(c->combo1(0)->count(), 12);
  EXPECT_EQ(c->text1(3)->text(), "0 ");  // the design texts of the prices
  fill(*c, " P2 ", " 香蕉 ", " 丙牌 ");
  press(*c, 2);
  EXPECT_TRUE(prompter->boxes.empty());
  // Blanks around code, name and brand are dropped, and the price text "0 " is stored as 0.
  EXPECT_EQ(products().last(), "P2|香蕉|丙牌|01|套|0|0");
  EXPECT_EQ(list.recordset().recordCount(), 2);  // written through the opener's list
  // Saved: 增加 comes back, the boxes are read-only.
  EXPECT_TRUE(shown(*c, 0));
  EXPECT_FALSE(shown(*c, 2));
  EXPECT_TRUE(c->text1(0)->isReadOnly());
  // 增加 empties the boxes and keeps unit and category for the next product.
  c->combo1(0)->setCurrentIndex(11);  // the second "台"
  c->combo1(1)->setCurrentIndex(2);   // the second "水果": category 03
  press(*c, 0);
  EXPECT_EQ(c->text1(0)->text(), "");
  EXPECT_EQ(c->text1(2)->text(), "0");
  EXPECT_EQ(c->text1(3)->text(), "0");
  EXPECT_FALSE(c->text1(0)->isReadOnly());
  fill(*c, "P3", "梨", "丙牌");
  c->text1(2)->setText("3.5");
  press(*c, 2);
  // Category 03, not 01, shows that the code follows the chosen entry, not the name both share.
  EXPECT_EQ(products().last(), "P3|梨|丙牌|03|台|3.5|0");
}

TEST_F(ProductCardTest, RequiredBoxesAndAChosenCategoryAreCheckedInOrder) {
  // focus is the object name of the box that should hold the cursor after the refusal.
  struct Case {
    QString code, name, brand, category, price, message, focus;
  };
  // The second case lacks both name and brand, and the name is reported: checking stops at the
  // first fault. 水菓 is not a listed category, and the comma makes 1,5 no number.
  const Case cases[] = {
      {"  ", "梨", "牌", "水果", "0", "商品编码不能为空!", "Text1_0"},
      {"P2", " ", "", "水果", "0", "商品名称不能缺少", "Text1_1"},
      {"P2", "梨", "  ", "水果", "0", "品牌不能缺少", "Text1_4"},
      {"P2", "梨", "牌", "水菓", "0", "请从列表中选择商品分类!", "Combo1_1"},
      {"P2", "梨", "牌", "水果", "1,5", "销售价格必须是数字!", "Text1_2"},
  };
  auto c = open("A");
  // One card serves all cases, so each refusal must leave it ready for another save.
  for (const Case& k : cases) {
    prompter->boxes.clear();
    fill(*c, k.code, k.name, k.brand);
    // Types a text without choosing an entry, as a user can in an editable combo box.
    c->combo1(1)->setEditText(k.category);
    c->text1(2)->setText(k.price);
    press(*c, 2);
    ASSERT_EQ(prompter->boxes.size(), 1u) << k.message.toStdString();
    EXPECT_EQ(prompter->boxes[0].text, k.message);
    EXPECT_EQ(prompter->boxes[0].title, "系统");
    EXPECT_TRUE(shown(*c, 2));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), k.focus);  // the box to mend
  }
  EXPECT_EQ(count("xpml"), 1);
}

TEST_F(ProductCardTest, EnterChecksANewCodeInEveryTextBox) {
  auto c = open("A");
  // The check ignores case, so a1 counts as a duplicate of A1; the table itself still accepts it
  // in the save below.
  fill(*c, "a1", "梨", "牌");
  c->text1(2)->setFocus();
  QTest::keyClick(c->text1(2), Qt::Key_Return);
  EXPECT_EQ(prompter->texts(), QStringList({"商品编码重复!"}));
  EXPECT_EQ(prompter->box(0).title, "系统提示");
  EXPECT_TRUE(c->text1(2)->hasFocus());
  // The warning does not stop a save.
  press(*c, 2);
  EXPECT_EQ(count("xpml"), 2);

  auto e = open("B");  // changing: Enter only moves on
  e->text1(0)->setFocus();
  QTest::keyClick(e->text1(0), Qt::Key_Return);
  EXPECT_TRUE(e->text1(1)->hasFocus());
  EXPECT_EQ(prompter->boxes.size(), 1u);
}

TEST_F(ProductCardTest, ChangeWritesTheOpenersCurrentProductAndLaterSavesAdd) {
  // Sorted by name, 甲牌 comes before the 乙牌 from SetUp, so picking the first brand yields it.
  addBrand("B2", "甲牌");
  auto c = open("B");
  EXPECT_EQ(c->text1(0)->text(), "A1");
  EXPECT_EQ(c->text1(4)->text(), "甲牌");
  EXPECT_EQ(c->combo1(1)->currentText(), "水果");
  c->text1(1)->setText("红苹果");
  press(*c, 2);
  EXPECT_EQ(products(), QStringList({"A1|红苹果|甲牌|01|个|2.5|1.2"}));
  // 增加, then a brand from the brand list: the next save adds, the changed product stays.
  press(*c, 0);
  fill(*c, "P2", "梨", "");
  onModal([](QWidget* picker) {
    picker->findChild<QPushButton*>("Command2")->click();  // 选定 the first brand by name
  });
  c->findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(c->text1(4)->text(), "甲牌");
  // Activation must neither refill the boxes from the changed product nor turn the card back to
  // changing it.
  QEvent activate(QEvent::WindowActivate);  // the card is active again
  QApplication::sendEvent(c.get(), &activate);
  EXPECT_TRUE(c->adding());
  press(*c, 2);
  // P2 inherits unit 个 and category 01 from the product changed before, while its prices start
  // again at 0.
  EXPECT_EQ(products(), QStringList({"A1|红苹果|甲牌|01|个|2.5|1.2", "P2|梨|甲牌|01|个|0|0"}));
}

TEST_F(ProductCardTest, BrandListLeftWithoutAPickEmptiesTheBrandBox) {
  auto c = open("A");
  fill(*c, "P2", "梨", "甲牌");
  // Command1 leaves the brand list without a pick, and the brand typed before is lost too.
  onModal([](QWidget* picker) { picker->findChild<QPushButton*>("Command1")->click(); });
  c->findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(c->text1(4)->text(), "");
  press(*c, 2);
  EXPECT_EQ(prompter->texts(), QStringList({"品牌不能缺少"}));
}

TEST_F(ProductCardTest, AddingACategoryRereadsTheListAndSelectsTheFirst) {
  auto c = open("A");
  c->combo1(1)->setCurrentIndex(1);
  onModal([](QWidget* categories) {
    // Code 00 sorts ahead of the others. The selection thus has to move from 02 to the new first
    // entry.
    addCategory("00", "新类");
    categories->close();
  });
  press(*c, 6);
  EXPECT_EQ(c->combo1(1)->count(), 4);
  EXPECT_EQ(c->combo1(1)->currentText(), "新类");
}

TEST_F(ProductCardTest, RefusedWriteKeepsTheCardAsTyped) {
  // Makes each further insert fail inside the database. It is created after SetUp has stored A1,
  // which it would otherwise refuse.
  ls().maindb->execute(
      "create trigger refuse before insert on xpml begin select raise(abort, 'full'); end");
  auto c = open("A");
  fill(*c, "P2", "梨", "牌");
  press(*c, 2);
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_TRUE(prompter->boxes[0].text.startsWith("数据保存错误！"));
  EXPECT_TRUE(c->isVisible());
  EXPECT_TRUE(shown(*c, 2));
  EXPECT_FALSE(c->text1(0)->isReadOnly());
  EXPECT_EQ(c->text1(1)->text(), "梨");
  // The failed record must not stay behind in the opener's list.
  EXPECT_EQ(list.recordset().recordCount(), 1);
}

}  // namespace
