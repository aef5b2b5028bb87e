/*
 * Pins down the layout of PrnCls by comparing the operations it draws with exact expected lines.
 * PrintStartDoc ties it to a target, a preview or a printer, and the recording target writes what
 * is drawn into a journal. The fixture's start does this, sets font and cursor and empties the
 * journal, so a test sees its own calls alone. One PrnCls can serve several documents in turn, so
 * tests also check what carries over between them.
 */
#include "app/printing/prncls.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/printing/recordingprinterservice.h"
#include "platform/printing/recordingtarget.h"

using namespace kv::print;

namespace {

// Text is measured in cells: at 10 points a Chinese character is 200 twips wide, any other
// 100, and a line 200 high.
class PrnClsTest : public ::testing::Test {
 protected:
  // Starts a document on the target with the font 宋体 10 and the cursor at (x, y); the
  // journal then holds only what follows.
  void start(RecordingTarget& target, double x = 1000, double y = 2000) {
    // Comes first because drawing needs a live target and because it can move the cursor: on a
    // printer it writes an empty line. clearJournal then drops its entries.
    prn.PrintStartDoc(target, 1);
    prn.setFontName(QStringLiteral("宋体"));
    prn.setFontSize(10);
    prn.setCurrentX(x);
    prn.setCurrentY(y);
    target.clearJournal();
  }

  ScopedPrinterService<RecordingPrinterService> printers;
  RecordingTarget preview;
  RecordingTarget printer{true};
  PrnCls prn;
};

QString text(double x, double y, const QString& s) {
  return QStringLiteral("text %1,%2 宋体 10 \"%3\"").arg(x).arg(y).arg(s);
}

}  // namespace

// The cell (1000, 2000) of width 1000 and height 60 reaches x 2000 and y 2000 + 200 + 5 + 60 =
// 2265; its text sits at y 2000 + 60 / 2.
TEST_F(PrnClsTest, BoxOutDrawsTheBordersAskedForAndEndsAtTheTopRight) {
  const QString left = QStringLiteral("line 1000,2000 1000,2265 w%1");
  const QString top = QStringLiteral("line 1000,2000 2000,2000 w%1");
  const QString right = QStringLiteral("line 2000,2000 2000,2265 w%1");
  const QString bottom = QStringLiteral("line 1000,2265 2000,2265 w%1");
  // The positions stand for left, top, right and bottom, and the digit is the line width. A 0, a
  // character that is no digit, as in 1x11, or a missing position draws nothing for that side.
  const struct {
    const char* borders;
    QStringList lines;
  } cases[] = {
      {"1111", {left.arg(1), top.arg(1), right.arg(1), bottom.arg(1)}},
      {"2222", {left.arg(2), top.arg(2), right.arg(2), bottom.arg(2)}},
      {"1101", {left.arg(1), top.arg(1), bottom.arg(1)}},
      {"1x11", {left.arg(1), right.arg(1), bottom.arg(1)}},
      {"10", {left.arg(1)}},
      {"1", {left.arg(1)}},
      {"0000", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.borders);
    start(preview);
    prn.setDrawWidth(3);
    prn.BoxOut(QStringLiteral("合计"), 1000, QString(), 60, QString::fromUtf8(c.borders));
    QStringList expected = c.lines;
    expected << text(1000, 2030, QStringLiteral("合计"));
    EXPECT_EQ(preview.journal(), expected);
    // The borders had widths of their own, yet the 3 set before is back. The cursor is at the
    // cell's top right, ready for the next cell.
    EXPECT_EQ(prn.DrawWidth(), 3);
    EXPECT_EQ(prn.CurrentX(), 2000);
    EXPECT_EQ(prn.CurrentY(), 2000);
  }
}

// 合计 is 400 wide in a cell of 1000 at x 1000: set right it starts at 1000 + 600 = 1600, centred at
// 1000 + 300 = 1300. Only a lone letter counts; the word Right is set left.
TEST_F(PrnClsTest, BoxOutAlignsByTheFirstLetterInEitherCase) {
  const struct {
    const char* align;
    double x;
  } cases[] = {
      {"R", 1600}, {"r", 1600}, {"C", 1300}, {"c", 1300}, {"L", 1000}, {"", 1000}, {"Right", 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.align);
    start(preview);
    prn.BoxOut(QStringLiteral("合计"), 1000, QString::fromUtf8(c.align), 60,
               QStringLiteral("0000"));
    EXPECT_EQ(preview.journal(), QStringList{text(c.x, 2030, QStringLiteral("合计"))});
  }
}

