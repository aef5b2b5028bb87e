#include "platform/forms/codenamecombo.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <vector>

namespace {

using kv::forms::CodeNameCombo;

// Two suppliers share a name; the second is told apart by the entry the user picked.
class CodeNameComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    struct Row {
      QString code, name;
    };
    box.addEntries(std::vector<Row>{{"V01", "东方"}, {"v02", "南方"}, {"V03", "东方"}});
    box.addEntry("", "无编码 ");  // a name stored with a trailing blank
    box.clearChoice();
    ASSERT_EQ(box.codes(), QStringList({"V01", "v02", "V03", ""}));
  }
  CodeNameCombo box;
};

TEST_F(CodeNameComboTest, ChosenCodeFollowsTheNameInTheBox) {
  struct Case {
    const char* typed;
    const char* code;
    bool found;
  } cases[] = {{"南方", "v02", true}, {"  南方 ", "v02", true}, {"东方", "V01", true},
               {"北方", "", false},   {"", "", false},          {"无编码", "", true}};
  for (const Case& c : cases) {
    box.setEditText(c.typed);
    bool found = !c.found;
    EXPECT_EQ(box.chosenCode(&found), c.code) << c.typed;
    EXPECT_EQ(found, c.found) << c.typed;
  }
  box.setCurrentIndex(2);  // the second 东方 picked from the list
  EXPECT_EQ(box.chosenCode(), "V03");
  box.setCurrentIndex(3);
  bool found = false;
  EXPECT_EQ(box.chosenCode(&found), "");
  EXPECT_TRUE(found);
}

TEST_F(CodeNameComboTest, ShowsNamesAndSelectsCodes) {
  box.showName(" 南方 ");
  EXPECT_EQ(box.currentIndex(), 1);
  box.showName(" 西方");  // not listed: the text as stored, no entry
  EXPECT_EQ(box.currentIndex(), -1);
  EXPECT_EQ(box.currentText(), " 西方");

  EXPECT_TRUE(box.selectCode(" V02 "));
  EXPECT_EQ(box.currentText(), "南方");
  EXPECT_FALSE(box.selectCode("V09"));
  EXPECT_EQ(box.currentIndex(), 1);

  box.clearChoice();
  EXPECT_EQ(box.currentIndex(), -1);
  EXPECT_TRUE(box.currentText().isEmpty());
  box.lineEdit()->setText("北方");
  QTest::keyClick(box.lineEdit(), Qt::Key_Return);
  EXPECT_EQ(box.count(), 4);  // typed text never joins the list
}

}  // namespace
