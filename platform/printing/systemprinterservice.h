#pragma once
// The printers of the print system: the default queue with the paper it is set up for, and
// the printer dialog. A queue that refuses jobs or is stopped is an error before anything is
// drawn, and a job the queue does not take is an error when it is sent.
#include <memory>

#include "platform/printing/printerservice.h"

namespace kv::print {

class PrintSystem;

class SystemPrinterService final : public PrinterService {
 public:
  explicit SystemPrinterService(std::shared_ptr<PrintSystem> system);

  std::optional<PageMetrics> defaultPage() override;
  std::unique_ptr<PageTarget> openPrinter(const QString& jobName) override;
  std::unique_ptr<PageTarget> choosePrinter(QWidget* parent, const QString& jobName,
                                            int pageCount) override;
  bool pageSetup(QWidget* parent) override;

 private:
  // A printer on the queue with the queue's own paper, or the page layout chosen.
  std::unique_ptr<QPrinter> printerOn(const QString& queue);
  // Throws PrintError when the queue takes no jobs now.
  void checkTakesJobs(const QString& queue);
  // A target on a printer of a queue: a job the queue does not take is an error.
  std::unique_ptr<PageTarget> targetOnQueue(std::unique_ptr<QPrinter> printer);

  std::shared_ptr<PrintSystem> system_;
};

}  // namespace kv::print
