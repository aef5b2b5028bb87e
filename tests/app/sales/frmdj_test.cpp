#include "app/sales/frmdj.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "app/sales/frmprn1.h"
#include "app/sales/statementoutput.h"
#include "app/shell/loginstate.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/windowregistry.h"
#include "platform/printing/previewcontrol.h"
#include "platform/printing/recordingprinterservice.h"
#include "platform/workbook/workbook.h"
#include "tests/support/journal.h"
#include "tests/support/shelltest.h"

namespace {

using kv::print::RecordingPrinterService;
using kv::print::ScopedPrinterService;

class FrmdjTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    addUser("店长", "pw", {0});
    loginAs("店长");
    kv::db::Database& db = *ls().maindb;
    db.execute("INSERT INTO pb (pbbm, pbname) VALUES ('01', '饮料')");
    db.execute("INSERT INTO xpml (xpbm, xpname, pb) VALUES ('C01', '可乐', '01')");
    db.execute(
        "INSERT INTO xsdk (xsdh, ddate, kfname) VALUES ('XSD0000001', '2024-03-01', '张三商店'), "
        "('XSD0000002', '2024-03-05', '李四商行')");
    // 33 lines on one slip: with its subtotal and the total, 35 statement rows.
    for (int i = 0; i < 33; ++i)
      db.execute(
          "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, sl1, d2, d3) "
          "VALUES ('XSD0000001', 'C01', '可乐', 1, 2, 2)");
    db.execute(
        "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, sl1, d2, d3) "
        "VALUES ('XSD0000002', 'C01', '可乐', 1, 3, 3)");
    w = &kv::forms::showDefault<Frmdj>();
  }
  void TearDown() override {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "Frmprn1" || top->objectName() == "Frmdj") top->close();
    QApplication::processEvents();
    ShellTest::TearDown();
  }
  template <class T>
  T* child(const char* name) {
    return w->findChild<T*>(name);
  }
  QLineEdit* box(int index) { return child<QLineEdit>(qPrintable(QString("Text1_%1").arg(index))); }
  kv::forms::FlexGrid* grid() { return child<kv::forms::FlexGrid>("MSFlexGrid1"); }
  void query(const QString& customer) {
    box(2)->setText(customer);
    child<QPushButton>("Command7")->click();
  }
  Frmprn1* openPreview() {
    child<QPushButton>("Command2")->click();
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* p = qobject_cast<Frmprn1*>(top); p && p->isVisible()) return p;
    return nullptr;
  }
  // The texts on the preview's page on view.
  static QStringList onView(Frmprn1* preview) {
    QStringList texts;
    for (const kv::print::RecordedPage& page : preview->preview1()->pages())
      for (const kv::print::PageOp& op : page.ops)
        if (op.kind == kv::print::PageOp::Kind::Text) texts << op.text;
    return texts;
  }
  Frmdj* w = nullptr;
  ScopedPrinterService<RecordingPrinterService> printers;
};

TEST_F(FrmdjTest, ThePreviewShowsAndPrintsTheStatementAsItIsNow) {
  query("李四");
  Frmprn1* preview = openPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_FALSE(onView(preview).contains("备忘"));

  // A remark typed after the preview opened: an activation brings it onto the page.
  grid()->setTextMatrix(1, 6, "备忘");
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(preview, &activate);
  EXPECT_TRUE(onView(preview).contains("备忘"));

  // 预览 again brings the open preview forward with the statement as it is now.
  grid()->setTextMatrix(1, 6, "再备忘");
  EXPECT_EQ(openPreview(), preview);
  EXPECT_TRUE(onView(preview).contains("再备忘"));

  // Its 打印 prints the statement as it is now, then shows it again.
  grid()->setTextMatrix(2, 6, "小计备注");
  preview->findChild<QAction*>("Toolbar1_1")->trigger();
  EXPECT_TRUE(kv::test::journalLines(printers->journal, "text").join("\n").contains("小计备注"));
  EXPECT_TRUE(onView(preview).contains("小计备注"));

  // A closed statement window leaves the preview with what it last took.
  w->close();
  QApplication::processEvents();
  QApplication::sendEvent(preview, &activate);
  EXPECT_TRUE(onView(preview).contains("小计备注"));
}

