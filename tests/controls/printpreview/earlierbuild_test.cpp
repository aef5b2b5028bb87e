// What the earlier build does differently, run against both builds: each case holds the
// Quillon value and the Brannock value.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>

#include "controls/printpreview/figures.h"
#include "controls/printpreview/pictures.h"
#include "hostform.h"
#include "recordedrun.h"

using namespace printpreview;
using pptest::place;

namespace {

int either(int quillon, int brannock) { return KORVANE_BRANNOCK ? brannock : quillon; }

}  // namespace

TEST(PrintPreviewEarlierBuild, ShapesAndPicturesInAFrameAndHighOnThePage) {
  pptest::RecordedRun r(0);
  r.st.TwipsPerPx = 15;
  r.st.CurY = 10;
  r.st.TopMarginPx = 40;
  // A frame 30 pixels in holds a shape and a picture 10 pixels into it.
  auto* frame = place<QWidget>(&r.form, "Frame1", 30, 20, 200, 200);
  auto* shape = place<ShapeControl>(frame, "Shape1", 10, 10, 40, 20);
  r.use(shape);
  ShapeCtlOut(r.st, {});
  ASSERT_EQ(r.page->ops.size(), 1u);
  // The shape's left: its own 10 pixels, or its record's 40; its top: the first line or CurY.
  EXPECT_EQ(r.page->ops[0].box.l, either(29, 59));
  EXPECT_EQ(r.page->ops[0].box.t, either(40 + 13, 10));

  auto* picture = place<QLabel>(frame, "Picture1", 10, 40, 30, 20);
  QPixmap pixmap(30, 20);
  pixmap.fill(Qt::red);
  picture->setPixmap(pixmap);
  r.st.CurY = 100;
  r.st.CurX = 0;
  r.use(picture);
  PictureOut(r.st, {});
  ASSERT_EQ(r.page->ops.size(), 1u);
  EXPECT_EQ(r.page->ops[0].box.l, either(25 + 5, 55 + 5));
  EXPECT_EQ(r.st.CurX, either(25, 0));
}
