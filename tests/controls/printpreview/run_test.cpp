/*
 * Runs the printing control end to end on a small host form and checks the preview window, the PDF
 * file, the handler calls and the state a run leaves behind. Preview() and LVPrint() both ask the
 * BeforePrint handler, which can stop them, and a run that goes through raises AfterPrint. Runs
 * share runState(), so a surface factory has to be set there before a run starts. Some tests look
 * at real pixels, others at the drawing calls kept by recording surfaces.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "controls/printpreview/numbers.h"
#include "controls/printpreview/pages.h"
#include "controls/printpreview/windows.h"
#include "hostform.h"
#include "tests/support/scriptedprompter.h"

using namespace printpreview;
using pptest::place;

namespace {

struct Run : ::testing::Test {
  pptest::HostForm h;
  int before = 0, after = 0;
  std::vector<short> modes;
  // The starting value lets a run go on in either build: true with KORVANE_BRANNOCK, false without
  // it. A test flips it to stop a run, instead of writing a fixed value.
  bool answer = KORVANE_BRANNOCK ? true : false;  // what the handler leaves in Cancel

  void SetUp() override {
    place<QLabel>(&h.form, "Label1", 20, 20, 200, 20)->setText("Stock of the day");
    place<QLineEdit>(&h.form, "Text1", 20, 60, 200, 22)->setText("12.50");
    auto* secret = place<QLineEdit>(&h.form, "Text2", 20, 100, 200, 22);
    secret->setEchoMode(QLineEdit::Password);
    secret->setText("hush");
    QObject::connect(h.control, &Tessadel::BeforePrint, [this](bool& cancel, short& mode) {
      ++before;
      modes.push_back(mode);
      cancel = answer;
    });
    QObject::connect(h.control, &Tessadel::AfterPrint, [this] { ++after; });
  }
  // A preview window stays after Preview() returns, so it is deleted here while the host form
  // still exists. Without a preview the pointer is null, and deleting null does nothing.
  void TearDown() override { delete previewWindow(); }

  // Records every page instead of painting it.
  std::vector<RecordingSurface*> record() {
    // The list is shared by the fixture and the factory, because the factory runs later, when the
    // run asks for a page's surface. The surfaces themselves are handed to the run, so the
    // pointers hold only as long as it keeps them. recorded() needs this call first.
    auto pages = std::make_shared<std::vector<RecordingSurface*>>();
    runState().surfaceFactory = [pages](Page&) {
      auto s = std::make_unique<RecordingSurface>(8, 13);
      pages->push_back(s.get());
      return s;
    };
    recorded_ = pages;
    return {};
  }
  std::vector<RecordingSurface*>& recorded() { return *recorded_; }
  QStringList texts(int page) {
    QStringList out;
    for (const DrawOp& o : recorded().at(static_cast<size_t>(page))->ops)
      if ((o.op == "text" || o.op == "wrap") && !o.text.trimmed().isEmpty()) out << o.text;
    return out;
  }

 private:
  std::shared_ptr<std::vector<RecordingSurface*>> recorded_;
};

}  // namespace

TEST_F(Run, APreviewShowsTheFormOnOnePageWithItsTitles) {
  h.control->setTopTitle("Daily stock");
  h.control->Preview();
  Prview* window = previewWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(modes, std::vector<short>{0});
  auto* comb = window->findChild<QComboBox*>("Comb");
  EXPECT_EQ(comb->count(), 1);
  EXPECT_EQ(comb->itemText(0), " 1");
  EXPECT_FALSE(window->findChild<QToolButton*>("Down")->isEnabled());
  if (!KORVANE_BRANNOCK) {
    // One page: nothing to page through.
    EXPECT_TRUE(window->findChild<QToolButton*>("Down")->isHidden());
    EXPECT_TRUE(comb->isHidden());
  }
  // Margins at zoom 100: left and right 19, top and foot 57 pixels; an A4 page 1107 high.
  const RunState& st = runState();
  EXPECT_EQ(st.LeftMarginPx, 19);
  EXPECT_EQ(st.TopMarginPx, 57);
  EXPECT_EQ(st.PageHeightPx, 1107);
  ASSERT_EQ(st.PageImages.size(), 1u);
  const QImage& page = st.PageImages[0]->image;
  EXPECT_EQ(page.height(), 1107);
  // Something dark was drawn where the label sits, and nothing in the left margin.
  auto darkIn = [&](QRect r) {
    // QRect's right() and bottom() are the last column and row inside, so <= covers the rectangle
    // exactly: 60 rows from 57 end at 116. The rectangle has to lie within the image.
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(page.pixel(x, y)) < 128) return true;
    return false;
  };
  EXPECT_TRUE(darkIn(QRect(19, 57, 250, 60)));
  EXPECT_FALSE(darkIn(QRect(0, 0, 16, page.height())));
  // The pixel checks come before the click because closing empties PageImages, and page refers to
  // an image held there. The window is only hidden, so its pointer can still be asked.
  window->findChild<QToolButton*>("Closebtn")->click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(runState().PageImages.empty());
}

TEST_F(Run, TheTextControlsPrintTheirTextAndAPasswordMasked) {
  record();
  h.control->setTopTitle("Daily stock");
  h.control->Preview();
  ASSERT_EQ(recorded().size(), 1u);
  const QStringList t = texts(0);
  EXPECT_TRUE(t.contains("Daily stock"));
  EXPECT_TRUE(t.contains("Stock of the day"));
  EXPECT_TRUE(t.contains("12.50"));
  // Joining the texts searches inside each of them; contains() on the list would match whole
  // entries only.
  EXPECT_FALSE(t.join('|').contains("hush"));
  EXPECT_TRUE(t.contains(footerText("Page :", 1)));
  EXPECT_EQ(footerText("Page :", 3), "Page :  3");
}

TEST_F(Run, ALongTextBreaksAcrossPagesAndEveryLineIsDrawnOnce) {
  record();
  auto* memo = place<QTextEdit>(&h.form, "Memo", 20, 140, 300, 80);
  memo->setLineWrapMode(QTextEdit::NoWrap);
  memo->setPlainText(pptest::numberedLines(200));
  h.control->Preview();
  // A page 1107 pixels high holds at most 85 lines of 13, so 200 lines need at least three pages
  // and cross two page breaks or more.
  ASSERT_GE(recorded().size(), 3u);
  QStringList lines;
  for (size_t p = 0; p < recorded().size(); ++p)
    for (const DrawOp& o : recorded()[p]->ops)
      if (o.op == "wrap" && o.text.startsWith("line")) lines << o.text.split('\n');
  EXPECT_EQ(lines, pptest::numberedLines(200).split('\n'));
  auto* comb = previewWindow()->findChild<QComboBox*>("Comb");
  EXPECT_EQ(comb->count(), static_cast<int>(recorded().size()));
  // The page list and the buttons walk through the pages.
  auto* down = previewWindow()->findChild<QToolButton*>("Down");
  auto* up = previewWindow()->findChild<QToolButton*>("Up");
  EXPECT_TRUE(down->isEnabled());
  // From the first page, n pages take n - 1 clicks: with 3 pages, i is 1 and 2. A disabled button
  // ignores click(), so a button that went grey too soon would leave the list short of the last
  // page.
  for (int i = 1; i < comb->count(); ++i) down->click();
  EXPECT_FALSE(down->isEnabled());
  EXPECT_TRUE(up->isEnabled());
  EXPECT_EQ(comb->currentText(), numberText(comb->count()));
}

TEST_F(Run, APageRangeKeepsOnlyItsPagesNumberedFromTheFirst) {
  record();
  auto* memo = place<QTextEdit>(&h.form, "Memo", 20, 140, 300, 80);
  memo->setLineWrapMode(QTextEdit::NoWrap);
  // At most 85 lines fit a page, so 400 lines make at least five pages and the range leaves pages
  // out at both ends.
  memo->setPlainText(pptest::numberedLines(400));
  h.control->setFromPage(2);
  h.control->setToPage(3);
  h.control->Preview();
  const RunState& st = runState();
  EXPECT_EQ(st.PageImages.size(), 2u);
  auto* comb = previewWindow()->findChild<QComboBox*>("Comb");
  EXPECT_EQ(comb->itemText(0), " 2");
  EXPECT_EQ(comb->itemText(1), " 3");
  EXPECT_EQ(after, 1);
}

TEST_F(Run, BeforePrintCanStopARun) {
  answer = !answer;  // the handler asks to stop
  h.control->Preview();
  h.control->LVPrint();
  EXPECT_EQ(before, 2);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(previewWindow(), nullptr);
  EXPECT_FALSE(QFile::exists(h.pdfPath()));
  // Mode says which run asks: 0 preview, 1 print.
  EXPECT_EQ(modes, (std::vector<short>{0, 1}));
  answer = !answer;
  h.control->LVPrint();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(QFile::exists(h.pdfPath()));
}

TEST_F(Run, APrintRunWritesThePdfWithItsPages) {
  auto* memo = place<QTextEdit>(&h.form, "Memo", 20, 140, 300, 80);
  memo->setLineWrapMode(QTextEdit::NoWrap);
  memo->setPlainText(pptest::numberedLines(150));
  h.control->setShowPrinterAlways(false);
  h.control->LVPrint();
  EXPECT_EQ(after, 1);
  EXPECT_GE(h.printer->pagesPrinted, 2);
  QFile pdf(h.pdfPath());
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  EXPECT_EQ(progressWindow(), nullptr);
}

TEST_F(Run, StopDuringAPrintRunPrintsNothing) {
  auto* memo = place<QTextEdit>(&h.form, "Memo", 20, 140, 300, 80);
  memo->setPlainText(pptest::numberedLines(150));
  h.control->setShowPrinterAlways(false);
  // Nothing handles events between this line and LVPrint(), so the timer can fire only when the
  // run itself handles events. If the progress window were not up by then, nothing would be
  // clicked and the checks below would fail.
  QTimer::singleShot(0, [] {
    if (Interin* w = progressWindow()) w->findChild<QPushButton*>("Command1")->click();
  });
  h.control->LVPrint();
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(QFile::exists(h.pdfPath()));
  EXPECT_FALSE(runState().CancelFlag);
  EXPECT_EQ(progressWindow(), nullptr);
}

TEST_F(Run, StopDuringAPreviewShowsNothingAndSaysItEnded) {
  QTimer::singleShot(0, [] {
    if (Interin* w = progressWindow()) w->findChild<QPushButton*>("Command1")->click();
  });
  h.control->Preview();
  // Unlike a stopped print run, a stopped preview still raises AfterPrint.
  EXPECT_EQ(after, 1);
  EXPECT_EQ(previewWindow(), nullptr);
  EXPECT_FALSE(runState().CancelFlag);
}

TEST_F(Run, ACancelledPrinterDialogPrintsNothing) {
  h.control->setShowPrinterAlways(true);
  h.printer->dialogAnswer = false;
  h.control->LVPrint();
  EXPECT_EQ(h.printer->dialogsShown, 1);
  // The earlier build's printer window cannot cancel a run.
  EXPECT_EQ(QFile::exists(h.pdfPath()), bool(KORVANE_BRANNOCK));
}

TEST_F(Run, ThePreviewZoomStepsOnEveryClick) {
  h.control->Preview();
  Prview* window = previewWindow();
  auto* lab = window->findChild<QLineEdit*>("Lab");
  auto* view = window->findChild<QLabel*>("View");
  QStringList seen;
  // Four steps make a full round, 90, 100, 115 and 65, so the fifth click shows the return to 90.
  for (int i = 0; i < 5; ++i) {
    // The release alone changes the zoom, with no press before it. sendEvent() delivers at once
    // and takes no ownership, so the event can live on the stack and the new text is there right
    // after.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &release);
    seen << lab->text();
  }
  EXPECT_EQ(seen, (QStringList{" 90%", " 100%", " 115%", " 65%", " 90%"}));
}

TEST_F(Run, BothPrintButtonsShowAPrinterNotTheSavePicture) {
  h.control->Preview();
  const QImage save =
      h.form.style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(16).toImage();
  for (QWidget* owner :
       {static_cast<QWidget*>(h.control), static_cast<QWidget*>(previewWindow())}) {
    const QIcon icon = owner->findChild<QToolButton*>("Printbt")->icon();
    // An empty icon would give an empty image, which differs from save and would pass the check
    // below.
    ASSERT_FALSE(icon.isNull());
    EXPECT_NE(icon.pixmap(16).toImage(), save) << owner->objectName().toStdString();
  }
}

TEST_F(Run, PrintInThePreviewWindowPrintsTheFormOnceAtTheControlsNextPaint) {
  // The print run starts from the control's paint, and a hidden widget gets no paint events, so
  // the form has to be shown.
  h.form.show();
  h.control->Preview();
  previewWindow()->findChild<QToolButton*>("Printbt")->click();
  // Handling one event can post others, such as a paint after the window is hidden, so several
  // rounds are run.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(previewWindow()->isVisible());
  EXPECT_EQ(modes, (std::vector<short>{0, 1}));
  EXPECT_TRUE(QFile::exists(h.pdfPath()));
  h.control->repaint();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(before, 2);
}

namespace {
struct OfflinePrinter : QPrinterBackend {
  using QPrinterBackend::QPrinterBackend;
  bool ready() const override { return false; }
};
}  // namespace

TEST_F(Run, APrinterThatIsNotReadyIsReportedAndNothingRuns) {
  kv::test::ScopedPrompter prompter;
  setPrinterBackend(std::make_unique<OfflinePrinter>(h.pdfPath()));
  h.control->setShowPrinterAlways(false);
  h.control->LVPrint();
  EXPECT_EQ(prompter->texts(), QStringList{KORVANE_BRANNOCK ? "The Printer Device is not Ready"
                                                            : "Printer Not Ready"});
  EXPECT_EQ(prompter->box(0).style, kv::forms::MsgCritical);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(QFile::exists(h.pdfPath()));
}

TEST_F(Run, ASizingControlOnTheFormCorrectsTheZoomButNotTheMargins) {
  auto* sizing = place<QWidget>(&h.form, "Sizer", 0, 0, 1, 1);
  sizing->setProperty("TypeName", "TolvarSize");
  sizing->setProperty("Factor", 1.25);
  h.control->Preview();
  // The zoom becomes the inverse of Factor, 1 / 1.25 = 0.8, except with KORVANE_BRANNOCK, where it
  // stays at 1.
  EXPECT_DOUBLE_EQ(runState().ZoomFactor, KORVANE_BRANNOCK ? 1.0 : 0.8);
  EXPECT_EQ(runState().LeftMarginPx, 19);
}

TEST_F(Run, ACancelledPrinterDialogOfShowPrinterMarksTheRunCancelled) {
  h.printer->dialogAnswer = false;
  h.control->ShowPrinter();
  EXPECT_EQ(runState().CancelFlag, !KORVANE_BRANNOCK);
  h.control->Preview();  // the next run clears it
  EXPECT_FALSE(runState().CancelFlag);
}

TEST_F(Run, APaperChosenInThePrinterDialogIsPrintedOnAlsoWhenTheSamePrinterIsChosenAgain) {
  int shown = 0;
  h.printer->chooser = [&shown](QPrinter& printer) {
    // The first time the paper is changed; the second time the same printer is accepted as
    // it stands.
    if (shown++ == 0) printer.setPageSize(QPageSize(QPageSize::A5));
    return true;
  };
  // Twips are 1440 to the inch: A5 is about 5.83 inches wide, so about 8395 twips. The tolerance
  // of 10 takes up rounding between paper units.
  const QSizeF a5 = QPageSize(QPageSize::A5).size(QPageSize::Inch) * 1440;
  h.control->ShowPrinter();
  EXPECT_NEAR(h.printer->pageTwips().width(), a5.width(), 10);
  h.control->setShowPrinterAlways(true);
  h.control->LVPrint();
  EXPECT_EQ(shown, 2);
  EXPECT_NEAR(h.printer->pageTwips().height(), a5.height(), 10);
  EXPECT_TRUE(QFile::exists(h.pdfPath()));
}

TEST(PrintPreviewPrinter, APageDrawnInPrinterPixelsLandsOnThoseDots) {
  // A page of a 600-dot printer: a black box 600 dots in, 100 square.
  QPicture page;
  {
    QPainter painter(&page);
    painter.fillRect(QRect(600, 600, 100, 100), Qt::black);
  }
  QImage paper(1000, 1000, QImage::Format_RGB32);
  paper.fill(Qt::white);
  const int dotsPerMeter = static_cast<int>(std::lround(600 / 0.0254));
  paper.setDotsPerMeterX(dotsPerMeter);
  paper.setDotsPerMeterY(dotsPerMeter);
  QPainter painter(&paper);
  playPage(painter, page);
  painter.end();
  // The box covers pixels 600 to 699 both ways, so 650 is inside, while 590 and 710 are just
  // outside. Scaling the picture to another resolution would move the box off these points.
  EXPECT_EQ(paper.pixelColor(650, 650), QColor(Qt::black));
  EXPECT_EQ(paper.pixelColor(590, 590), QColor(Qt::white));
  EXPECT_EQ(paper.pixelColor(710, 710), QColor(Qt::white));
}
