// The query windows and the receivables and payables windows as a user meets them: each can be
// made larger (its list grows with it, so wide money columns can be seen), and a name typed
// into a list box used as a filter stays as typed, never completed from the list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "app/purchase/frmjhdlq.h"
#include "app/reports/frmjhtj.h"
#include "app/reports/frmyf.h"
#include "app/reports/frmys.h"
#include "app/sales/frmxsdlq.h"
#include "app/stockdocs/frmjhd3lq.h"
#include "platform/forms/gridbase.h"
#include "tests/support/shelltest.h"
#include "tests/support/windows.h"

namespace {

struct WindowCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
  bool resizes;           // the window and its list grow together
  const char* filterBox;  // an editable list box used as a filter; nullptr: none
};

const WindowCase kWindows[] = {
    {"purchase query", [] { return std::make_unique<Frmjhdlq>(); }, true, "Combo1"},
    {"grid slip query", [] { return std::make_unique<Frmxsdlq>(nullptr); }, true, "Combo1"},
    {"transfer query", [] { return std::make_unique<Frmjhd3lq>(nullptr); }, true, nullptr},
    {"receivables", [] { return std::make_unique<Frmys>(); }, true, "Combo1"},
    {"payables", [] { return std::make_unique<Frmyf>(); }, true, "Combo1"},
    {"purchase statistics", [] { return std::make_unique<Frmjhtj>(); }, false, "Combo1_1"},
};

class FilterWindows : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    auto& db = *ls().maindb;
    db.execute("INSERT INTO vendor (cvencode, cvenname) VALUES ('V1', '金田商贸')");
    db.execute("INSERT INTO kf (kfbm, kfname) VALUES ('K1', '金田商贸')");
    addUser("clerk", "pw", {});
    loginAs("clerk");
  }
};

TEST_F(FilterWindows, ListsGrowWithTheWindow) {
  for (const WindowCase& c : kWindows) {
    if (!c.resizes) continue;
    SCOPED_TRACE(c.name);
    std::unique_ptr<QWidget> w = c.make();
    w->show();
    EXPECT_NE(w->minimumSize(), w->maximumSize()) << "fixed size";
    auto* grid = w->findChild<kv::forms::GridBase*>("MSFlexGrid1");
    ASSERT_NE(grid, nullptr);
    const QSize before = w->size();
    const QRect gridBefore = grid->geometry();
    w->resize(before.width() * 3 / 2, before.height() * 3 / 2);
    ASSERT_EQ(w->size(), QSize(before.width() * 3 / 2, before.height() * 3 / 2));
    EXPECT_NEAR(grid->width(), gridBefore.width() * 3 / 2, 2);
    EXPECT_NEAR(grid->height(), gridBefore.height() * 3 / 2, 2);
    EXPECT_LE(grid->geometry().right(), w->width());
    w->resize(before);
    EXPECT_EQ(grid->geometry(), gridBefore);  // back where it was
  }
}

TEST_F(FilterWindows, ATypedNameStaysAsTyped) {
  for (const WindowCase& c : kWindows) {
    if (!c.filterBox) continue;
    SCOPED_TRACE(c.name);
    std::unique_ptr<QWidget> w = c.make();
    ASSERT_TRUE(kv::test::showActive(*w));
    auto* box = w->findChild<QComboBox*>(c.filterBox);
    ASSERT_NE(box, nullptr);
    ASSERT_GE(box->findText("金田商贸"), 0);
    box->setEditText(QString());
    box->setFocus();
    // Chinese comes through the input method, one committed word at a time.
    for (const QString& word : {QStringLiteral("金"), QStringLiteral("田")}) {
      QInputMethodEvent typed;
      typed.setCommitString(word);
      QApplication::sendEvent(box->lineEdit(), &typed);
    }
    EXPECT_EQ(box->currentText(), "金田");
  }
}

}  // namespace
