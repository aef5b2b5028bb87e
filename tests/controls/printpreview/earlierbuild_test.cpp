// What the earlier build does differently, run against both builds: each case holds the
// Quillon value and the Brannock value.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QToolButton>
#include <functional>

#include "controls/printpreview/checkopt.h"
#include "controls/printpreview/figures.h"
#include "controls/printpreview/grids.h"
#include "controls/printpreview/pictures.h"
#include "controls/printpreview/textrender.h"
#include "controls/printpreview/windows.h"
#include "gridhost.h"
#include "hostform.h"
#include "recordedrun.h"
#include "tests/support/scriptedprompter.h"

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

namespace {

// One difference: what a run measures, and what each build gives.
struct Difference {
  const char* name;
  std::function<int()> measure;
  int quillon, brannock;
};

// A run with a frame 30 pixels in on its form; the control drawn sits 10 pixels into it (a
// grid 30).
struct FramedRun : pptest::RecordedRun {
  explicit FramedRun(short mode = 0) : RecordedRun(mode) {
    frame = place<QWidget>(&form, "Frame1", 30, 20, 360, 260);
    st.PageWidthPx = st.ViewWidth = 5000;
  }
  template <class W>
  W* inFrame(const char* name, int w, int h) {
    auto* widget = place<W>(frame, name, 10, 10, w, h);
    QFont font = widget->font();
    font.setPointSize(9);
    widget->setFont(font);
    use(widget);
    return widget;
  }
  // The walker's way to a check box: the earlier build calls its renderer straight.
  void checkBox() {
    if (KORVANE_BRANNOCK)
      CheckOptPageOut(st, {});
    else
      TextCtlOut(st, {});
  }
  int first(const char* op, int Box::*edge) {
    for (const DrawOp& o : page->ops)
      if (o.op == QLatin1String(op)) return o.box.*edge;
    return -1;
  }
  QWidget* frame;
};

}  // namespace

TEST(PrintPreviewEarlierBuild, EveryRendererDifferenceAgainstThisBuild) {
  const Difference differences[] = {
      {"check box caption left: own left, or the record's on the form",
       [] {
         FramedRun r;
         r.inFrame<QCheckBox>("Check1", 100, 17)->setText("Paid");
         r.checkBox();
         return r.st.CurX;
       },
       46, 77},
      {"check box caption font at 80: the zoomed size, or that divided by 1.85",
       [] {
         FramedRun r;
         r.st.ZoomFactor = 0.8;
         r.inFrame<QCheckBox>("Check1", 100, 17)->setText("Paid");
         r.checkBox();
         return r.page->font().pixelSize();
       },
       10, 5},
      {"check box under the top margin: moved to the first line, or left",
       [] {
         FramedRun r;
         r.st.TopMarginPx = 95;
         r.inFrame<QCheckBox>("Check1", 100, 17);
         r.checkBox();
         return r.st.CurY;
       },
       108, 100},
      {"list left: own left, or the record's",
       [] {
         FramedRun r;
         r.inFrame<QListWidget>("List1", 120, 60)->addItems({"Rice", "Oil"});
         TextCtlOut(r.st, {});
         return r.st.CurX;
       },
       29, 60},
      {"list item cell: 6 pixels narrower, or not",
       [] {
         FramedRun r;
         r.inFrame<QListWidget>("List1", 120, 60)->addItems({"Rice", "Oil"});
         TextCtlOut(r.st, {});
         return r.first("fill", &Box::r) - r.first("fill", &Box::l);
       },
       116, 122},
      {"text control left at 80: zoomed own place plus margin, or all zoomed",
       [] {
         FramedRun r;
         r.st.ZoomFactor = 0.8;
         r.inFrame<QLineEdit>("Text1", 100, 20)->setText("12.50");
         TextCtlOut(r.st, {});
         return r.st.CurX;
       },
       52, 48},
      {"transparent label: on white, or on its back colour",
       [] {
         FramedRun r;
         auto* label = r.inFrame<QLabel>("Label1", 100, 20);
         label->setText("Stock");
         QPalette pal = label->palette();
         pal.setColor(QPalette::Window, Qt::yellow);
         label->setPalette(pal);
         TextCtlOut(r.st, {});
         for (const DrawOp& o : r.page->ops)
           if (o.op == "fill") return o.color == Qt::yellow ? 1 : 0;
         return -1;
       },
       0, 1},
      {"preview label width: a pixel more, or its zoomed width",
       [] {
         FramedRun r;
         r.inFrame<QLabel>("Label1", 100, 20)->setText("Stock");
         TextCtlOut(r.st, {});
         return r.first("fill", &Box::r) - r.first("fill", &Box::l) + 1;
       },
       103, 102},
      {"printed text control near the foot: the gap first, or the page end first",
       [] {
         FramedRun r(1);
         r.st.FootMarginPx = 20;
         r.st.CurY = 850;
         r.inFrame<QLineEdit>("Text1", 100, 20)->setText("12.50");
         TextCtlOut(r.st, {});
         return static_cast<int>(r.st.PageImages.size());
       },
       1, 2},
      {"flex grid left: own left, or the record's",
       [] {
         FramedRun r;
         r.use(pptest::flexGrid(r.frame, 2, 2));
         FlexGridOut(r.st, {});
         return r.first("fill", &Box::l);
       },
       50, 80},
      {"flex grid with a negative gap: never above the line, or above it",
       [] {
         FramedRun r;
         r.use(pptest::flexGrid(r.frame, 2, 2));
         r.st.CtlList[0].Gap = -300;
         FlexGridOut(r.st, {});
         return r.first("fill", &Box::t);
       },
       100, 80},
      {"printed flex grid past the right margin: cut, or printed on",
       [] {
         FramedRun r(1);
         r.st.TwipsPerPx = r.st.TwipsPerPxX = r.st.TwipsPerPxY = 2.4;
         r.st.PageWidthPx = 800;
         auto* g = pptest::flexGrid(r.frame, 2, 2, true);
         g->setTextMatrix(1, 0, QString());
         g->setTextMatrix(1, 1, QString());
         r.use(g);
         FlexGridOut(r.st, {});
         return static_cast<int>(pptest::cells(r.st, 0).size());
       },
       1, 2},
      {"data-bound grid in preview: from its own left, or from the margin",
       [] {
         FramedRun r;
         pptest::DbHost host(r.frame, 1);
         r.use(host.grid);
         DBGridOut(r.st, {});
         return r.first("fill", &Box::l);
       },
       50 + 5, 19 + 5},
  };
  for (const Difference& d : differences)
    EXPECT_EQ(d.measure(), either(d.quillon, d.brannock)) << d.name;
}

