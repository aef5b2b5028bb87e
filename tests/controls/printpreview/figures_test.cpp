/*
 * Checks how lines, line-shaped frames and shapes come out on the recorded page. Every case builds
 * a new run, sets zoom, colours or scale on its state, hands the control over with use and calls
 * the renderer, which must leave exactly one op. Across the page a figure is placed by its own
 * left plus the margin; down the page it starts from CurY, 100 here, not from its own top.
 */
#include "controls/printpreview/figures.h"

#include <gtest/gtest.h>

#include <QFrame>

#include "recordedrun.h"

using namespace printpreview;

TEST(PrintPreviewFigures, ALineKeepsItsSlopeAndItsPenWidthFollowsTheZoomOnlyInAPreview) {
  struct Case {
    short printMode;
    double zoom;
    int x1, y1, x2, y2;
    Box ends;
    int penWidth;
  };
  // 14.7 twips a pixel: 147 twips are 10 pixels; the left margin is 19.
  const Case cases[] = {
      {0, 1, 147, 300, 1470, 594, {29, 100, 119, 120}, 3},
      {0, 1, 147, 594, 1470, 300, {29, 120, 119, 100}, 3},
      {0, 1, 147, 300, 1470, 300, {29, 100, 119, 100}, 3},
      {0, 2, 147, 300, 1470, 594, {39, 100, 219, 140}, 6},
      {1, 2, 147, 300, 1470, 594, {39, 100, 219, 140}, 3},
  };
  for (const Case& c : cases) {
    pptest::RecordedRun r(c.printMode);
    r.st.ZoomFactor = c.zoom;
    auto* line = new LineControl(&r.form);
    line->BorderWidth = 3;
    line->BorderColor = Qt::blue;
    line->setEnds(c.x1, c.y1, c.x2, c.y2);
    r.use(line);
    LineCtlOut(r.st, {});
    ASSERT_EQ(r.page->ops.size(), 1u);
    EXPECT_EQ(r.page->ops[0].box, c.ends) << c.printMode << " " << c.zoom << " " << c.y1;
    EXPECT_EQ(r.page->ops[0].pen, (Pen{kPenSolid, c.penWidth, Qt::blue}));
    EXPECT_EQ(r.st.CurY, 100);
  }
}

TEST(PrintPreviewFigures, AFrameDrawnAsALineIsALineAlongTheMiddleOfItsBox) {
  struct Case {
    QFrame::Shape shape;
    QFrame::Shadow shadow;
    QRect geometry;
    // The upright line stands at 19 + 10 + half its width of 4, which is 31; the level one stays
    // at 100 with no half height added.
    Box ends;
    int penWidth;
    QPalette::ColorRole colour;
  };
  // 15 twips a pixel on the form and on the page; the left margin is 19.
  const Case cases[] = {
      {QFrame::HLine,
       QFrame::Plain,
       {10, 20, 100, 5},
       {29, 100, 129, 100},
       1,
       QPalette::WindowText},
      {QFrame::VLine, QFrame::Sunken, {10, 20, 4, 100}, {31, 100, 31, 200}, 2, QPalette::Dark},
  };
  for (const Case& c : cases) {
    pptest::RecordedRun r(0);
    // With the default 14.7 the frame's 100 pixels, 1500 twips, would come out as 102.
    r.st.TwipsPerPx = 15;
    // The form owns the frame and deletes it with the run.
    auto* frame = new QFrame(&r.form);
    frame->setFrameShape(c.shape);
    frame->setFrameShadow(c.shadow);
    frame->setGeometry(c.geometry);
    r.use(frame);
    LineCtlOut(r.st, {});
    ASSERT_EQ(r.page->ops.size(), 1u) << c.shape;
    EXPECT_EQ(r.page->ops[0].box, c.ends) << c.shape;
    // The expected colour is read from the frame's own palette, so the test holds under any
    // desktop theme.
    EXPECT_EQ(r.page->ops[0].pen, (Pen{kPenSolid, c.penWidth, frame->palette().color(c.colour)}))
        << c.shape;
  }
}

TEST(PrintPreviewFigures, AShapeIsPlacedByItsOwnBoxLowerOnThePrinterAndWhiteInMonochrome) {
  struct Case {
    short printMode;
    int pageColors;
    int backStyle;
    Box box;
    QColor back;
  };
  // Left is 19 + 10 = 29 and the size stays 40 by 20; print sets the box 4 pixels lower.
  const Case cases[] = {
      {0, 2, 1, {29, 100, 69, 120}, Qt::yellow},
      {1, 2, 1, {29, 104, 69, 124}, Qt::yellow},
      {0, 0, 1, {29, 100, 69, 120}, Qt::white},
      {0, 2, 0, {29, 100, 69, 120}, Qt::transparent},
  };
  for (const Case& c : cases) {
    pptest::RecordedRun r(c.printMode);
    r.st.PageColors = c.pageColors;
    r.st.TwipsPerPx = 15;
    auto* shape = new ShapeControl(&r.form);
    shape->setGeometry(10, 50, 40, 20);
    shape->BackColor = Qt::yellow;
    shape->BackStyle = c.backStyle;
    shape->FillStyle = 0;
    r.use(shape);
    ShapeCtlOut(r.st, {});
    ASSERT_EQ(r.page->ops.size(), 1u);
    EXPECT_EQ(r.page->ops[0].op, "rect");
    EXPECT_EQ(r.page->ops[0].box, c.box) << c.printMode;
    EXPECT_EQ(r.page->ops[0].brush.back, c.back) << c.pageColors << c.backStyle;
    // Drawing a shape does not advance the layout, though its box reaches down to 120 or 124.
    EXPECT_EQ(r.st.CurY, 100);
  }
}
