/*
 * Builds a QPrinter set to PDF output for each request and wraps it in a PrinterTarget, so jobs
 * take the same drawing path as on paper.
 */
#include "platform/printing/pdfprinterservice.h"

#include <QPrinter>

#include "platform/printing/printertarget.h"

namespace kv::print {

PdfPrinterService::PdfPrinterService(QString path, QPageSize::PageSizeId page)
    : path_(std::move(path)), page_(page) {}

std::unique_ptr<QPrinter> PdfPrinterService::makePrinter(const QString& jobName) const {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path_);
  printer->setPageSize(QPageSize(page_));
  printer->setDocName(jobName);
  return printer;
}

std::optional<PageMetrics> PdfPrinterService::defaultPage() {
  // Measured on a temporary printer set up like the one a job gets, so both report the same page.
  return metricsOf(*makePrinter(QString()));
}

std::unique_ptr<PageTarget> PdfPrinterService::openPrinter(const QString& jobName) {
  return std::make_unique<PrinterTarget>(makePrinter(jobName));
}

std::unique_ptr<PageTarget> PdfPrinterService::choosePrinter(QWidget*, const QString& jobName,
                                                             int) {
  // Parent and page count are ignored; with no dialog to cancel, the result is never nullptr.
  return openPrinter(jobName);
}

}  // namespace kv::print
