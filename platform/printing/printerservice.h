#pragma once
// The printer as a replaceable service: the page of the default printer, a target that prints
// on it, and the printer dialog. Tests install a service that records or writes a PDF file, so
// that no test reaches a real printer.
#include <QPageLayout>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

class QPrinter;
class QWidget;

namespace kv::print {

class PageTarget;

// Paper and printable sizes of a printer's page, in twips.
struct PageMetrics {
  double paperWidth = 0;
  double paperHeight = 0;
  double scaleWidth = 0;
  double scaleHeight = 0;
};

// The metrics of an A4 page without margins, the page of a program without a printer.
PageMetrics a4Metrics();
// The metrics of the page a printer is set up for.
PageMetrics metricsOf(const QPrinter& printer);
// The metrics of a page layout (paper, orientation, margins).
PageMetrics metricsOf(const QPageLayout& layout);

// A printer that cannot be reached, refuses the job or fails while printing.
class PrintError : public std::runtime_error {
 public:
  explicit PrintError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

class PrinterService {
 public:
  virtual ~PrinterService() = default;
  // The page of the default printer; nothing when no printer is installed.
  virtual std::optional<PageMetrics> defaultPage() = 0;
  // A target printing on the default printer under the job name; throws PrintError when
  // there is no printer.
  virtual std::unique_ptr<PageTarget> openPrinter(const QString& jobName) = 0;
  // Lets the user choose a printer and its settings for a document of pageCount pages; nullptr
  // when the user cancels. Throws PrintError when no printer can be offered.
  virtual std::unique_ptr<PageTarget> choosePrinter(QWidget* parent, const QString& jobName,
                                                    int pageCount) = 0;
  // The page set-up of the default printer (paper, orientation, margins), asked of the user
  // before a preview; false when cancelled. An accepted choice is kept as the page layout.
  // Without a printer there is nothing to set up.
  virtual bool pageSetup(QWidget* parent) {
    (void)parent;
    return false;
  }

  // The page layout chosen in the last accepted page set-up: the default page and every
  // printer opened from then on have it, so the preview shows the page the job prints. Nothing
  // before a set-up was accepted: the printer's own page.
  const std::optional<QPageLayout>& pageLayout() const { return pageLayout_; }
  void setPageLayout(std::optional<QPageLayout> layout) { pageLayout_ = std::move(layout); }

 private:
  std::optional<QPageLayout> pageLayout_;
};

// The service in use; by default the system's printers.
PrinterService& printerService();
// Installs another service (tests); nullptr restores the system's.
void setPrinterService(std::unique_ptr<PrinterService> service);

// Installs a service of type S for its lifetime (tests), then restores the system's.
template <class S>
class ScopedPrinterService {
 public:
  template <class... Args>
  explicit ScopedPrinterService(Args&&... args) {
    auto service = std::make_unique<S>(std::forward<Args>(args)...);
    service_ = service.get();
    setPrinterService(std::move(service));
  }
  ~ScopedPrinterService() { setPrinterService(nullptr); }
  ScopedPrinterService(const ScopedPrinterService&) = delete;
  ScopedPrinterService& operator=(const ScopedPrinterService&) = delete;

  S& get() { return *service_; }
  S* operator->() { return service_; }

 private:
  S* service_;
};

// Shows a printer error to the user: the document was not printed.
void reportPrintError(const PrintError& error);

}  // namespace kv::print
