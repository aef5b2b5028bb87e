/*
 * Checks the one picture operation that PictureOut records for a label with a pixmap or for a
 * chart control. The table of cases crosses preview and print with zoom and kind of control, and
 * compares the target box, the size of the copied image and the height where drawing goes on. Only
 * the printed chart moves CurY.
 */
#include "controls/printpreview/pictures.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>

#include "hostform.h"
#include "recordedrun.h"

using namespace printpreview;
using pptest::place;

TEST(PrintPreviewPictures, APreviewCopiesThePictureAndAPrintStretchesTheControlsShare) {
  struct Case {
    short printMode;
    double zoom;
    bool chart;
    Box box;
    QSize copied;
    int curY;
  };
  // 15 twips a pixel; the control sits 20 pixels in and is 60 by 45, its picture 30 by 20.
  const Case cases[] = {
      {0, 1, false, {40, 96, 70, 116}, {30, 20}, 100},
      {0, 2, false, {75, 81, 105, 101}, {30, 20}, 100},
      {0, 1, true, {40, 131, 100, 176}, {60, 45}, 100},
      {1, 1, false, {39, 104, 104, 150}, {60, 45}, 100},
      {1, 2, false, {58, 104, 188, 160}, {60, 45}, 100},
      {1, 1, true, {39, 164, 104, 322}, {60, 45}, 160},
  };
  for (const Case& c : cases) {
    pptest::RecordedRun r(c.printMode);
    r.st.TwipsPerPx = 15;
    r.st.ZoomFactor = c.zoom;
    QWidget* w;
    if (c.chart) {
      w = place<QWidget>(&r.form, "Chart1", 20, 50, 60, 45);
      // Set before use(), which takes the record's type name from the widget.
      w->setProperty("TypeName", QStringLiteral("MSChart"));
    } else {
      auto* label = place<QLabel>(&r.form, "Picture1", 20, 50, 60, 45);
      QPixmap pixmap(30, 20);
      pixmap.fill(Qt::red);
      label->setPixmap(pixmap);
      w = label;
    }
    r.use(w);
    PictureOut(r.st, {});
    ASSERT_EQ(r.page->ops.size(), 1u) << c.printMode << c.chart;
    EXPECT_EQ(r.page->ops[0].op, "picture");
    EXPECT_EQ(r.page->ops[0].box, c.box) << c.printMode << " " << c.zoom << " " << c.chart;
    // The zoom changes the box, not the copy: a label printed at zoom 2 still copies 60 by 45
    // pixels, but its box grows from 65 to 130 wide.
    EXPECT_EQ(r.page->ops[0].imageSize, c.copied);
    EXPECT_EQ(r.st.CurY, c.curY);
    if (c.printMode == 1 && !c.chart) {
      // The picture and, past its edge, the page's white: never black.
      const QImage& copy = r.page->ops[0].image;
      EXPECT_EQ(copy.pixelColor(5, 5), QColor(Qt::red));
      // This point lies outside the 30 by 20 pixmap but inside the 60 by 45 copy.
      EXPECT_EQ(copy.pixelColor(45, 35), QColor(Qt::white));
    }
  }
}
