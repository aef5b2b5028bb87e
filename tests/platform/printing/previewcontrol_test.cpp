/*
 * Checks the preview control, which records a document drawn on its target and shows it one page
 * at a time with buttons for paging, zoom and printing. The tests draw two short pages, press the
 * real buttons found by object name, and read the state back from the control and its page label.
 * Printing replays the recorded pages to a recording printer service, and failures end up in a
 * scripted prompter.
 */
#include "platform/printing/previewcontrol.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "platform/printing/pagetarget.h"
#include "platform/printing/recordingprinterservice.h"
#include "tests/support/scriptedprompter.h"

using namespace kv::print;

namespace {

class PreviewControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    control.resize(400, 500);
    control.show();
  }

  // Two pages: "一" on the first, "二" on the second.
  void drawTwoPages() {
    PageTarget& t = control.target();
    // Clearing first drops the pages of any earlier document, so there are exactly two afterwards.
    t.cls();
    t.startDoc(1, 0, 0);
    t.print(QStringLiteral("一"));
    t.newPage();
    t.print(QStringLiteral("二"));
    t.endDoc();
  }

  QToolButton* button(const char* name) {
    // Gives null for an unknown name, so renaming a button in the control crashes these tests
    // instead of failing a check.
    return control.findChild<QToolButton*>(QString::fromLatin1(name));
  }
  QString pageText() { return control.findChild<QLabel*>(QStringLiteral("lblPage"))->text(); }

  kv::test::ScopedPrompter prompter;
  ScopedPrinterService<RecordingPrinterService> printers;
  PreviewControl control;
};

}  // namespace

TEST_F(PreviewControlTest, ShowsRecordedPagesOneAtATime) {
  EXPECT_EQ(pageText(), QStringLiteral("第 0 / 0 页"));
  EXPECT_FALSE(button("cmdPrint")->isEnabled());
  drawTwoPages();
  ASSERT_EQ(control.pageCount(), 2);
  EXPECT_EQ(control.currentPage(), 0);
  // The page index counts from 0, the label from 1.
  EXPECT_EQ(pageText(), QStringLiteral("第 1 / 2 页"));
  EXPECT_FALSE(button("cmdPrevPage")->isEnabled());

  button("cmdNextPage")->click();
  EXPECT_EQ(control.currentPage(), 1);
  EXPECT_EQ(pageText(), QStringLiteral("第 2 / 2 页"));
  EXPECT_FALSE(button("cmdNextPage")->isEnabled());

  // A new document (cleared) goes back to its only page.
  control.target().cls();
  control.target().startDoc(1, 0, 0);
  control.target().print(QStringLiteral("三"));
  EXPECT_EQ(control.pageCount(), 1);
  EXPECT_EQ(control.currentPage(), 0);
}

TEST_F(PreviewControlTest, ZoomFitsTheWidthUntilChosenAndFollowsResizes) {
  drawTwoPages();
  EXPECT_TRUE(control.fitsWidth());
  const double fitted = control.zoom();
  control.resize(800, 500);
  control.adjustView();
  // The width doubles, and 1.5 leaves slack for what frame and scroll bars take.
  EXPECT_GT(control.zoom(), fitted * 1.5);

  button("cmdZoomOut")->click();
  EXPECT_FALSE(control.fitsWidth());
  const double chosen = control.zoom();
  control.resize(400, 500);
  control.adjustView();
  EXPECT_DOUBLE_EQ(control.zoom(), chosen);
  button("cmdFitWidth")->click();
  // The window is 400 wide again, so fitting must return to the first zoom.
  EXPECT_NEAR(control.zoom(), fitted, 1e-9);
}

TEST_F(PreviewControlTest, PrintsItsPagesThroughThePrinterDialog) {
  drawTwoPages();
  button("cmdPrint")->click();
  EXPECT_EQ(printers->dialogs, 1);
  // A page break stands only between pages, not after the last.
  EXPECT_EQ(printers->journal,
            QStringList({QStringLiteral("text 0,0 宋体 9 \"一\""), QStringLiteral("newpage"),
                         QStringLiteral("text 0,0 宋体 9 \"二\""), QStringLiteral("enddoc")}));
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(PreviewControlTest, CancelledDialogPrintsNothingAndAFailureIsShown) {
  drawTwoPages();
  printers->dialogAccepts = false;
  // Cancelling returns false like a failure, but shows no message.
  EXPECT_FALSE(control.printPages());
  EXPECT_TRUE(printers->journal.isEmpty());
  EXPECT_TRUE(prompter->boxes.empty());

  printers->dialogAccepts = true;
  // This error strikes when the job ends, after the pages were drawn.
  printers->endError = QStringLiteral("缺纸");
  EXPECT_FALSE(control.printPages());
  ASSERT_EQ(prompter->boxes.size(), 1U);
  EXPECT_TRUE(prompter->boxes[0].text.contains(QStringLiteral("缺纸")));
  EXPECT_EQ(prompter->boxes[0].title, QStringLiteral("错误信息"));
  EXPECT_FALSE(printers->journal.contains(QStringLiteral("enddoc")));
}
