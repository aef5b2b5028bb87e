/*
 * Prints through a QPrinter and decides which back end the runs use. Two slots hold the back ends:
 * the host's wins, and the system's is created on first use and then keeps its settings between
 * runs. A run sets the orientation before it reads the paper size, because both come from the same
 * page layout, and hands over its recorded pages last.
 */
#include "controls/printpreview/printerbackend.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "controls/printpreview/printpreview.h"
#include "controls/printpreview/systemprinter.h"

namespace printpreview {

namespace {
std::unique_ptr<PrinterBackend>& hosts() {
  static std::unique_ptr<PrinterBackend> backend;
  return backend;
}
std::unique_ptr<PrinterBackend>& systems() {
  static std::unique_ptr<PrinterBackend> backend;
  return backend;
}
}  // namespace

PrinterBackend::~PrinterBackend() = default;

QMarginsF PrinterBackend::unprintableTwips() const { return {}; }

QPrinterBackend::QPrinterBackend(std::optional<QString> pdfPath)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), pdf_(pdfPath.has_value()) {
  if (pdf_) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(*pdfPath);
  }
  // Puts the painter's origin at the paper's corner, where the recorded pages start; otherwise
  // every page would shift by the margins.
  printer_->setFullPage(true);
  // Without a usable page size pageTwips() could give an empty sheet, so layout falls back to A4.
  if (!printer_->isValid() || printer_->pageLayout().fullRectPoints().isEmpty())
    printer_->setPageSize(QPageSize(QPageSize::A4));
}

QPrinterBackend::~QPrinterBackend() = default;

void QPrinterBackend::setOrientation(int orientation) {
  printer_->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QSizeF QPrinterBackend::pageTwips() const {
  const QRectF mm = printer_->pageLayout().fullRect(QPageLayout::Millimeter);
  // Millimetres to inches to whole twips: A4's 210 mm gives 11905.5, rounded to 11906.
  return {std::round(mm.width() / 25.4 * 1440.0), std::round(mm.height() / 25.4 * 1440.0)};
}

QPointF QPrinterBackend::twipsPerPixel() const {
  // 1440 twips to the inch: a 600 dpi printer gives 2.4 twips per pixel.
  return {1440.0 / printer_->logicalDpiX(), 1440.0 / printer_->logicalDpiY()};
}

QMarginsF QPrinterBackend::unprintableTwips() const {
  // A copy, so changing its units leaves the printer's own layout alone.
  QPageLayout layout = printer_->pageLayout();
  layout.setUnits(QPageLayout::Point);
  // A point is 20 twips: an 18 point edge gives 360.
  return layout.minimumMargins() * 20.0;
}

bool QPrinterBackend::ready() const {
  return pdf_ || (printer_->isValid() && !QPrinterInfo::availablePrinterNames().isEmpty());
}

bool QPrinterBackend::dialog(QWidget* owner) {
  ++dialogsShown;
  // What is chosen goes onto the printer kept for every run, also when the same printer is
  // chosen again.
  if (chooser) return chooser(*printer_);
  if (pdf_) return dialogAnswer;
  QPrintDialog dlg(printer_.get(), owner);
  dlg.setOption(QAbstractPrintDialog::PrintToFile, false);
  dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dlg.setMinMax(1, 100);
  dlg.setFromTo(1, 100);
  dlg.setPrintRange(QAbstractPrintDialog::PageRange);
  return dlg.exec() == QDialog::Accepted;
}

QString QPrinterBackend::deviceName() const {
  return pdf_ ? printer_->outputFileName() : printer_->printerName();
}

bool QPrinterBackend::properties(QWidget* owner) {
  ++dialogsShown;
  if (chooser) {
    chooser(*printer_);
    return true;
  }
  if (pdf_) return true;
  QPageSetupDialog dlg(printer_.get(), owner);
  dlg.exec();
  return true;
}

void QPrinterBackend::print(const QList<QPicture>& pages, const QString& jobName) {
  printer_->setDocName(jobName);
  // The page range of the dialog chooses nothing here: the control's own range was laid out.
  printer_->setPrintRange(QPrinter::AllPages);
  QPainter painter;
  if (!painter.begin(printer_.get())) throw ControlError(482, QStringLiteral("Printer error"));
  pagesPrinted = 0;
  for (int i = 0; i < pages.size(); ++i) {
    // begin() has already opened the first page, so only later ones need newPage().
    if (i > 0 && !printer_->newPage()) {
      painter.end();
      throw ControlError(482, QStringLiteral("Printer error"));
    }
    playPage(painter, pages[i]);
    ++pagesPrinted;
  }
  painter.end();
}

void playPage(QPainter& painter, const QPicture& page) {
  const QPaintDevice* device = painter.device();
  painter.save();
  // play() enlarges by device over picture resolution; this scale cancels it. From 96 to 600 dpi,
  // 0.16 times 6.25 is 1, so recorded pixels stay printer pixels.
  painter.scale(static_cast<double>(page.logicalDpiX()) / device->logicalDpiX(),
                static_cast<double>(page.logicalDpiY()) / device->logicalDpiY());
  QPicture copy = page;
  copy.play(&painter);
  painter.restore();
}

PrinterBackend& printerBackend() {
  if (hosts()) return *hosts();
  if (!systems()) systems() = std::make_unique<QPrinterBackend>();
  return *systems();
}

// Destroys the back end installed before, so references from printerBackend() must not be kept
// across this call.
void setPrinterBackend(std::unique_ptr<PrinterBackend> backend) { hosts() = std::move(backend); }

bool hostPrinterBackend() { return hosts() != nullptr; }

void setSystemPrinterBackend(std::unique_ptr<PrinterBackend> backend) {
  systems() = std::move(backend);
}

}  // namespace printpreview
