/*
 * Hands out recording targets in the place of printers. Opening a job first checks that there is a
 * page and no failure was asked for, then notes the job's name and page and joins the target's
 * lines to the service's journal. Choosing a printer takes the same path once the dialog's preset
 * answer is yes.
 */
#include "platform/printing/recordingprinterservice.h"

#include "platform/printing/recordingtarget.h"

namespace kv::print {

namespace {

// A recording target standing for a printer of the service.
class RecordingPrinter final : public RecordingTarget {
 public:
  RecordingPrinter(const PageMetrics& m, Metrics metrics, QString endError)
      : RecordingTarget(true, metrics), endError_(std::move(endError)) {
    // Called on the base by name, because the overrides below ignore a new size; a startDoc with
    // its own page size therefore leaves this page as it is.
    PageTarget::setPaperWidth(m.paperWidth);
    PageTarget::setPaperHeight(m.paperHeight);
    PageTarget::setScaleWidth(m.scaleWidth);
    PageTarget::setScaleHeight(m.scaleHeight);
  }

  void endDoc() override {
    // Thrown before the base runs, so a failed job has no "enddoc" line.
    if (!endError_.isEmpty()) throw PrintError(endError_);
    RecordingTarget::endDoc();
  }

  // A printer's page is its own.
  void setPaperWidth(double) override {}
  void setPaperHeight(double) override {}
  void setScaleWidth(double) override {}
  void setScaleHeight(double) override {}

 private:
  QString endError_;
};

}  // namespace

std::optional<PageMetrics> RecordingPrinterService::defaultPage() {
  // A chosen layout does not bring back an absent printer: without a page the answer stays empty.
  if (page && pageLayout()) return metricsOf(*pageLayout());
  return page;
}

std::unique_ptr<PageTarget> RecordingPrinterService::openPrinter(const QString& jobName) {
  const std::optional<PageMetrics> printerPage = defaultPage();
  if (!printerPage) throw PrintError(QStringLiteral("没有安装打印机。"));
  if (!openError.isEmpty()) throw PrintError(openError);
  jobNames << jobName;
  jobPages.push_back(*printerPage);
  auto target = std::make_unique<RecordingPrinter>(*printerPage, metrics, endError);
  // The sink holds a plain pointer to the service, which must outlive the targets it hands out.
  target->setJournalSink([this](const QString& line) { journal << line; });
  return target;
}

std::unique_ptr<PageTarget> RecordingPrinterService::choosePrinter(QWidget*, const QString& jobName,
                                                                   int) {
  ++dialogs;
  if (!dialogAccepts) return nullptr;
  return openPrinter(jobName);
}

bool RecordingPrinterService::pageSetup(QWidget*) {
  ++pageSetups;
  if (!dialogAccepts) return false;
  if (setupChoice) setPageLayout(*setupChoice);
  return true;
}

}  // namespace kv::print
