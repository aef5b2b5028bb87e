// The list print of the product list window: the products of the chosen category, 45 a page,
// under the category's title, on the printer.
#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QTreeWidgetItem>

#include "app/masterdata/categorytreeview.h"
#include "app/masterdata/frmxp.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/printing/recordingprinterservice.h"
#include "tests/app/masterdata/masterdatafixture.h"
#include "tests/support/journal.h"

using kv::print::RecordingPrinterService;

namespace {

// Tree positions here are 1 for 01, 2 for 0101 and 3 for 02.
class ProductListPrintTest : public kv::test::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    for (const char* c : {"01", "0101", "02"}) addCategory(c, QString("类") + c);
  }
  static void addProducts(const QString& category, int n) {
    // Three digits keep the codes distinct and in text order, from 0101-001 to 0101-046.
    for (int i = 1; i <= n; ++i)
      addProduct(category + QString::asprintf("-%03d", i), QStringLiteral("商品"), category, 1, 1);
  }
  // Shows the category at the node's position, as a click on it does, then prints.
  static void printNode(Frmxp& w, int position) {
    auto* tree = w.findChild<masterdata::CategoryTreeView*>("TreeV1");
    // A user's click makes the node current before the signal arrives; emitting the signal alone
    // would not, so both are done.
    tree->setCurrentItem(tree->node(position));
    emit tree->itemClicked(tree->node(position), 0);
    QAction* print = w.findChild<kv::forms::IndexedToolBar*>("Toolbar1")->button(1);
    ASSERT_TRUE(print->isEnabled());
    print->trigger();
  }
  QStringList printed(const QString& prefix) {
    return kv::test::journalLines(printers->journal, prefix);
  }

  kv::print::ScopedPrinterService<RecordingPrinterService> printers;
};

TEST_F(ProductListPrintTest, PrintsFortyFiveProductsAPageUnderTheCategoryTitle) {
  // 46 is one product more than a page holds and gives a second page; 45 fills one page exactly
  // and must not start another.
  addProducts("0101", 46);
  addProducts("02", 45);
  Frmxp w;
  w.show();
  const QString font = w.findChild<kv::forms::DbGrid*>("MSFlexGrid1")->font().family();
  const QFrame* picture1 = w.findChild<QFrame*>("Picture1");
  // Screen pixels times 15 give the print position, with 200 more downwards: a picture at pixel
  // 10,10 is expected at 150,350.
  const QString gridAt =
      QStringLiteral("picture %1,%2 ").arg(picture1->x() * 15).arg(picture1->y() * 15 + 200);
  struct Case {
    int node;
    QString title;
    int pages;
  };
  for (const Case& c : {Case{2, "(0101)类0101", 2}, Case{3, "(02)类02", 1}}) {
    SCOPED_TRACE(c.title.toStdString());
    // Cleared for each case, so the counts below belong to one print run.
    printers->journal.clear();
    printNode(w, c.node);

    const QString title =
        QStringLiteral("text 3200,100 %1 14 \" 商品信息表(%2)\"").arg(font, c.title);
    // The title is repeated on each page, with the chosen category in brackets.
    EXPECT_EQ(printed("text"), QStringList(c.pages, title));
    const QStringList pictures = printed("picture");
    ASSERT_EQ(pictures.size(), c.pages);
    for (const QString& p : pictures) EXPECT_TRUE(p.startsWith(gridAt)) << p.toStdString();
    // A page break stands between pages, so two pages need one and a single page none.
    EXPECT_EQ(printed("newpage").size(), c.pages - 1);
    EXPECT_EQ(printers->journal.last(), "enddoc");
  }
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(ProductListPrintTest, AnEmptyListPrintsNothing) {
  Frmxp w;
  w.show();
  // printNode insists that the button is enabled, so the empty category is noticed when printing
  // and passes without a message.
  printNode(w, 2);
  EXPECT_TRUE(printers->jobNames.isEmpty());
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(ProductListPrintTest, AMissingPrinterIsReported) {
  addProducts("0101", 3);
  // Without a page the recording service behaves as a system that has no printer.
  printers->page.reset();
  for (auto mode : {Frmxp::Mode::List, Frmxp::Mode::Picker}) {
    prompter->boxes.clear();
    Frmxp w(mode);
    w.show();
    printNode(w, 2);
    EXPECT_TRUE(printers->journal.isEmpty());
    ASSERT_EQ(prompter->boxes.size(), 1u);
    EXPECT_TRUE(prompter->boxes[0].text.contains(QStringLiteral("没有安装打印机")));
  }
}

}  // namespace