// A control standing for a check box without a Value: the current build reports it and stops
// the run; the earlier build's renderer lets the failure end the walk, and the preview shows
// the pages built so far.
TEST(PrintPreviewEarlierBuild, ACheckBoxThatFailsToReadIsReportedOrEndsTheWalk) {
  kv::test::ScopedPrompter prompter;
  pptest::HostForm h;
  place<QLabel>(&h.form, "Label1", 20, 20, 200, 20)->setText("Stock");
  place<QWidget>(&h.form, "Check1", 20, 60, 100, 20)->setProperty("TypeName", "CheckBox");
  // The control's own buttons: their runs report in a box.
  h.control->findChild<QToolButton*>("PrevBtn")->click();
  EXPECT_EQ(previewWindow() != nullptr, bool(KORVANE_BRANNOCK));
  EXPECT_EQ(prompter->texts(),
            KORVANE_BRANNOCK ? QStringList() : QStringList{"Printer Operation # 438"});
  delete previewWindow();

  h.control->findChild<QToolButton*>("Printbt")->click();
  EXPECT_FALSE(QFile::exists(h.pdfPath()));
  EXPECT_EQ(prompter->texts().size(), KORVANE_BRANNOCK ? 1 : 2);
  EXPECT_TRUE(prompter->lastBox().text.endsWith(" 438"));
}

namespace {

// A printer without a name, or whose settings window fails to open.
struct OddPrinter : printpreview::QPrinterBackend {
  OddPrinter(const QString& path, bool named, bool opens)
      : QPrinterBackend(path), named_(named), opens_(opens) {}
  QString deviceName() const override { return named_ ? QStringLiteral("Counter") : QString(); }
  bool properties(QWidget* owner) override {
    QPrinterBackend::properties(owner);
    return opens_;
  }
  bool named_, opens_;
};

}  // namespace

// The earlier build's ShowPrinter opens the printer's settings window and never cancels; the
// current one shows the print dialog, whose Cancel cancels.
TEST(PrintPreviewEarlierBuild, ShowPrinterOpensThePrintersSettingsOrThePrintDialog) {
  struct Case {
    bool named, opens;
    QStringList brannockSays;
  };
  const Case cases[] = {
      {true, true, {}},
      {false, true, {"There us no default printer."}},
      {true, false, {"Error opening the Printers Setup window."}},
  };
  for (const Case& c : cases) {
    kv::test::ScopedPrompter prompter;
    pptest::HostForm h;
    auto printer = std::make_unique<OddPrinter>(h.pdfPath(), c.named, c.opens);
    printer->dialogAnswer = false;
    OddPrinter* odd = printer.get();
    setPrinterBackend(std::move(printer));
    runState().CancelFlag = false;
    h.control->ShowPrinter();
    EXPECT_EQ(prompter->texts(), KORVANE_BRANNOCK ? c.brannockSays : QStringList());
    EXPECT_EQ(odd->dialogsShown, KORVANE_BRANNOCK && !c.named ? 0 : 1);
    EXPECT_EQ(runState().CancelFlag, !KORVANE_BRANNOCK);
    runState().CancelFlag = false;
  }
}

// On a printer of many dots a line of the titles font is far taller than the earlier build's
// 20-pixel footer box: the page number still comes out whole.
TEST(PrintPreviewEarlierBuild, ThePrintedPageNumberIsNotClipped) {
  static constexpr int kLine = 60;
  pptest::RecordedRun r(1);
  r.st.surfaceFactory = [&r](Page&) {
    auto s = std::make_unique<RecordingSurface>(30, kLine);
    r.page = s.get();
    return s;
  };
  r.st.PageWidthPx = 4800;
  r.st.PageHeightPx = 6800;
  r.st.LeftMarginPx = r.st.RightMarginPx = 300;
  r.st.TopMarginPx = r.st.FootMarginPx = 350;
  appendPage(r.st);
  PrintHeadFoot(r.st, {});
  int found = 0;
  for (const DrawOp& o : r.page->ops) {
    if (!o.text.startsWith("Page :")) continue;
    ++found;
    if (o.op == "text") {
      EXPECT_GE(o.y, o.box.t);
      EXPECT_LE(o.y + kLine, o.box.b);
    } else {
      EXPECT_GE(o.box.b - o.box.t, kLine);
    }
  }
  EXPECT_EQ(found, 1);
}
