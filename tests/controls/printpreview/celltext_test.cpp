/*
 * Checks the geometry, colours and text positions of printed and previewed cells without a real
 * device. The drawing functions run against a RecordingSurface, which keeps each operation in its
 * ops list, and the op() helper then fetches one by kind for comparison. Boxes are written as
 * left, top, right, bottom, so expected values can be worked out by hand from the cell's position
 * and size. Wrapped-line offsets and colour conversion are checked directly from return values.
 */
#include "controls/printpreview/celltext.h"

#include <gtest/gtest.h>

using namespace printpreview;

namespace {

// Returns the nth operation of a kind, counting from 0. The short-circuit && means nth only drops
// on a matching kind. A missing operation records a failure and yields a default DrawOp, so the
// caller can go on reading fields; otherwise the reference points into s.ops and must not outlive
// the surface.
const DrawOp& op(const RecordingSurface& s, const char* kind, int nth = 0) {
  for (const DrawOp& o : s.ops)
    if (o.op == kind && nth-- == 0) return o;
  static DrawOp none;
  ADD_FAILURE() << "no " << kind;
  return none;
}

}  // namespace

TEST(PrintPreviewCellText, AGridCellOfThePrintedPageFillsFramesAndPlacesItsText) {
  RecordingSurface s(8, 12);
  CellTextOut(s, 100, 200, 80, 20, "ab", 0, 1, true, 0, Qt::blue, Qt::white);
  // The fill is the cell 100..180 moved 3 to the left and started 1 higher, with the bottom kept
  // at 220. The frame below reaches one pixel further on the left and right.
  EXPECT_EQ(op(s, "fill").box, (Box{97, 199, 177, 220}));
  const DrawOp& text = op(s, "wrap");
  EXPECT_EQ(text.box.l, 99);
  EXPECT_EQ(text.box.r, 175);
  EXPECT_EQ(text.box.b, 220);
  EXPECT_EQ(text.format, kWrapLeft);
  EXPECT_EQ(op(s, "frame").box, (Box{96, 199, 178, 220}));
  EXPECT_EQ(op(s, "frame").color, QColor(Qt::blue));
}

TEST(PrintPreviewCellText, OnAPrinterOfTwiceTheReferenceDotsThePaddingsAreTwiceAsWide) {
  RecordingSurface s(8, 12);
  s.setPixelScale(2);
  CellTextOut(s, 100, 200, 80, 20, "19", 1, 1, true, 0, Qt::blue, Qt::white);
  // The offsets from the cell double, not the cell itself: the left edge is 100 - 6 where it was
  // 100 - 3, and the wrapped text ends at 180 - 10 where it was 180 - 5.
  EXPECT_EQ(op(s, "fill").box, (Box{94, 198, 174, 220}));
  EXPECT_EQ(op(s, "wrap").box.l, 98);
  EXPECT_EQ(op(s, "wrap").box.r, 170);
  EXPECT_EQ(op(s, "frame").box, (Box{92, 198, 176, 220}));
}

TEST(PrintPreviewCellText, BandsBordersAndOneLineTextFollowTheCellKind) {
  struct Case {
    int align, frame, wrap, kind;
    int fills, frames;
    int textX;  // one-line text x, or -1 for none
  };
  // Cell (100, 200) 80 x 20, text "ab" 16 pixels wide.
  const Case cases[] = {
      {1, 0, 0, 0, 1, 0, 100 + 80 - 16 - 12},  // right: 12 more pixels to the left
      {9, 0, 0, 0, 1, 0, 0},                   // no alignment: at the page origin
      {0, 2, 0, 0, 1, 1, 100},                 // any frame above 0 borders a grid cell
      {0, 2, 0, 5, 1, 0, 100},                 // a box has a band only for exactly 1
      {0, 1, 0, 5, 2, 0, 100},                 // band, then the cell
      {0, 1, 1, -1, 1, 0, -1},                 // neither band nor border
  };
  for (const Case& c : cases) {
    RecordingSurface s(8, 12);
    CellTextOut(s, 100, 200, 80, 20, "ab", c.align, c.frame, c.wrap, c.kind, Qt::black, Qt::yellow);
    int fills = 0, frames = 0;
    for (const DrawOp& o : s.ops) fills += o.op == "fill", frames += o.op == "frame";
    EXPECT_EQ(fills, c.fills) << c.align << c.frame << c.wrap << c.kind;
    EXPECT_EQ(frames, c.frames) << c.align << c.frame << c.wrap << c.kind;
    // Wrapped text is recorded as "wrap" rather than "text", so the -1 row has no one-line
    // position to look up. The 0 of the unaligned row is a real expectation and is still checked.
    if (c.textX >= 0) {
      EXPECT_EQ(op(s, "text").x, c.textX);
    }
  }
  RecordingSurface band(8, 12);
  CellTextOut(band, 100, 200, 80, 20, "ab", 0, 1, false, 5, Qt::black, Qt::yellow);
  // The band is the first fill and takes the frame colour; the cell's own fill follows in the back
  // colour. The order matters, since a band painted second would cover the cell.
  EXPECT_EQ(op(band, "fill").box, (Box{93, 197, 181, 220}));
  EXPECT_EQ(op(band, "fill").color, QColor(Qt::black));
  EXPECT_EQ(op(band, "fill", 1).color, QColor(Qt::yellow));
}

