/*
 * Checks that a document drawn on a PrnCls comes out alike in the preview window and on the
 * printer. Tests hand printDocument a drawing function, then read either the pages the preview
 * control holds or the journal of a recording printer service. The fixtures replace the printer
 * service for the length of a test, one with a recorder and the other with a fake print queue.
 * Failures show up as boxes collected by the prompter.
 */
#include "app/printing/printdocument.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include "app/printing/frmprn.h"
#include "app/printing/prncls.h"
#include "platform/forms/windowregistry.h"
#include "platform/printing/pagetarget.h"
#include "platform/printing/pdfprinterservice.h"
#include "platform/printing/previewcontrol.h"
#include "platform/printing/recordingprinterservice.h"
#include "platform/printing/systemprinterservice.h"
#include "tests/support/fakeprintsystem.h"
#include "tests/support/journal.h"
#include "tests/support/shelltest.h"

using namespace kv::print;

namespace {

class PrintingTest : public kv::test::ShellTest {
 protected:
  // A modeless preview outlives the test body, so it is closed here, before the base teardown,
  // while what the shell fixture set up still stands.
  void TearDown() override {
    kv::forms::closeAll();
    ShellTest::TearDown();
  }

  // A small document: the company centred, then a row of two cells.
  static std::function<void(PrnCls&)> document(const QString& company) {
    // Captured by value because the returned function runs after this call has ended; a reference
    // could dangle.
    return [company](PrnCls& prn) {
      prn.setFontName(QStringLiteral("宋体"));
      prn.setFontBold(true);
      prn.setFontSize(16);
      prn.setCurrentY(500);
      // In the recorder's metrics a Chinese character at 16 points is 320 wide, so three take 960
      // and the centred text starts at (9000 - 960) / 2 = 4020.
      prn.BoxOut(company, 9000, QStringLiteral("C"), 0, QStringLiteral("0000"));
      prn.setFontBold(false);
      prn.setFontSize(10);
      // The font is already back at 10 points, so the step is 200 plus 60 and y goes from 500 to
      // 760; setting the size later would move the row. x returns to the left margin, so it is set
      // again next.
      prn.NewLineBG(60);
      prn.setCurrentX(1000);
      prn.BoxOut(QStringLiteral("商品名称"), 3000, QString(), 60, QStringLiteral("1111"));
      // The first cell left x at 4000, so this one ends at 5500 and its text, 500 wide, starts at
      // 5000.
      prn.BoxOut(QStringLiteral("12.50"), 1500, QStringLiteral("R"), 60, QStringLiteral("1111"));
      prn.NewLine();
      prn.PrintPrint(QStringLiteral("[Tamsworth软件]"));
    };
  }

  // A table of rows that runs over pages: a row that would cross the foot of the printable
  // area goes on the next page, as the documents break their tables.
  static std::function<void(PrnCls&)> longDocument(int rows) {
    return [rows](PrnCls& prn) {
      prn.setFontName(QStringLiteral("宋体"));
      prn.setFontSize(14);
      prn.setCurrentY(288);
      prn.BoxOut(QStringLiteral("商品进货单"), 10800, QStringLiteral("C"), 30,
                 QStringLiteral("0000"));
      prn.NewLineBG(30);
      // The height BoxOut gives a bordered cell, text plus 5 plus the extra 30, with the line gap
      // added. It depends on the font, so it is measured after the font is set.
      const double rowHeight =
          prn.TextHeight(QStringLiteral("XX的")) + 5 + 30 + prn.fields().lineGap;
      for (int i = 1; i <= rows; ++i) {
        // Tests the row's lower edge, not its top. With a printable height of 16270 the limit is
        // 15982, and a row ending exactly there stays on the page.
        if (prn.CurrentY() + rowHeight > prn.PaperHeight() - 288) {
          prn.NewPage();
          prn.setCurrentY(288);
        }
        prn.setCurrentX(200);
        prn.BoxOut(QStringLiteral("C%1").arg(i), 1800, QStringLiteral("C"), 30,
                   QStringLiteral("1111"));
        prn.BoxOut(QStringLiteral("饼干"), 4800, QString(), 30, QStringLiteral("1111"));
        prn.BoxOut(QStringLiteral("12.30"), 1400, QStringLiteral("R"), 30, QStringLiteral("1111"));
        prn.NewLineBG(30);
      }
      prn.setCurrentX(100);
      prn.PrintPrint(QStringLiteral("[Tamsworth软件]"));
    };
  }