TEST_F(FrmdjTest, AnOpenPreviewShowsTheStatementOfTheWindowReopened) {
  query("张三");
  Frmprn1* preview = openPreview();
  ASSERT_NE(preview, nullptr);
  w->close();
  QApplication::processEvents();
  w = &kv::forms::showDefault<Frmdj>();
  query("李四");
  EXPECT_EQ(openPreview(), preview);
  EXPECT_TRUE(onView(preview).contains("XSD0000002"));
  EXPECT_FALSE(onView(preview).contains("XSD0000001"));
}

TEST_F(FrmdjTest, ThePageSetUpChoiceIsViewedAndPrinted) {
  query("李四");
  const QPageLayout landscape(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
  const QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Inch) * 1440;
  printers->setupChoice = landscape;
  Frmprn1* preview = openPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(printers->pageSetups, 1);
  ASSERT_FALSE(preview->preview1()->pages().empty());
  EXPECT_NEAR(preview->preview1()->pages()[0].paperWidth, paper.height(), 2);
  EXPECT_NEAR(preview->preview1()->pages()[0].paperHeight, paper.width(), 2);

  preview->findChild<QAction*>("Toolbar1_1")->trigger();
  ASSERT_EQ(printers->jobPages.size(), 1u);
  EXPECT_NEAR(printers->jobPages[0].paperWidth, paper.height(), 2);

  // A cancelled set-up keeps the choice made before; so does the statement's own print.
  printers->setupChoice.reset();
  printers->dialogAccepts = false;
  openPreview();
  child<QPushButton>("Command1")->click();
  ASSERT_EQ(printers->jobPages.size(), 2u);
  EXPECT_NEAR(printers->jobPages[1].paperWidth, paper.height(), 2);
}

TEST_F(FrmdjTest, ABlankCustomerIsRefusedAndAQueryFillsTheStatement) {
  query("  ");
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "必须录入客户名称！");
  EXPECT_TRUE(child<QWidget>("Picture2")->isVisible());
  EXPECT_EQ(child<QLabel>("Label2")->text(), "单位名称：");

  box(1)->setText("2024-03-01");
  query("李四");
  EXPECT_FALSE(child<QWidget>("Picture2")->isVisible());
  EXPECT_EQ(child<QLabel>("Label2")->text(), "客户：李四  日期： 至 2024-03-01");
  EXPECT_EQ(grid()->rows(), 3);  // nothing on or before the 1st: a zero subtotal and total
  EXPECT_EQ(grid()->textMatrix(2, 0), "合计");

  box(1)->clear();
  query("李四");
  ASSERT_EQ(grid()->rows(), 4);
  EXPECT_EQ(grid()->textMatrix(1, 1), "XSD0000002");
  EXPECT_EQ(grid()->textMatrix(1, 4), "3.00");
  EXPECT_EQ(grid()->textMatrix(2, 0), "小计");
  EXPECT_EQ(grid()->textMatrix(3, 5), "3.00");
}

TEST_F(FrmdjTest, OnlyTheRemarkColumnOpensTheEditor) {
  query("李四");
  QLineEdit* editor = child<QLineEdit>("Text2");
  grid()->setRow(3);
  grid()->setCol(4);
  QTest::keyClick(grid(), Qt::Key_A);
  EXPECT_FALSE(editor->isVisible());
  grid()->setCol(6);
  QTest::keyClick(grid(), Qt::Key_A);
  ASSERT_TRUE(editor->isVisible());
  QTest::keyClicks(editor, "bc");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(grid()->textMatrix(3, 6), "abc");
  EXPECT_EQ(grid()->row(), 3);  // the last row stays; no row is added
  EXPECT_EQ(grid()->rows(), 4);
}

