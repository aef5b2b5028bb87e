// The printers of the print system: the page is the paper the queue is set up for, a queue that
// takes no jobs is refused before anything is drawn, and a job the queue does not take is an
// error, never a silent loss. The queue is a fake whose printers write PDF files.
#include "platform/printing/systemprinterservice.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

#include "platform/printing/pagetarget.h"
#include "platform/printing/printertarget.h"
#include "tests/support/fakeprintsystem.h"
#include "tests/support/modal.h"

using namespace kv::print;
using kv::test::FakePrintSystem;

namespace {

// The tests and the service hold the same fake queue, so a field a test sets after the service is
// built counts from the service's next call on it.
class SystemPrinterServiceTest : public ::testing::Test {
 protected:
  // Declared first because the queue takes its path and the service takes the queue. Members go in
  // reverse order, so the folder and the PDF files in it are removed last.
  QTemporaryDir dir;
  std::shared_ptr<FakePrintSystem> queue = std::make_shared<FakePrintSystem>(dir.path());
  SystemPrinterService service{queue};
};

}  // namespace

TEST_F(SystemPrinterServiceTest, ThePageIsThePaperTheQueueIsSetUpFor) {
  const struct {
    const char* name;
    // An invalid size stands for a queue that names no paper. The printer then keeps its own
    // starting size, which the third case expects to be A4.
    QPageSize paper;
    QPageSize::PageSizeId printed;
  } cases[] = {
      {"Letter", QPageSize(QPageSize::Letter), QPageSize::Letter},
      {"A5", QPageSize(QPageSize::A5), QPageSize::A5},
      {"none named", QPageSize(), QPageSize::A4},  // what the printer starts with
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    queue->paper = c.paper;
    // The page counts 1440 units to the inch, so Letter, 8.5 by 11 inches, must come out as 12240
    // by 15840. The tolerance of 2 leaves room for rounding between units.
    const QSizeF paper = QPageSize(c.printed).size(QPageSize::Inch) * 1440;
    const std::optional<PageMetrics> page = service.defaultPage();
    ASSERT_TRUE(page);
    EXPECT_NEAR(page->paperWidth, paper.width(), 2);
    EXPECT_NEAR(page->paperHeight, paper.height(), 2);

    std::unique_ptr<PageTarget> printer = service.openPrinter(QStringLiteral("job"));
    EXPECT_NEAR(printer->paperWidth(), paper.width(), 2);
    EXPECT_NEAR(printer->paperHeight(), paper.height(), 2);
    // The page is first asked for without a job and then read from an opened one. Both must agree,
    // or text laid out for the default page would break differently on the printer.
    EXPECT_NEAR(printer->scaleHeight(), page->scaleHeight, 1);
  }
}

TEST_F(SystemPrinterServiceTest, WithoutAQueueThereIsNoPrinter) {
  // An empty name is how the fake says that no printer is installed.
  queue->queue.clear();
  EXPECT_FALSE(service.defaultPage());
  EXPECT_THROW(service.openPrinter(QStringLiteral("job")), PrintError);
  // The fake adds a file name for each QPrinter it makes, so an empty list shows that none was
  // asked for.
  EXPECT_TRUE(queue->files.isEmpty());
}

TEST_F(SystemPrinterServiceTest, AQueueThatTakesNoJobsIsRefusedBeforeAnythingIsDrawn) {
  queue->refuses = QStringLiteral("打印机“office”不接受打印作业。");
  try {
    service.openPrinter(QStringLiteral("job"));
    FAIL() << "a refusing queue was given a job";
  } catch (const PrintError& e) {
    EXPECT_EQ(e.message(), queue->refuses);
  }
  // Neither the making of a printer nor the handing over of a job was reached: the first would
  // have added a file, the second raised the count.
  EXPECT_TRUE(queue->files.isEmpty());
  EXPECT_EQ(queue->jobsSent, 0);
}

TEST_F(SystemPrinterServiceTest, AJobTheQueueDoesNotTakeIsAnError) {
  std::unique_ptr<PageTarget> printer = service.openPrinter(QStringLiteral("job"));
  printer->printLine(QStringLiteral("合计 12.30"));
  printer->endDoc();
  // The fake counts a job when it is asked for its refusal, so one finished document must ask
  // exactly once.
  EXPECT_EQ(queue->jobsSent, 1);

  queue->refusesJob = QStringLiteral("server-error-not-accepting-jobs");
  printer = service.openPrinter(QStringLiteral("job"));
  printer->printLine(QStringLiteral("合计 12.30"));
  try {
    printer->endDoc();
    FAIL() << "a refused job was taken for printed";
  } catch (const PrintError& e) {
    // Only the queue's reason has to be found in the message, which may have other words around
    // it.
    EXPECT_TRUE(e.message().contains(queue->refusesJob)) << e.message().toStdString();
  }
  // The refused job counts too, because the fake raises the count before it gives its answer.
  EXPECT_EQ(queue->jobsSent, 2);
}

TEST_F(SystemPrinterServiceTest, ThePageSetUpChoiceIsKeptForThePageAndEveryJob) {
  queue->paper = QPageSize(QPageSize::A5);
  const QSizeF a5 = QPageSize(QPageSize::A5).size(QPageSize::Inch) * 1440;
  // The dialog opens on the queue's paper; the user turns it to landscape.
  kv::test::whileModal([&] { EXPECT_TRUE(service.pageSetup(nullptr)); },
                       [](QDialog& dialog) {
                         // The button is found by its object name inside the dialog, so the test
                         // does not depend on the language of its label.
                         auto* landscape = dialog.findChild<QRadioButton*>("landscape");
                         ASSERT_NE(landscape, nullptr);
                         landscape->click();
                         dialog.accept();
                       });
  ASSERT_TRUE(service.pageLayout());
  EXPECT_EQ(service.pageLayout()->orientation(), QPageLayout::Landscape);

  const std::optional<PageMetrics> page = service.defaultPage();
  ASSERT_TRUE(page);
  // Turned to landscape, the sheet swaps its sides: the page is as wide as A5 is high.
  EXPECT_NEAR(page->paperWidth, a5.height(), 2);
  EXPECT_NEAR(page->paperHeight, a5.width(), 2);
  std::unique_ptr<PageTarget> job = service.openPrinter(QStringLiteral("job"));
  // The page target interface is cast back to the printer target to reach the QPrinter, whose
  // layout is what the job is really printed with.
  auto* printer = dynamic_cast<PrinterTarget*>(job.get());
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(printer->printer().pageLayout().orientation(), QPageLayout::Landscape);
  // The layout keeps orientation apart from size, so the size is still A5 and not a custom size
  // with swapped sides.
  EXPECT_EQ(printer->printer().pageLayout().pageSize().id(), QPageSize::A5);
  EXPECT_NEAR(job->paperWidth(), a5.height(), 2);

  // A cancelled set-up keeps the choice.
  kv::test::whileModal([&] { EXPECT_FALSE(service.pageSetup(nullptr)); },
                       [](QDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(service.pageLayout()->orientation(), QPageLayout::Landscape);
}
