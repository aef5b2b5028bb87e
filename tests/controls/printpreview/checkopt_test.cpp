/*
 * Draws check boxes and option buttons through the preview renderer and checks the recorded
 * drawing ops. Each case gets a fresh Fixture, so the layout position in st starts anew; page
 * settings and the control's look are set first, because draw renders at once. The ops are then
 * filtered by kind into marks and captions and compared with expected boxes, counts, colours or
 * alignment, while CurX and CurY show where the layout was left.
 */
#include "controls/printpreview/checkopt.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "hostform.h"
#include "recordedrun.h"

using namespace printpreview;
using pptest::place;

namespace {

// Draws the control as the one record of the run and returns the ops drawn.
struct Fixture : pptest::RecordedRun {
  using RecordedRun::RecordedRun;
  // The ops come back as a copy, so a test can go on filtering them whatever happens to the page
  // afterwards.
  std::vector<DrawOp> draw(QWidget* w) {
    use(w);
    CheckOptOut(st);
    return page->ops;
  }
};

// Keeps the drawing order, which the mark comparison relies on. A kind listed twice would return
// its ops twice.
std::vector<DrawOp> only(const std::vector<DrawOp>& ops, std::initializer_list<const char*> kinds) {
  std::vector<DrawOp> out;
  for (const DrawOp& o : ops)
    for (const char* k : kinds)
      if (o.op == QLatin1String(k)) out.push_back(o);
  return out;
}

// 8, 81 and 17 host pixels are 120, 1215 and 255 twips.
template <class W>
W* button(QWidget* form, int alignment, bool checked) {
  auto* w = place<W>(form, "Choice", 8, 40, 81, 17);
  // The first test expects exactly this text in the caption's op.
  w->setText("Yes");
  w->setProperty("Alignment", alignment);
  w->setChecked(checked);
  return w;
}

}  // namespace

TEST(PrintPreviewCheckOpt, MarksAndCaptionsSitWhereTheirKindAlignmentAndRunPutThem) {
  struct Case {
    bool checkBox;
    short printMode;
    int alignment;
    int captionLeft;
    std::vector<std::pair<QString, Box>> marks;
  };
  // The control's 120 twips at 14.7 a pixel round to 8, and the left margin of 19 makes 27.
  // Alignment 1 starts the caption there and moves the marks 63 pixels right (25 to 88); alignment
  // 0 starts it after the mark, 17 further on in a preview (44) and 34 in print (61).
  const Case cases[] = {
      {true,
       0,
       0,
       44,
       {{"rect", {25, 105, 37, 118}}, {"line", {29, 114, 34, 108}}, {"line", {28, 111, 31, 114}}}},
      {true,
       0,
       1,
       27,
       {{"rect", {88, 105, 100, 118}}, {"line", {92, 114, 97, 108}}, {"line", {91, 111, 94, 114}}}},
      {false, 0, 0, 44, {{"ellipse", {27, 104, 37, 114}}, {"ellipse", {29, 106, 35, 112}}}},
      {true,
       1,
       0,
       61,
       {{"rect", {25, 103, 47, 126}}, {"line", {33, 122, 43, 109}}, {"line", {30, 115, 33, 122}}}},
      {false, 1, 0, 61, {{"ellipse", {27, 102, 47, 122}}, {"ellipse", {30, 105, 43, 118}}}},
  };
  for (const Case& c : cases) {
    Fixture f(c.printMode);
    // The cast gives both branches a common type; the two button pointers alone would not convert
    // to each other.
    QWidget* w = c.checkBox ? static_cast<QWidget*>(button<QCheckBox>(&f.form, c.alignment, true))
                            : button<QRadioButton>(&f.form, c.alignment, true);
    const auto ops = f.draw(w);
    const auto marks = only(ops, {"rect", "ellipse", "line"});
    // Stops here on a wrong count, since the loop indexes both lists by the same i.
    ASSERT_EQ(marks.size(), c.marks.size()) << c.checkBox << c.printMode << c.alignment;
    for (size_t i = 0; i < marks.size(); ++i) {
      EXPECT_EQ(marks[i].op, c.marks[i].first) << i;
      EXPECT_EQ(marks[i].box, c.marks[i].second) << c.checkBox << c.printMode << c.alignment << i;
    }
    EXPECT_EQ(f.st.CurX, c.captionLeft);
    EXPECT_EQ(f.st.CurY, 100) << "the control's gap carries the layout on";
    const auto caption = only(ops, {"wrap"});
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_EQ(caption[0].text, "Yes");
  }
}

TEST(PrintPreviewCheckOpt, AGreyedBoxIsTickedAndAnEmptyOneOrUnsetButtonShowsTheBareMark) {
  struct Case {
    bool checkBox;
    Qt::CheckState state;
    size_t marks;
  };
  // A ticked box is its rectangle plus two strokes, three ops, and the greyed state counts the
  // same; a set option button is a ring plus an inner dot, two ops. Unset, just the outline is
  // left.
  const Case cases[] = {{true, Qt::Checked, 3},
                        {true, Qt::PartiallyChecked, 3},
                        {true, Qt::Unchecked, 1},
                        {false, Qt::Checked, 2},
                        {false, Qt::Unchecked, 1}};
  for (const Case& c : cases) {
    Fixture f(0);
    QWidget* w;
    if (c.checkBox) {
      auto* box = button<QCheckBox>(&f.form, 0, false);
      box->setTristate(true);
      box->setCheckState(c.state);
      w = box;
    } else {
      w = button<QRadioButton>(&f.form, 0, c.state == Qt::Checked);
    }
    EXPECT_EQ(only(f.draw(w), {"rect", "ellipse", "line"}).size(), c.marks)
        << c.checkBox << c.state;
  }
}

TEST(PrintPreviewCheckOpt, APreviewCaptionIsBlackOnWhiteAPrintedOneTakesTheControlsColour) {
  struct Case {
    short printMode;
    int pageColors;
    QColor caption;
  };
  // The control is dark red in every case: the preview ignores that, and print follows it with
  // PageColors 2 but falls back to black with 0.
  const Case cases[] = {{0, 2, Qt::black}, {1, 2, Qt::darkRed}, {1, 0, Qt::black}};
  for (const Case& c : cases) {
    Fixture f(c.printMode);
    f.st.PageColors = c.pageColors;
    auto* box = button<QCheckBox>(&f.form, 0, true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::WindowText, Qt::darkRed);
    pal.setColor(QPalette::Window, Qt::yellow);
    box->setPalette(pal);
    const auto caption = only(f.draw(box), {"wrap"});
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_EQ(caption[0].color, c.caption) << c.printMode << c.pageColors;
  }
}

TEST(PrintPreviewCheckOpt, ARightToLeftFormRightAlignsTheCaptionAndAHighDrawingLineMovesDown) {
  Fixture f(0);
  f.form.setLayoutDirection(Qt::RightToLeft);
  // Puts the first line at 95 + 13 = 108, below the starting CurY of 100, so the control has to
  // move down.
  f.st.TopMarginPx = 95;
  auto* box = button<QCheckBox>(&f.form, 0, false);
  const auto caption = only(f.draw(box), {"wrap"});
  ASSERT_EQ(caption.size(), 1u);
  EXPECT_EQ(caption[0].format, kWrapRight);
  // The earlier build keeps no first line under the top margin.
  EXPECT_EQ(f.st.CurY, KORVANE_BRANNOCK ? 100 : 95 + 13);
}
