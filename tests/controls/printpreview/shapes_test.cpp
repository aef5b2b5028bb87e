/*
 * Draws single shapes and checks the result, first as the one operation a recording surface keeps,
 * with its box, brush and pen, then as pixels of a painted image. Each shape is given as left,
 * top, width, height and kind, followed by colours and styles, while the expected boxes hold left,
 * top, right and bottom.
 */
#include "controls/printpreview/shapes.h"

#include <gtest/gtest.h>

using namespace printpreview;

TEST(PrintPreviewShapes, EachKindKeepsOrCutsItsBoxAsItsRulesSay) {
  struct Case {
    int shape, width, height;
    const char* op;
    Box box;
  };
  // Kinds 1, 3 and 5 cut the box to a square of its shorter side: 1 stays at the top left, 3 and 5
  // are centred. Half a pixel goes to the even number: 25 wide gives an offset of 2.5, taken as 2,
  // and 27 gives 3.5, taken as 4.
  const Case cases[] = {
      {0, 40, 20, "rect", {10, 20, 50, 40}},    {1, 40, 20, "rect", {10, 20, 30, 40}},
      {1, 20, 40, "rect", {10, 20, 30, 60}},    {2, 40, 20, "ellipse", {10, 20, 50, 40}},
      {3, 40, 20, "ellipse", {20, 20, 40, 40}}, {3, 20, 40, "ellipse", {10, 30, 30, 50}},
      {3, 25, 20, "ellipse", {12, 20, 32, 40}}, {3, 27, 20, "ellipse", {14, 20, 34, 40}},
      {4, 40, 20, "round", {10, 20, 50, 40}},   {5, 40, 20, "round", {20, 20, 40, 40}},
  };
  for (const Case& c : cases) {
    RecordingSurface s;
    drawShape(s, {10, 20, c.width, c.height, c.shape});
    ASSERT_EQ(s.ops.size(), 1u) << c.shape;
    EXPECT_EQ(s.ops[0].op, c.op) << c.shape;
    EXPECT_EQ(s.ops[0].box, c.box) << c.shape << " " << c.width << "x" << c.height;
  }
  RecordingSurface none;
  drawShape(none, {10, 20, 40, 20, 6});
  EXPECT_TRUE(none.ops.empty());
}

TEST(PrintPreviewShapes, BackAndFillStylesGiveTheBrushAndBorderStylesThePen) {
  struct Case {
    int backStyle, fillStyle, borderStyle;
    QColor back;
    int hatch, pen;
  };
  // A fill style from 2 up gives the hatch two below it, so 4 gives 2; styles 0 and 1 give -1.
  const Case cases[] = {
      {1, 0, 1, Qt::yellow, -1, kPenSolid},    {1, 1, 2, Qt::yellow, -1, kPenDash},
      {0, 0, 3, Qt::transparent, -1, kPenDot}, {0, 4, 5, Qt::transparent, 2, kPenDashDotDot},
      {1, 7, 0, Qt::yellow, 5, kPenNull},      {1, 2, 6, Qt::yellow, 0, kPenNull},
  };
  for (const Case& c : cases) {
    RecordingSurface s;
    drawShape(s, {0, 0, 10, 10, 0, Qt::yellow, c.backStyle, Qt::blue, c.borderStyle, 3, c.fillStyle,
                  Qt::green});
    ASSERT_EQ(s.ops.size(), 1u);
    EXPECT_EQ(s.ops[0].brush.back, c.back) << c.backStyle << c.fillStyle;
    EXPECT_EQ(s.ops[0].brush.hatch, c.hatch) << c.fillStyle;
    EXPECT_EQ(s.ops[0].pen, (Pen{c.pen, 3, Qt::blue})) << c.borderStyle;
  }
}

TEST(PrintPreviewShapes, ATransparentShapeLeavesThePageUnderItUnpainted) {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    PainterSurface s(&image);
    drawShape(s, {5, 5, 30, 30, 0, Qt::red, 0, Qt::black, 1, 1});
    drawShape(s, {0, 0, 4, 4, 0, Qt::red, 1, Qt::black, 0, 1});
  }
  EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(5, 20), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));
}
