/*
 * Prints a widget as a picture through a recording printer and reads the outcome from its journal,
 * its job names and the boxes shown to the user. The scoped prompter and printer service stand in
 * for the real ones during a test, so they are set up before the window is printed.
 */
#include "platform/printing/windowimageprint.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/printing/recordingprinterservice.h"
#include "tests/support/scriptedprompter.h"

using namespace kv::print;

TEST(WindowImagePrint, PrintsTheWindowAtFifteenTwipsAPixelShrunkToFitThePage) {
  kv::test::ScopedPrompter prompter;
  ScopedPrinterService<RecordingPrinterService> printer;
  QWidget window;
  window.setFixedSize(400, 300);
  struct Case {
    PageMetrics page;
    const char* picture;
  };
  // At 15 twips a pixel, 400 by 300 pixels make 6000 by 4500. A width of 3000 halves both sides; a
  // height of 1500 leaves a third, 2000 by 1500. The tighter side sets the scale for both.
  for (const Case& c : {Case{a4Metrics(), "picture 0,0 6000x4500"},
                        Case{{4000, 4000, 3000, 4000}, "picture 0,0 3000x2250"},
                        Case{{9000, 3000, 9000, 1500}, "picture 0,0 2000x1500"}}) {
    SCOPED_TRACE(c.picture);
    printer->page = c.page;
    printer->journal.clear();
    ASSERT_TRUE(printWindowImage(window, QStringLiteral("日结")));
    // Three entries are the line that opens the job, the picture and the end. The size is asserted
    // first because the next lines index into the list.
    ASSERT_EQ(printer->journal.size(), 3) << printer->journal.join('\n').toStdString();
    EXPECT_EQ(printer->journal[1], c.picture);
    EXPECT_EQ(printer->journal[2], "enddoc");
    EXPECT_EQ(printer->jobNames.last(), "日结");
  }
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST(WindowImagePrint, APrinterErrorIsShownAndNothingCountsAsPrinted) {
  kv::test::ScopedPrompter prompter;
  ScopedPrinterService<RecordingPrinterService> printer;
  printer->openError = QStringLiteral("打印机脱机");
  QWidget window;
  EXPECT_FALSE(printWindowImage(window, QStringLiteral("日结")));
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_TRUE(prompter->boxes[0].text.contains(QStringLiteral("打印机脱机")));
}
