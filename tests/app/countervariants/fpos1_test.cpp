// The slip editor: a slip handed over by the slip query opens for changes only when its lines
// add up to its total (in cents), is changed and saved again under its number, and is not left
// with unsaved changes without a question.
#include "app/countervariants/fpos1.h"

#include <gtest/gtest.h>

#include "app/counter/frmlslq.h"
#include "app/countervariants/countervariantwindows.h"
#include "app/shell/frmmain.h"
#include "platform/text/codepage.h"
#include "platform/text/vb.h"
#include "tests/app/countervariants/storedsliptest.h"

namespace {

class Fpos1Test : public countervariants::test::StoredSlipTest {
 protected:
  static Fpos1& openEditor(const QString& number) {
    ls().selxsdh = number;
    return kv::test::openDefault<Fpos1>();
  }
};

TEST_F(Fpos1Test, ASlipOpensForChangesOnlyWhenItsLinesAddUpToItsTotal) {
  struct Case {
    const char* what;
    double total;
    std::vector<countervariants::test::StoredLine> lines;
    bool open;
  };
  const Case cases[] = {
      // 0.1 + 0.2 is not 0.3 in binary; in cents it is.
      {"cents add up", 0.3, {{"P2", "饼干", 1, 0.1, 0.1}, {"P3", "夹心饼干", 1, 0.2, 0.2}}, true},
      {"a line was deleted", 12.5, {{"P2", "饼干", 2, 2.5, 5}}, false},
      {"no lines and no total", 0, {}, true},
      {"no lines but a total", 5, {}, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString number = QStringLiteral("XSD000010%1").arg(n++);
    storeSlip(number, c.total, 0, c.total, c.lines);
    Fpos1& w = openEditor(number);
    w.LoadPosSlip();
    EXPECT_EQ(box(w, 1)->text(), number);
    EXPECT_EQ(box(w, 5)->text(), "2024-03-10");
    EXPECT_EQ(box(w, 9)->text(), "李");
    EXPECT_EQ(w.slip().lineCount(), static_cast<int>(c.lines.size()));
    QLineEdit* message = box(w, 20);
    EXPECT_EQ(message->isVisible(), !c.open);
    EXPECT_EQ(box(w, 11)->isReadOnly(), !c.open);
    EXPECT_EQ(box(w, 14)->isReadOnly(), !c.open);
    EXPECT_FALSE(button(w, Fpos::kSave)->isEnabled());
    if (c.open) {
      EXPECT_TRUE(w.slip().editable());
      EXPECT_EQ(box(w, 13)->text(), kv::text::Format2(c.total));
    } else {
      EXPECT_FALSE(w.slip().editable());
      EXPECT_EQ(message->text(), "此单数据有商品编码被删除！不能修改！");
      EXPECT_EQ(box(w, 13)->text(), counter::plainText(c.total));  // the stored total
    }
  }
  EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join('|').toStdString();
}

TEST_F(Fpos1Test, AChangedSlipIsSavedAgainUnderItsNumber) {
  storeSlip("XSD0000042", 25, 25, 0, {{"P2", "饼干", 10, 2.5, 25}});
  Fpos1& w = openEditor("XSD0000042");
  ASSERT_TRUE(w.slip().editable());
  EXPECT_EQ(box(w, 10)->text(), "P2");  // the first line is selected

  type(w, 11, "4");
  EXPECT_EQ(box(w, 13)->text(), "10.00");
  EXPECT_TRUE(button(w, Fpos::kSave)->isEnabled());
  type(w, 14, "10");
  click(w, Fpos::kSave);

  EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join('|').toStdString();
  EXPECT_EQ(count("xsdk"), 1);
  EXPECT_EQ(db().scalar("SELECT ja1 FROM xsdk WHERE xsdh = 'XSD0000042'").toDouble(), 10);
  EXPECT_EQ(db().scalar("SELECT makeer FROM xsdk").toString(), "李  ");
  EXPECT_EQ(db().scalar("SELECT ddate FROM xsdk").toString(), "2024-03-10");
  EXPECT_EQ(db().scalar("SELECT sl1 FROM xpmxk WHERE dh = 'XSD0000042'").toDouble(), 4);
  EXPECT_EQ(count("xpmxk WHERE dh = 'XSD0000042'"), 1);
  EXPECT_FALSE(button(w, Fpos::kSave)->isEnabled());
  EXPECT_TRUE(box(w, 11)->isReadOnly());

  // A code typed over the selected line replaces it; the line count stays.
  storeSlip("XSD0000043", 5, 5, 0, {{"P2", "饼干", 2, 2.5, 5}});
  ls().selxsdh = "XSD0000043";
  click(w, Fpos::kQuery);
  ASSERT_TRUE(w.slip().editable());
  type(w, 10, "P3");
  ASSERT_EQ(w.slip().lineCount(), 1);
  EXPECT_EQ(w.slip().line(1)->code, "P3");
  EXPECT_EQ(box(w, 13)->text(), "4.00");
  type(w, 10, "X9");
  EXPECT_EQ(prompter->texts(), QStringList({"条形码录入错误！"}));
  EXPECT_EQ(box(w, 10)->text(), "");
}

TEST_F(Fpos1Test, UnsavedChangesAreNotDroppedWithoutAQuestion) {
  storeSlip("XSD0000042", 25, 25, 0, {{"P2", "饼干", 10, 2.5, 25}});
  Fpos1& w = openEditor("XSD0000042");
  type(w, 16, "3");  // a price alone is a change too
  box(w, 11)->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(button(w, Fpos::kSave)->isEnabled());

  click(w, Fpos::kCancel);  // 放弃 shows the stored slip again
  EXPECT_EQ(w.slip().line(1)->price, "2.5");
  ASSERT_FALSE(button(w, Fpos::kSave)->isEnabled());
  type(w, 22, "南京路2号");  // so is the address
  ASSERT_TRUE(button(w, Fpos::kSave)->isEnabled());

  prompter->answers = {kv::forms::AnsNo};
  EXPECT_FALSE(w.close());
  EXPECT_EQ(prompter->texts(), QStringList({"数据没有保存！放弃所做的修改吗？"}));
  click(w, Fpos::kCancel);
  EXPECT_EQ(box(w, 22)->text(), "北京路1号");
  EXPECT_FALSE(button(w, Fpos::kSave)->isEnabled());
  EXPECT_TRUE(w.close());
}

TEST_F(Fpos1Test, TheSlipQueryPickOpensTheEditor) {
  frmmain::clearOpeners();
  Frmlslq::setSlipEditorOpener({});
  registerCounterVariantWindows();
  EXPECT_TRUE(Frmlslq::pickEnabled());
  Frmlslq::setSlipEditorOpener({});
  frmmain::clearOpeners();
}

}  // namespace
