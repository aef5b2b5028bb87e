/*
 * Checks the target that records drawing instead of doing it. Each call is kept as an operation on
 * the current page, and journal() writes the operations as text lines that other tests can
 * compare. Text is measured by a fixed rule, so results do not depend on installed fonts.
 */
#include "platform/printing/recordingtarget.h"

#include <gtest/gtest.h>

using kv::print::RecordingTarget;

TEST(RecordingTarget, TextAtTheCursorMovesItAlongTheLineAndIsMeasuredInCells) {
  RecordingTarget t;
  t.setFontSize(10);  // an em of 200 twips
  t.setCurrentX(1440);
  t.setCurrentY(720);
  // A Chinese character is one em wide and a Latin letter half: 200 + 200 + 100 = 500. Printing
  // therefore moves the cursor from 1440 to 1940, and printLine returns it to 0, one text height
  // lower.
  EXPECT_EQ(t.textWidth(QStringLiteral("合计A")), 500);
  EXPECT_EQ(t.textHeight(), 200);
  t.print(QStringLiteral("合计A"));
  EXPECT_EQ(t.currentX(), 1940);
  EXPECT_EQ(t.currentY(), 720);
  t.setFontBold(true);
  t.printLine(QStringLiteral("x"));
  EXPECT_EQ(t.currentX(), 0);
  EXPECT_EQ(t.currentY(), 920);
  EXPECT_EQ(t.journal(), QStringList({QStringLiteral("text 1440,720 宋体 10 \"合计A\""),
                                      QStringLiteral("text 1940,720 宋体 10 bold \"x\"")}));
}

TEST(RecordingTarget, JournalWritesEveryOperationWithItsAttributes) {
  RecordingTarget t;
  t.startDoc(1, 0, 0);
  t.setDrawWidth(2);
  t.line(0, 0, 1440, 0.5);
  t.setDrawWidth(1);
  t.setDrawStyle(2);
  t.box(10, 20, 30, 40);
  t.setDrawStyle(0);
  t.filledBox(1, 2, 3, 4, Qt::red);
  t.circle(100, 100, 50);
  // This also moves the cursor to 5,6, where the text below starts; the picture in between leaves
  // it there.
  t.pset(5, 6, Qt::blue);
  t.paintPicture(QImage(4, 4, QImage::Format_RGB32), 0, 0, 720, 360);
  t.setForeColor(Qt::red);
  t.print(QStringLiteral("红"));
  t.endDoc();
  EXPECT_EQ(t.journal(), QStringList({
                             QStringLiteral("startdoc 11907x16832"),
                             QStringLiteral("line 0,0 1440,0.5 w2"),
                             QStringLiteral("box 10,20 30,40 w1 s2"),
                             QStringLiteral("fillbox 1,2 3,4 #ff0000"),
                             QStringLiteral("circle 100,100 50 w1"),
                             QStringLiteral("point 5,6 #0000ff"),
                             QStringLiteral("picture 0,0 720x360"),
                             QStringLiteral("text 5,6 宋体 9 #ff0000 \"红\""),
                             QStringLiteral("enddoc"),
                         }));
}

TEST(RecordingTarget, PagesFollowStartNewPageAndClear) {
  RecordingTarget t;
  t.print(QStringLiteral("a"));  // drawing before a start opens a page
  ASSERT_EQ(t.pages().size(), 1U);
  t.cls();
  EXPECT_TRUE(t.pages().empty());

  t.setPaperWidth(12000);
  t.setScaleWidth(11000);  // 1000 twips of margins
  // The new paper width keeps the margins set before: 8392 - 1000 = 7392.
  t.startDoc(1, 8392, 11907);
  t.print(QStringLiteral("one"));
  t.newPage();
  EXPECT_EQ(t.currentX(), 0);
  t.print(QStringLiteral("two"));
  ASSERT_EQ(t.pages().size(), 2U);
  EXPECT_EQ(t.pages()[0].ops.size(), 1U);
  EXPECT_EQ(t.pages()[1].ops[0].text, QStringLiteral("two"));
  EXPECT_EQ(t.pages()[1].paperWidth, 8392);
  EXPECT_EQ(t.pages()[1].scaleWidth, 7392);
  EXPECT_EQ(t.paperHeight(), 11907);
}