// An exact fit stays: ten letters of 100 fill 1000. 合计A needs 500 of 450 and loses its A; a
// character of 200 does not fit into 150, so an empty text is drawn. A width of 0 or less cuts
// nothing, and the cursor still moves by it, -5 giving 995.
TEST_F(PrnClsTest, BoxOutCutsTheTextFromItsEndUntilItFits) {
  const struct {
    const char* text;
    double width;
    const char* printed;
  } cases[] = {
      {"ABCDEFGHIJKL", 1000, "ABCDEFGHIJ"},
      {"一二三四五六", 1000, "一二三四五"},
      {"合计A", 450, "合计"},
      {"合计", 150, ""},
      {"一二三四五六", 0, "一二三四五六"},
      {"一二三四五六", -5, "一二三四五六"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    start(printer);
    const QString original = QString::fromUtf8(c.text);
    prn.BoxOut(original, c.width, QString(), 0, QStringLiteral("0000"));
    EXPECT_EQ(printer.journal(), QStringList{text(1000, 2000, QString::fromUtf8(c.printed))});
    EXPECT_EQ(prn.CurrentX(), 1000 + c.width);
  }
}

TEST_F(PrnClsTest, CellsOfARowShareTheirBorders) {
  start(printer, 500, 100);
  prn.BoxOut(QStringLiteral("品名"), 1500, QString(), 60, QStringLiteral("1111"));
  prn.BoxOut(QStringLiteral("12.50"), 1000, QStringLiteral("R"), 60, QStringLiteral("1111"));
  EXPECT_EQ(printer.journal(), QStringList({
                                   QStringLiteral("line 500,100 500,365 w1"),
                                   QStringLiteral("line 500,100 2000,100 w1"),
                                   QStringLiteral("line 2000,100 2000,365 w1"),
                                   QStringLiteral("line 500,365 2000,365 w1"),
                                   text(500, 130, QStringLiteral("品名")),
                                   QStringLiteral("line 2000,100 2000,365 w1"),
                                   QStringLiteral("line 2000,100 3000,100 w1"),
                                   QStringLiteral("line 3000,100 3000,365 w1"),
                                   QStringLiteral("line 2000,365 3000,365 w1"),
                                   text(2500, 130, QStringLiteral("12.50")),
                               }));
}

// One box operation takes the place of four lines. Its bottom is 2000 + 200 + 60 = 2260, without
// the 5 BoxOut adds, and it is drawn with width 1 although 2 is set.
TEST_F(PrnClsTest, BoxOutADrawsAFullBoxWithoutTheExtraHeight) {
  start(preview);
  prn.setDrawWidth(2);
  prn.BoxOutA(QStringLiteral("合计"), 1000, QStringLiteral("c"), 60);
  EXPECT_EQ(preview.journal(), QStringList({QStringLiteral("box 1000,2000 2000,2260 w1"),
                                            text(1300, 2030, QStringLiteral("合计"))}));
  EXPECT_EQ(prn.DrawWidth(), 2);
  EXPECT_EQ(prn.CurrentX(), 2000);
  EXPECT_EQ(prn.CurrentY(), 2000);
}

// CenterPrn sets the left margin that later new lines return to, and puts y at 0. A width of 9000
// gives (11907 - 9000) / 2 = 1453.5, a width of 0 the fixed margin 50, and one wider than the page
// 0 instead of a negative margin.
TEST_F(PrnClsTest, NewLinesReturnToTheLeftMargin) {
  start(printer, 700, 1000);
  prn.NewLine();
  EXPECT_EQ(prn.CurrentX(), 0);
  EXPECT_EQ(prn.CurrentY(), 1200);
  prn.NewLineBG(60);
  EXPECT_EQ(prn.CurrentY(), 1460);

  start(preview, 700, 1000);
  prn.CenterPrn(9000);  // the A4 page of no printer is 11907 wide
  EXPECT_EQ(prn.fields().leftMargin, 1453.5);
  EXPECT_EQ(prn.CurrentX(), 1453.5);
  EXPECT_EQ(prn.CurrentY(), 0);
  prn.NewLineBG(60);
  EXPECT_EQ(prn.CurrentX(), 1453.5);
  EXPECT_EQ(prn.CurrentY(), 200 + 60);
  prn.CenterPrn(0);
  EXPECT_EQ(prn.fields().leftMargin, 50);
  prn.CenterPrn(20000);
  EXPECT_EQ(prn.fields().leftMargin, 0);
}

// The preview is laid out as the printer prints: no line gap and no margins on either.
TEST_F(PrnClsTest, BothTargetsGetTheSameLayout) {
  // Called directly, since start would clear the opening entries compared here.
  prn.PrintStartDoc(preview, 1);
  EXPECT_FALSE(prn.fields().isPrinter);
  EXPECT_EQ(prn.fields().lineGap, 0);
  EXPECT_EQ(prn.fields().leftMargin, 0);
  EXPECT_EQ(prn.fields().topMargin, 0);
  EXPECT_EQ(preview.journal(),
            QStringList({QStringLiteral("cls"), QStringLiteral("startdoc 11907x16832")}));

  prn.PrintStartDoc(printer, 1);
  EXPECT_TRUE(prn.fields().isPrinter);
  EXPECT_EQ(prn.fields().lineGap, 0);
  EXPECT_EQ(prn.fields().leftMargin, 0);
  EXPECT_EQ(prn.fields().topMargin, 0);
  // The printer's job opens with an empty line.
  EXPECT_EQ(printer.journal(), QStringList{QStringLiteral("text 0,0 宋体 9 \"\"")});
  EXPECT_EQ(printer.currentY(), printer.textHeight());
}

// Fields of prn, such as the left margin CenterPrn sets, live on between documents. Each run has
// its own target, so a difference could come only from what earlier runs left in prn.
TEST_F(PrnClsTest, ADocumentPrintsTheSameWhateverWasPreviewedBefore) {
  const auto document = [this](RecordingTarget& target) {
    start(target, 0, 0);
    prn.CenterPrn(4000);
    prn.BoxOut(QStringLiteral("公司"), 4000, QStringLiteral("C"), 0, QStringLiteral("0000"));
    prn.NewLineBG(60);
    prn.BoxOut(QStringLiteral("品名"), 2000, QString(), 60, QStringLiteral("1111"));
    prn.EndDoc();
    return target.journal();
  };
  const QStringList first = document(printer);
  RecordingTarget previewed;
  document(previewed);
  RecordingTarget again(true);
  EXPECT_EQ(document(again), first);
  EXPECT_EQ(prn.fields().lineGap, 0);
}

// The target gets the paper size, while PaperWidth and PaperHeight give the printable area, 11338
// by 16270. pageWidth stays 0, so no size is kept and a later PrintStartDoc follows the printer of
// that moment.
TEST_F(PrnClsTest, PreviewTakesThePrintersPageOrA4WithoutAPrinter) {
  printers->page = PageMetrics{11906, 16838, 11338, 16270};
  prn.PrintStartDoc(preview, 1);
  EXPECT_EQ(preview.paperWidth(), 11906);
  EXPECT_EQ(preview.paperHeight(), 16838);
  EXPECT_EQ(prn.PaperWidth(), 11338);
  EXPECT_EQ(prn.PaperHeight(), 16270);
  EXPECT_EQ(prn.fields().pageWidth, 0);

  printers->page.reset();
  RecordingTarget other;
  // Sizes that match no page used here, to show that PrintStartDoc overwrites them.
  other.setPaperWidth(5000);
  other.setScaleWidth(4000);
  prn.PrintStartDoc(other, 1);
  EXPECT_EQ(other.paperWidth(), 11907);
  EXPECT_EQ(other.paperHeight(), 16832);
  EXPECT_EQ(prn.PaperWidth(), 11907);
  EXPECT_EQ(prn.PaperHeight(), 16832);

  // A printer installed later gets its own page again.
  printers->page = PageMetrics{12240, 15840, 11520, 15120};
  prn.PrintStartDoc(preview, 1);
  EXPECT_EQ(preview.paperWidth(), 12240);
  EXPECT_EQ(preview.paperHeight(), 15840);
  EXPECT_EQ(prn.PaperHeight(), 15120);
}

TEST_F(PrnClsTest, PageSizeByName) {
  const struct {
    const char* name;
    double width, height;
  } cases[] = {{"A4", 11907, 16832}, {"a5", 8392, 11907}, {"B5", 10318, 14570}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prn.PrintSetPsize(QString::fromUtf8(c.name), 10318, 14570);
    EXPECT_EQ(prn.fields().pageWidth, c.width);
    EXPECT_EQ(prn.fields().pageHeight, c.height);
  }
  // A page size of its own reaches the preview, with or without a printer.
  prn.PrintSetPsize(QStringLiteral("A5"), 0, 0);
  prn.PrintStartDoc(preview, 1);
  EXPECT_EQ(preview.paperWidth(), 8392);
  EXPECT_EQ(preview.paperHeight(), 11907);
  printers->page.reset();
  RecordingTarget other;
  prn.PrintStartDoc(other, 1);
  EXPECT_EQ(other.paperWidth(), 8392);
  EXPECT_EQ(prn.PaperHeight(), 11907);
}

// The scale of 2 turns 18 into 36 on the preview's target, while FontSize still returns the 18
// asked for. The printer gets 18 despite the same scale.
TEST_F(PrnClsTest, FontSizeIsScaledOnAPreviewOnly) {
  prn.PrintStartDoc(preview, 2);
  prn.setFontSize(18);
  EXPECT_EQ(preview.textFont().size, 36);
  EXPECT_EQ(prn.FontSize(), 18);
  prn.PrintStartDoc(printer, 2);
  prn.setFontSize(18);
  EXPECT_EQ(printer.textFont().size, 18);
  EXPECT_EQ(prn.FontSize(), 18);
}

TEST_F(PrnClsTest, DrawingWithoutALiveTargetIsAnError) {
  EXPECT_THROW(prn.PrintPrint(QStringLiteral("x")), std::logic_error);
  {
    RecordingTarget gone;
    prn.PrintStartDoc(gone, 1);
  }
  // The target ended with its block; prn has to notice this and throw instead of drawing on it.
  EXPECT_THROW(prn.NewLine(), std::logic_error);
}