TEST_F(FrmdjTest, ARemarkStillBeingTypedIsPrintedAndPreviewed) {
  query("李四");
  QLineEdit* editor = child<QLineEdit>("Text2");
  grid()->setRow(1);
  grid()->setCol(6);
  grid()->setFocus();
  QTest::keyClicks(grid(), "x");
  ASSERT_TRUE(editor->isVisible());
  QTest::keyClicks(editor, "yz");  // no Enter: the button is clicked with the box open
  QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
  EXPECT_EQ(grid()->textMatrix(1, 6), "xyz");
  EXPECT_FALSE(editor->isVisible());
  EXPECT_TRUE(kv::test::journalLines(printers->journal, "text").join("\n").contains("xyz"));

  grid()->setRow(2);
  grid()->setFocus();
  QTest::keyClicks(grid(), "w");
  ASSERT_TRUE(editor->isVisible());
  Frmprn1* preview = openPreview();
  ASSERT_TRUE(preview);
  EXPECT_EQ(grid()->textMatrix(2, 6), "w");
  EXPECT_TRUE(onView(preview).contains("w"));
}

// A remark still being typed (the box open, no Enter) while the preview is open: the preview's
// activation shows it and the preview's own 打印 prints it.
TEST_F(FrmdjTest, TheOpenPreviewTakesARemarkStillBeingTyped) {
  query("李四");
  Frmprn1* preview = openPreview();
  ASSERT_NE(preview, nullptr);
  QLineEdit* editor = child<QLineEdit>("Text2");
  const auto type = [&](int row, const QString& remark) {
    grid()->setRow(row);
    grid()->setCol(6);
    grid()->setFocus();
    QTest::keyClicks(grid(), remark.left(1));
    ASSERT_TRUE(editor->isVisible());
    QTest::keyClicks(editor, remark.mid(1));
  };

  type(1, "xyz");
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(preview, &activate);
  EXPECT_TRUE(onView(preview).contains("xyz"));
  EXPECT_EQ(grid()->textMatrix(1, 6), "xyz");
  EXPECT_FALSE(editor->isVisible());

  type(2, "uvw");
  preview->findChild<QAction*>("Toolbar1_1")->trigger();
  EXPECT_TRUE(kv::test::journalLines(printers->journal, "text").join("\n").contains("uvw"));
  EXPECT_TRUE(onView(preview).contains("uvw"));
  EXPECT_EQ(grid()->textMatrix(2, 6), "uvw");
}

TEST_F(FrmdjTest, ANewQueryDropsARemarkStillBeingTyped) {
  query("张三");
  QLineEdit* editor = child<QLineEdit>("Text2");
  grid()->setRow(2);
  grid()->setCol(6);
  grid()->setFocus();
  QTest::keyClicks(grid(), "x");
  ASSERT_TRUE(editor->isVisible());
  QTest::mouseClick(child<QPushButton>("Command4"), Qt::LeftButton);  // 查询
  query("李四");
  EXPECT_FALSE(editor->isVisible());
  grid()->setRow(1);  // leaving the cell writes nothing into the new statement
  grid()->setRow(3);
  for (int r = 1; r < grid()->rows(); ++r) EXPECT_EQ(grid()->textMatrix(r, 6), "") << r;
}

TEST_F(FrmdjTest, PrintAndWorkbookTakeTheGridWithItsRemarks) {
  query("张三");
  ASSERT_EQ(grid()->rows(), 36);
  grid()->setTextMatrix(35, 6, "备忘");
  child<QPushButton>("Command1")->click();
  EXPECT_EQ(printers->jobNames.size(), 2);
  EXPECT_TRUE(kv::test::journalLines(printers->journal, "text").join("\n").contains("备忘"));
  EXPECT_EQ(grid()->rows(), 36);  // the grid is never padded

  child<QPushButton>("Command3")->click();
  ASSERT_EQ(launcher->opened.size(), 1);
  EXPECT_TRUE(prompter->boxes.empty());
  QFile::remove(launcher->opened.front());
  launcher->result = false;  // nothing opens workbooks
  child<QPushButton>("Command3")->click();
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "请确认您的电脑已安装Excel！");
  EXPECT_EQ(prompter->boxes[0].title, "提示");
  EXPECT_FALSE(child<QProgressBar>("Prg")->isVisible());
  QFile::remove(launcher->opened.back());
}