  static QStringList pageTexts(const PreviewControl& preview) {
    QStringList texts;
    for (const RecordedPage& page : preview.pages()) {
      for (const PageOp& op : page.ops) {
        if (op.kind == PageOp::Kind::Text) texts << op.text;
      }
    }
    return texts;
  }
};

class PrintDocumentTest : public PrintingTest {
 protected:
  ScopedPrinterService<RecordingPrinterService> printers;
};

// The print system's queue in place of the printer: a fake whose printers write PDF files.
class PrintQueueTest : public PrintingTest {
 protected:
  // Must stay declared before printers, which is built from it, as members are initialised in
  // order of declaration. Tests keep this pointer to change the paper or the refusals.
  std::shared_ptr<kv::test::FakePrintSystem> queue =
      std::make_shared<kv::test::FakePrintSystem>(dir.path());
  ScopedPrinterService<SystemPrinterService> printers{queue};
};

}  // namespace

// The second preview reuses the open window and replaces its page: same address, still one page,
// new company name. The empty journal shows that previewing draws nothing on the printer.
TEST_F(PrintDocumentTest, PreviewShowsTheWindowWithThePageAndASecondReplacesIt) {
  ASSERT_TRUE(printDocument(true, document(QStringLiteral("甲公司"))));
  ASSERT_TRUE(kv::forms::isLoaded<Frmprn>());
  Frmprn& frm = kv::forms::defaultInstance<Frmprn>();
  EXPECT_TRUE(frm.isVisible());
  EXPECT_EQ(frm.windowTitle(), QStringLiteral("预览"));
  EXPECT_EQ(frm.preview1()->pageCount(), 1);
  EXPECT_EQ(pageTexts(*frm.preview1()),
            QStringList({QStringLiteral("甲公司"), QStringLiteral("商品名称"),
                         QStringLiteral("12.50"), QStringLiteral("[Tamsworth软件]")}));

  ASSERT_TRUE(printDocument(true, document(QStringLiteral("乙公司"))));
  EXPECT_EQ(&kv::forms::defaultInstance<Frmprn>(), &frm);
  EXPECT_EQ(frm.preview1()->pageCount(), 1);
  EXPECT_EQ(pageTexts(*frm.preview1()).first(), QStringLiteral("乙公司"));
  EXPECT_TRUE(printers->journal.isEmpty());
}

