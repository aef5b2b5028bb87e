/*
 * Turns queues of the print system into targets to draw on. Measuring the page, opening a job and
 * both dialogs set their printer up through printerOn, so they agree on paper and layout. A queue
 * is asked twice about a job: before a target exists, and through the target's callback once the
 * job is handed over.
 */
#include "platform/printing/systemprinterservice.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/printing/printertarget.h"
#include "platform/printing/printsystem.h"

namespace kv::print {

SystemPrinterService::SystemPrinterService(std::shared_ptr<PrintSystem> system)
    : system_(std::move(system)) {}

std::unique_ptr<QPrinter> SystemPrinterService::printerOn(const QString& queue) {
  std::unique_ptr<QPrinter> printer = system_->printer(queue);
  // The printer library starts a printer on A4, whatever paper its queue is set up for.
  const QPageSize paper = system_->defaultPageSize(queue);
  if (paper.isValid()) printer->setPageSize(paper);
  // Set after the paper, because a page layout carries a page size of its own and must win over
  // the queue's.
  if (pageLayout()) printer->setPageLayout(*pageLayout());
  return printer;
}

void SystemPrinterService::checkTakesJobs(const QString& queue) {
  const QString refusal = system_->refusal(queue);
  if (!refusal.isEmpty()) throw PrintError(refusal);
}

std::unique_ptr<PageTarget> SystemPrinterService::targetOnQueue(std::unique_ptr<QPrinter> printer) {
  // The callback shares ownership of the print system, which thus lives as long as the target even
  // when the service is gone.
  return std::make_unique<PrinterTarget>(std::move(printer),
                                         [system = system_] { return system->jobRefusal(); });
}

std::optional<PageMetrics> SystemPrinterService::defaultPage() {
  const QString queue = system_->defaultQueue();
  if (queue.isEmpty()) return std::nullopt;
  const std::unique_ptr<QPrinter> printer = printerOn(queue);
  if (!printer->isValid()) return std::nullopt;
  return metricsOf(*printer);
}

std::unique_ptr<PageTarget> SystemPrinterService::openPrinter(const QString& jobName) {
  const QString queue = system_->defaultQueue();
  if (queue.isEmpty()) throw PrintError(QStringLiteral("没有安装打印机。"));
  checkTakesJobs(queue);
  std::unique_ptr<QPrinter> printer = printerOn(queue);
  printer->setDocName(jobName);
  return targetOnQueue(std::move(printer));
}

std::unique_ptr<PageTarget> SystemPrinterService::choosePrinter(QWidget* parent,
                                                                const QString& jobName,
                                                                int pageCount) {
  // The dialog opens on the default queue and its paper.
  const QString queue = system_->defaultQueue();
  // Without a default queue the dialog still opens, on a plain printer, where openPrinter would
  // throw.
  std::unique_ptr<QPrinter> printer =
      queue.isEmpty() ? std::make_unique<QPrinter>(QPrinter::HighResolution) : printerOn(queue);
  printer->setDocName(jobName);
  QPrintDialog dialog(printer.get(), parent);
  // A page count of 0 or less becomes the range 1 to 1.
  dialog.setMinMax(1, pageCount > 0 ? pageCount : 1);
  // Null means the user cancelled; errors are thrown.
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  // The dialog may have turned the job into a file.
  if (printer->outputFormat() != QPrinter::NativeFormat) {
    // No queue takes part in a job written to a file, so there is neither a check before nor a
    // refusal to ask for after.
    return std::make_unique<PrinterTarget>(std::move(printer));
  }
  // Asks the queue picked in the dialog, which need not be the default one.
  checkTakesJobs(printer->printerName());
  return targetOnQueue(std::move(printer));
}

bool SystemPrinterService::pageSetup(QWidget* parent) {
  const QString queue = system_->defaultQueue();
  if (queue.isEmpty()) return false;
  // The dialog opens on the layout chosen before.
  std::unique_ptr<QPrinter> printer = printerOn(queue);
  QPageSetupDialog dialog(printer.get(), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Kept in the service, so printerOn applies it to later printers, whatever their queue.
  setPageLayout(printer->pageLayout());
  return true;
}

}  // namespace kv::print