TEST(PrintPreviewCellText, WrappedTextIsCentredByItsLineCount) {
  struct Case {
    const char* text;
    int top, width, height, lineHeight, expected;
  };
  // 8 pixels a character: "aaaa bbbb" wraps into two lines at width 40.
  const Case cases[] = {
      {"aaaa bbbb", 100, 40, 60, 12, 115},       // 2 lines in 5: 100 + 12 x 3 / 2 - 3
      {"", 100, 40, 36, 12, 108},                // empty: one line, 100 + 12 - 4
      {"   ", 100, 40, 36, 12, 108},             // all blanks: the same
      {"aaaa", 100, 40, 36, 12, 108},            // one line in three lines' height
      {"aaaa bbbb cccc", 100, 40, 36, 12, 100},  // exactly as many lines as fit
      {"aaaa bbbb cccc dddd", 100, 40, 36, 12, 100},
  };
  for (const Case& c : cases) {
    RecordingSurface s(8, 12);
    // Spare lines push the text down by half their height, less a few pixels. Text that fills the
    // cell, or overflows it as four lines in a height of three do, stays at the top and never
    // starts above it.
    EXPECT_EQ(WrapLineOffset(s, c.text, c.top, c.width, c.height, c.lineHeight), c.expected)
        << c.text;
  }
}

TEST(PrintPreviewCellText, PreviewCellsPlaceAndFrameTheirText) {
  RecordingSurface s(8, 12);
  s.setBackColor(Qt::green);
  FillRect(s, 10, 20, 100, 30, "", 0, 1, false, true, Qt::red);
  EXPECT_EQ(op(s, "fill").box, (Box{10, 20, 110, 50}));
  EXPECT_EQ(op(s, "frame").box, (Box{8, 20, 109, 51}));
  EXPECT_EQ(op(s, "frame").color, QColor(Qt::red));

  RecordingSurface centred(8, 12);
  FillRect(centred, 10, 20, 101, 30, "abcde", 2, 0, false, true, Qt::red);  // 40 wide
  // The 40 pixel text leaves 61 of the 101 free; half of that, rounded down to 30, puts it at 10 +
  // 30.
  EXPECT_EQ(op(centred, "text").x, 40);
  EXPECT_EQ(op(centred, "frame").color, centred.backColor());  // frame 0 wipes a frame

  RecordingSurface plain(8, 12), wrapped(8, 12), none(8, 12);
  NOutText(plain, 10, 20, 100, 30, "ab", 0, 1, false, Qt::black);
  NOutText(wrapped, 10, 20, 100, 30, "ab", 0, 1, true, Qt::black);
  NOutText(none, 10, 20, 100, 30, "ab", 0, 0, false, Qt::black);
  // The right edge depends on KORVANE_BRANNOCK, which moves it in by two pixels for both kinds of
  // text. Under either setting the wrapped cell's frame ends one pixel before the one-line cell's.
  EXPECT_EQ(op(plain, "frame").box.r, KORVANE_BRANNOCK ? 111 : 113);
  EXPECT_EQ(op(wrapped, "frame").box.r, KORVANE_BRANNOCK ? 110 : 112);
  EXPECT_EQ(op(wrapped, "wrap").box, (Box{12, 20, 105, 50}));
  // Unlike FillRect, which draws a frame in the back colour for 0, NOutText draws none at all.
  for (const DrawOp& o : none.ops) EXPECT_NE(o.op, "frame");
}

TEST(PrintPreviewCellText, SystemColoursMapToTheirIndex) {
  // The values are 64-bit because 0x80000005 does not fit a signed 32-bit integer. A result of 0
  // is ambiguous: it stands for index 0, for an index above 20 and for a plain colour.
  const std::pair<qint64, int> cases[] = {{0x80000005LL, 5}, {0x80000014LL, 20}, {0x80000015LL, 0},
                                          {0x80000000LL, 0}, {0xFFFFFF, 0},      {-1, 0}};
  for (auto [value, index] : cases) EXPECT_EQ(SysColorIndex(value), index) << value;
  // Red sits in the lowest byte, the reverse of the usual 0xRRGGBB order.
  EXPECT_EQ(hostColor(0x0000FF), QColor(255, 0, 0));
}