// The remark stored on a sales line is that line's 备注 cell: on the grid, last on its printed
// row and in the workbook's seventh column; a line without one, the subtotal and the total hold
// none.
TEST_F(FrmdjTest, TheRemarkStoredOnASalesLineIsShownPrintedAndExported) {
  kv::db::Database& db = *ls().maindb;
  db.execute("UPDATE xsdk1 SET memo = '送货上门' WHERE xsdh = 'XSD0000002'");
  db.execute(
      "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, sl1, d2, d3, memo) VALUES "
      "('XSD0000002', 'C01', '可乐', 2, 3, 6, '赠品'), ('XSD0000002', 'C01', '可乐', 4, 3, 12, "
      "NULL)");
  query("李四");
  const QStringList remarks = {"送货上门", "赠品", "", "", ""};
  ASSERT_EQ(grid()->rows(), 1 + remarks.size());
  for (int r = 1; r < grid()->rows(); ++r) EXPECT_EQ(grid()->textMatrix(r, 6), remarks[r - 1]);

  // Printed: each line's row, its texts from left to right.
  child<QPushButton>("Command1")->click();
  const auto printed = kv::test::printedTexts(printers->journal);
  const auto printedRow = [&](const QString& first) {
    std::vector<std::pair<double, QString>> row;
    for (const auto& t : printed)
      if (t.text == first)
        for (const auto& u : printed)
          if (u.y == t.y) row.emplace_back(u.x.toDouble(), u.text);
    std::sort(row.begin(), row.end());
    QStringList texts;
    for (const auto& [x, text] : row) texts << text;
    return texts;
  };
  EXPECT_EQ(printedRow("送货上门"),
            QStringList({"2024-03-05", "XSD0000002", "可乐", "1", "3.00", "3.00", "送货上门"}));
  EXPECT_EQ(printedRow("赠品"),
            QStringList({"2024-03-05", "XSD0000002", "可乐", "2", "3.00", "6.00", "赠品"}));

  // The workbook: the grid from sheet row 3, the remarks in column 7.
  kv::wb::RecordingWorkbook book;
  sales::writeStatementWorkbook(book, w->sheet());
  EXPECT_EQ(book.cell(3, 7), "备注");
  for (int r = 1; r < grid()->rows(); ++r) EXPECT_EQ(book.cell(r + 3, 7), remarks[r - 1]) << r;
  EXPECT_EQ(book.cell(5, 2), "XSD0000002");
}

TEST_F(FrmdjTest, ThePreviewPagesWithinItsBoundsAndPrintsEveryPage) {
  query("张三");
  Frmprn1* preview = openPreview();
  EXPECT_EQ(printers->pageSetups, 1);
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->pageCount(), 2);
  const auto click = [&](int index) {
    preview->findChild<QAction*>(QStringLiteral("Toolbar1_%1").arg(index))->trigger();
  };
  preview->printa();
  EXPECT_EQ(preview->currentPage(), 1);
  click(4);  // 上一页 on page 1
  EXPECT_EQ(preview->currentPage(), 1);
  click(3);
  EXPECT_EQ(preview->currentPage(), 2);
  EXPECT_EQ(preview->preview1()->pageCount(), 1);  // one page on view at a time
  click(3);                                        // 下一页 on the last page
  EXPECT_EQ(preview->currentPage(), 2);
  click(1);  // every page on the printer; the page on view stays
  EXPECT_EQ(printers->jobNames.size(), 2);
  EXPECT_EQ(preview->currentPage(), 2);
  click(2);
  EXPECT_EQ(preview->currentPage(), 1);
  printers->page.reset();  // no printer: one message, not one a page
  printers->openError = "没有安装打印机";
  click(1);
  EXPECT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(preview->currentPage(), 1);
  click(5);
  QApplication::processEvents();
  EXPECT_EQ(grid()->rows(), 36);
}

}  // namespace
