#include "controls/printpreview/textrender.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "controls/printpreview/windows.h"
#include "hostform.h"

using namespace printpreview;
using pptest::place;

namespace {

// A preview of the host drawn on recording pages (8 pixels a character, lines 13 high and
// 13 + leading apart).
struct RecordedPreview {
  pptest::HostForm h;
  std::shared_ptr<std::vector<RecordingSurface*>> pages =
      std::make_shared<std::vector<RecordingSurface*>>();

  explicit RecordedPreview(int leading = 0) {
    h.form.resize(600, 1100);
    runState().surfaceFactory = [p = pages, leading](Page&) {
      auto s = std::make_unique<RecordingSurface>(8, 13, leading);
      p->push_back(s.get());
      return s;
    };
  }
  ~RecordedPreview() { delete previewWindow(); }

  // The box of the first text drawn that starts with the prefix, and its page.
  std::pair<int, DrawOp> find(const QString& prefix) {
    for (size_t i = 0; i < pages->size(); ++i)
      for (const DrawOp& o : (*pages)[i]->ops)
        if ((o.op == "wrap" || o.op == "text") && o.text.startsWith(prefix))
          return {static_cast<int>(i), o};
    ADD_FAILURE() << prefix.toStdString();
    return {};
  }
};

}  // namespace

TEST(PrintPreviewTextRenderer, AMultiLineBoxGrowsByWhatItsTextNeedsBeyondItsHeight) {
  struct Case {
    int lines;
    int drawnHeight;
    int after;  // how far the label below moves down
  };
  // A box 127 host pixels high is 130 page pixels; lines are 13 high.
  const Case cases[] = {{1, 130, 0}, {4, 130, 0}, {30, 390, 260}};
  int labelTop = -1;
  for (const Case& c : cases) {
    RecordedPreview r;
    auto* memo = place<QTextEdit>(&r.h.form, "Memo", 20, 100, 300, 127);
    memo->setPlainText(pptest::numberedLines(c.lines));
    place<QLabel>(&r.h.form, "After", 20, 300, 200, 20)->setText("After");
    r.h.control->Preview();
    const DrawOp memoBox = r.find("line0").second;
    EXPECT_EQ(memoBox.box.b - memoBox.box.t, c.drawnHeight) << c.lines;
    const DrawOp after = r.find("After").second;
    if (labelTop < 0) labelTop = after.box.t;
    EXPECT_EQ(after.box.t, labelTop + c.after) << c.lines;
  }
}

TEST(PrintPreviewTextRenderer, ATextThatPassesTheFootIsSplitByWholeLines) {
  RecordedPreview r;
  place<QLabel>(&r.h.form, "Top", 20, 0, 200, 20)->setText("Top");
  // 911 host pixels below the label put the box at 1000 page pixels; 64 host pixels are a box
  // 65 page pixels high.
  auto* memo = place<QTextEdit>(&r.h.form, "Memo", 20, 911, 300, 64);
  memo->setPlainText(pptest::numberedLines(40));
  r.h.control->Preview();
  ASSERT_EQ(r.pages->size(), 2u);
  const auto [firstPage, first] = r.find("line0");
  EXPECT_EQ(firstPage, 0);
  if (KORVANE_BRANNOCK) {
    // Without the first line under the top margin everything stands 9 pixels higher, and the
    // first page takes a line more.
    EXPECT_EQ(first.box.t, 991);
    EXPECT_EQ(first.text, "line0\nline1\nline2");
    EXPECT_TRUE(r.find("line3").second.text.endsWith("line39"));
    return;
  }
  EXPECT_EQ(first.box.t, 1000);
  EXPECT_EQ(first.box.b - first.box.t, 39);  // three lines reserved, two drawn
  EXPECT_EQ(first.text, "line0\nline1");
  const auto [secondPage, second] = r.find("line2");
  EXPECT_EQ(secondPage, 1);
  EXPECT_EQ(second.box.t, 57);
  EXPECT_EQ(second.box.b - second.box.t, 494);
  EXPECT_EQ(second.text.split('\n').size(), 38);
  EXPECT_TRUE(second.text.endsWith("line39"));
}

TEST(PrintPreviewTextRenderer, LinesFurtherApartThanTheirHeightAllFitTheirBoxes) {
  for (int lines : {30, 200}) {
    RecordedPreview r(2);
    auto* memo = place<QTextEdit>(&r.h.form, "Memo", 20, 100, 300, 127);
    memo->setLineWrapMode(QTextEdit::NoWrap);
    memo->setPlainText(pptest::numberedLines(lines));
    r.h.control->Preview();
    int drawn = 0;
    for (const RecordingSurface* page : *r.pages)
      for (const DrawOp& o : page->ops)
        if (o.op == "wrap" && o.text.startsWith("line")) {
          const int n = static_cast<int>(o.text.count('\n')) + 1;
          EXPECT_GE(o.box.b - o.box.t, n * 15) << lines << ": " << o.text.left(12).toStdString();
          drawn += n;
        }
    EXPECT_GE(drawn, lines);
  }
}

TEST(PrintPreviewTextRenderer, WrappedLinesFollowTheBoxWidth) {
  QFont font("DejaVu Sans", 10);
  EXPECT_EQ(wrapLines("", font, 100).size(), 1u);
  EXPECT_EQ(wrapLines("a\nb\n\nc", font, 100), (std::vector<int>{0, 2, 4, 5}));
  EXPECT_GT(
      wrapLines(QString(40, 'x').replace(QRegularExpression("(x{4})"), "\\1 "), font, 60).size(),
      3u);
}
