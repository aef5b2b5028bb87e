/*
 * Checks where ListBoxOut puts the items, check boxes and ticks of a list. Each test builds a
 * ListRun, sets the list up further and then reads back the recorded operations of one kind
 * through draw(). The expected pixels follow from the list's place, the run's left margin of 19
 * and the start height of 100.
 */
#include "controls/printpreview/listbox.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include "hostform.h"
#include "recordedrun.h"

using namespace printpreview;
using pptest::place;

namespace {

// A list at 8, 40, 120 by 60 pixels (15 twips each) with items item0, item1 ...; rows are
// 1.2 lines of 13 pixels, 16 high.
struct ListRun : pptest::RecordedRun {
  QListWidget* list;
  explicit ListRun(int items) : RecordedRun(0) {
    st.TwipsPerPx = 15;
    list = place<QListWidget>(&form, "List1", 8, 40, 120, 60);
    for (int i = 0; i < items; ++i) list->addItem(QStringLiteral("item%1").arg(i));
  }
  // use() empties the page first, so one test can draw the same list several times and look at
  // another kind of operation each time.
  std::vector<DrawOp> draw(const char* kind) {
    use(list);
    ListBoxOut(st, Qt::black, 13);
    std::vector<DrawOp> out;
    for (const DrawOp& o : page->ops)
      if (o.op == QLatin1String(kind)) out.push_back(o);
    return out;
  }
};

}  // namespace

TEST(PrintPreviewListBox, ItemsRunDownEachColumnAsFarAsTheBoxShowsRows) {
  struct Case {
    int items, columns;
    std::vector<std::pair<int, int>> places;  // of each item's text
  };
  // Without columns a partly visible row still counts: 60 / 16 gives four rows, and item4 and
  // item5 are dropped. With two columns only the three whole rows are used, and the fourth item
  // starts again at the top, 120 / 2 = 60 pixels further right.
  const Case cases[] = {
      {6, 0, {{28, 101}, {28, 117}, {28, 133}, {28, 149}}},
      {2, 0, {{28, 101}, {28, 117}}},
      {6, 2, {{28, 101}, {28, 117}, {28, 133}, {88, 101}, {88, 117}, {88, 133}}},
  };
  for (const Case& c : cases) {
    ListRun r(c.items);
    if (c.columns) r.list->setProperty("Columns", c.columns);
    const auto texts = r.draw("text");
    ASSERT_EQ(texts.size(), c.places.size()) << c.items << " " << c.columns;
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, QStringLiteral("item%1").arg(i));
      EXPECT_EQ(std::make_pair(texts[i].x, texts[i].y), c.places[i]) << i;
    }
    EXPECT_EQ(r.st.CurY, 100);
  }
}

TEST(PrintPreviewListBox, ACheckedListDrawsABoxBesideEachItemAndTicksTheCheckedOnes) {
  ListRun r(2);
  for (int i = 0; i < 2; ++i) r.list->item(i)->setCheckState(i == 1 ? Qt::Checked : Qt::Unchecked);
  const auto boxes = r.draw("rect");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].box, (Box{34, 103, 45, 114}));
  EXPECT_EQ(boxes[1].box, (Box{34, 119, 45, 130}));
  const auto ticks = r.draw("line");
  // One tick is two strokes, and both belong to item1.
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_EQ(ticks[0].box, (Box{38, 127, 42, 122}));
  EXPECT_EQ(r.draw("text").at(0).x, 50);
}