TEST_F(PrintDocumentTest, PrintingGoesToThePrinterAndClosesAnOpenPreview) {
  ASSERT_TRUE(printDocument(true, document(QStringLiteral("甲公司"))));
  // The last argument names the job. In the journal below the border at x 4000 comes twice, as the
  // right side of one cell and the left side of the next.
  ASSERT_TRUE(printDocument(false, document(QStringLiteral("甲公司")), PreviewMode::Modeless,
                            QStringLiteral("进货单")));
  EXPECT_FALSE(kv::forms::isLoaded<Frmprn>());
  EXPECT_EQ(printers->jobNames, QStringList{QStringLiteral("进货单")});
  // The job opens with an empty line; the printer has no line gap and no margins.
  EXPECT_EQ(printers->journal, QStringList({
                                   QStringLiteral("text 0,0 宋体 9 \"\""),
                                   QStringLiteral("text 4020,500 宋体 16 bold \"甲公司\""),
                                   QStringLiteral("line 1000,760 1000,1025 w1"),
                                   QStringLiteral("line 1000,760 4000,760 w1"),
                                   QStringLiteral("line 4000,760 4000,1025 w1"),
                                   QStringLiteral("line 1000,1025 4000,1025 w1"),
                                   QStringLiteral("text 1000,790 宋体 10 \"商品名称\""),
                                   QStringLiteral("line 4000,760 4000,1025 w1"),
                                   QStringLiteral("line 4000,760 5500,760 w1"),
                                   QStringLiteral("line 5500,760 5500,1025 w1"),
                                   QStringLiteral("line 4000,1025 5500,1025 w1"),
                                   QStringLiteral("text 5000,790 宋体 10 \"12.50\""),
                                   QStringLiteral("text 0,960 宋体 10 \"[Tamsworth软件]\""),
                                   QStringLiteral("enddoc"),
                               }));
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(PrintDocumentTest, APrinterErrorIsReportedAndNotTakenForAPrint) {
  printers->page.reset();  // no printer installed
  EXPECT_FALSE(printDocument(false, document(QStringLiteral("甲公司"))));
  ASSERT_EQ(prompter->boxes.size(), 1U);
  EXPECT_EQ(prompter->boxes[0].title, QStringLiteral("错误信息"));
  EXPECT_TRUE(prompter->boxes[0].text.startsWith(QStringLiteral("打印出现错误")));
  EXPECT_FALSE(kv::forms::isLoaded<Frmprn>());

  // With a page again, the job now fails at its end instead. The boxes are not cleared in between,
  // so this failure is at index 1.
  printers->page = a4Metrics();
  printers->endError = QStringLiteral("打印机脱机");
  EXPECT_FALSE(printDocument(false, document(QStringLiteral("甲公司"))));
  ASSERT_EQ(prompter->boxes.size(), 2U);
  EXPECT_TRUE(prompter->boxes[1].text.contains(QStringLiteral("打印机脱机")));
  EXPECT_FALSE(printers->journal.contains(QStringLiteral("enddoc")));
}

TEST_F(PrintDocumentTest, AModalPreviewReturnsWhenClosed) {
  bool wasModal = false;
  // Queued beforehand because the modal call returns only once the window is closed; the timer
  // fires inside its event loop. It closes whichever modal window is active, so a wrong one fails
  // the check instead of blocking the test.
  QTimer::singleShot(0, [&wasModal] {
    QWidget* w = QApplication::activeModalWidget();
    wasModal = qobject_cast<Frmprn*>(w) != nullptr;
    if (w) w->close();
  });
  EXPECT_TRUE(printDocument(true, document(QStringLiteral("甲公司")), PreviewMode::Modal));
  EXPECT_TRUE(wasModal);
  EXPECT_FALSE(kv::forms::isLoaded<Frmprn>());
}

TEST_F(PrintDocumentTest, ThePreviewPrintsItsPageThroughThePrinterDialog) {
  ASSERT_TRUE(printDocument(true, document(QStringLiteral("甲公司"))));
  Frmprn& frm = kv::forms::defaultInstance<Frmprn>();
  // The window must survive its own print button, as its pages are read again after the job;
  // printing through printDocument closes it.
  frm.findChild<QToolButton*>(QStringLiteral("cmdPrint"))->click();
  EXPECT_EQ(printers->dialogs, 1);
  QStringList printed;
  for (const auto& t : kv::test::printedTexts(printers->journal)) printed << t.text;
  EXPECT_EQ(printed, pageTexts(*frm.preview1()));
  EXPECT_EQ(printers->journal.last(), QStringLiteral("enddoc"));
}

TEST_F(PrintDocumentTest, ThePreviewControlKeepsItsMarginsAndNeverGoesNegative) {
  Frmprn& frm = kv::forms::showDefault<Frmprn>();
  frm.resize(600, 500);
  QApplication::processEvents();
  // The margins are 21 at the sides and 31 above and below: 600 - 42 = 558 and 500 - 62 = 438. At
  // 30 by 50 both differences are -12, and the size stops at 0.
  EXPECT_EQ(frm.preview1()->geometry(), QRect(21, 31, 558, 438));
  frm.resize(30, 50);
  QApplication::processEvents();
  EXPECT_EQ(frm.preview1()->size(), QSize(0, 0));
}

TEST_F(PrintDocumentTest, PrintsOnePageIntoAPdfFile) {
  const QString path = dir.filePath(QStringLiteral("receipt.pdf"));
  ScopedPrinterService<PdfPrinterService> pdf(path);
  ASSERT_TRUE(printDocument(false, document(QStringLiteral("甲公司"))));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  // The [^s] keeps the page tree's /Type /Pages entry out of the count. Latin-1 turns each byte
  // into one character, so binary content can be searched.
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
  EXPECT_EQ(QString::fromLatin1(bytes).count(page), 1);
  EXPECT_TRUE(prompter->boxes.empty());
}

// What the preview shows is what the printer prints: every operation at the same place, and
// the table breaks to the next page after the same row.
TEST_F(PrintDocumentTest, ThePreviewShowsExactlyThePrintedPages) {
  // Paper size first, then the printable area. 80 rows of about 310 (280 for 14 points plus 30)
  // come to 24800, past the foot at 16270 - 288 = 15982, so the table has to break.
  printers->page = PageMetrics{11906, 16838, 11338, 16270};
  printers->metrics = RecordingTarget::Metrics::Font;  // measured as the preview measures
  ASSERT_TRUE(printDocument(true, longDocument(80)));
  std::vector<QStringList> shown;
  for (const RecordedPage& page : kv::forms::defaultInstance<Frmprn>().preview1()->pages()) {
    // Copied out as strings now, because the print that follows closes the preview.
    shown.emplace_back();
    for (const PageOp& op : page.ops) shown.back() << describeOp(op);
  }

  ASSERT_TRUE(printDocument(false, longDocument(80)));
  const std::vector<QStringList> printed = kv::test::journalPages(printers->journal);
  ASSERT_GE(printed.size(), 2U);
  EXPECT_EQ(shown, printed);
}

// Printed from the preview, the job carries the document's name, not the window's.
TEST_F(PrintDocumentTest, AJobPrintedFromThePreviewCarriesTheDocumentsName) {
  ASSERT_TRUE(printDocument(true, document(QStringLiteral("甲公司")), PreviewMode::Modeless,
                            QStringLiteral("商品进货单 JHD0000001")));
  Frmprn& frm = kv::forms::defaultInstance<Frmprn>();
  frm.findChild<QToolButton*>(QStringLiteral("cmdPrint"))->click();
  EXPECT_EQ(printers->jobNames, QStringList{QStringLiteral("商品进货单 JHD0000001")});
}

// The queue's paper is the page of the preview and of the printout.
TEST_F(PrintQueueTest, ThePagesAreThePaperOfTheQueue) {
  for (const auto id : {QPageSize::Letter, QPageSize::A5}) {
    SCOPED_TRACE(QPageSize::name(id).toStdString());
    queue->paper = QPageSize(id);
    const QSizeF paper = QPageSize(id).size(QPageSize::Inch) * 1440;
    // The printable size each target gives the document.
    const auto drawOn = [](QSizeF& printable) {
      // Writes into the caller's variable by reference, which works because printDocument runs the
      // function before it returns, for a modeless preview too.
      return [&printable](PrnCls& prn) {
        printable = QSizeF(prn.PaperWidth(), prn.PaperHeight());
        prn.PrintPrint(QStringLiteral("合计"));
      };
    };
    QSizeF printed;
    QSizeF previewed;
    ASSERT_TRUE(printDocument(false, drawOn(printed)));
    // Previewed last, since a print would close the window whose page is read below.
    ASSERT_TRUE(printDocument(true, drawOn(previewed)));
    // Allows margins of less than a tenth. Letter is 12240 by 15840 twips, so its width must lie
    // between 11016 and 12240, and a page turned sideways fails.
    EXPECT_GT(printed.width(), paper.width() * 0.9);
    EXPECT_LE(printed.width(), paper.width());
    EXPECT_GT(printed.height(), paper.height() * 0.9);
    EXPECT_LE(printed.height(), paper.height());
    EXPECT_EQ(previewed, printed);
    const RecordedPage& shown = kv::forms::defaultInstance<Frmprn>().preview1()->pages().at(0);
    EXPECT_NEAR(shown.paperWidth, paper.width(), 2);
    EXPECT_NEAR(shown.paperHeight, paper.height(), 2);
  }
}

// A queue that takes no jobs, or does not take the one sent, is reported: the document is not
// printed.
TEST_F(PrintQueueTest, AQueueThatTakesNoJobsOrRefusesTheJobIsReported) {
  const struct {
    const char* name;
    QString kv::test::FakePrintSystem::*refusal;
    const char* text;
  } cases[] = {
      {"refusing queue", &kv::test::FakePrintSystem::refuses, "打印机“office”不接受打印作业。"},
      {"refused job", &kv::test::FakePrintSystem::refusesJob, "server-error-not-accepting-jobs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share the queue and the prompter. Without this clearing the first refusal would
    // still hold in the second case and its box would be counted again.
    prompter->boxes.clear();
    queue->refuses.clear();
    queue->refusesJob.clear();
    (*queue).*c.refusal = QString::fromUtf8(c.text);
    EXPECT_FALSE(printDocument(false, document(QStringLiteral("甲公司"))));
    ASSERT_EQ(prompter->boxes.size(), 1U);
    EXPECT_EQ(prompter->boxes[0].title, QStringLiteral("错误信息"));
    EXPECT_TRUE(
        prompter->boxes[0].text.startsWith(QStringLiteral("打印出现错误，文档没有打印完成！")));
    EXPECT_TRUE(prompter->boxes[0].text.contains(QString::fromUtf8(c.text)));
  }
}
