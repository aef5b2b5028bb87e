#pragma once
// A printer service that prints into a PDF file through the same QPrinter path as a printer:
// for users who want a file and for tests. The printer dialog is not shown; every job writes
// the file again.
#include <QPageSize>

#include "platform/printing/printerservice.h"

namespace kv::print {

class PdfPrinterService : public PrinterService {
 public:
  explicit PdfPrinterService(QString path, QPageSize::PageSizeId page = QPageSize::A4);

  std::optional<PageMetrics> defaultPage() override;
  std::unique_ptr<PageTarget> openPrinter(const QString& jobName) override;
  std::unique_ptr<PageTarget> choosePrinter(QWidget* parent, const QString& jobName,
                                            int pageCount) override;

  const QString& path() const { return path_; }

 private:
  std::unique_ptr<QPrinter> makePrinter(const QString& jobName) const;

  QString path_;
  QPageSize::PageSizeId page_;
};

}  // namespace kv::print
