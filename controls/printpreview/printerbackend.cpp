#include "controls/printpreview/printerbackend.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "controls/printpreview/printpreview.h"

namespace printpreview {

namespace {
std::unique_ptr<PrinterBackend>& installed() {
  static std::unique_ptr<PrinterBackend> backend;
  return backend;
}
}  // namespace

PrinterBackend::~PrinterBackend() = default;

QPrinterBackend::QPrinterBackend(std::optional<QString> pdfPath)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), pdf_(pdfPath.has_value()) {
  if (pdf_) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(*pdfPath);
  }
  printer_->setFullPage(true);
  if (!printer_->isValid() || printer_->pageLayout().fullRectPoints().isEmpty())
    printer_->setPageSize(QPageSize(QPageSize::A4));
}

QPrinterBackend::~QPrinterBackend() = default;

void QPrinterBackend::setOrientation(int orientation) {
  printer_->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QSizeF QPrinterBackend::pageTwips() const {
  const QRectF mm = printer_->pageLayout().fullRect(QPageLayout::Millimeter);
  return {std::round(mm.width() / 25.4 * 1440.0), std::round(mm.height() / 25.4 * 1440.0)};
}

QPointF QPrinterBackend::twipsPerPixel() const {
  return {1440.0 / printer_->logicalDpiX(), 1440.0 / printer_->logicalDpiY()};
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

void QPrinterBackend::print(const QList<QPicture>& pages, const QString& jobName) {
  printer_->setDocName(jobName);
  // The page range of the dialog chooses nothing here: the control's own range was laid out.
  printer_->setPrintRange(QPrinter::AllPages);
  QPainter painter;
  if (!painter.begin(printer_.get())) throw ControlError(482, QStringLiteral("Printer error"));
  pagesPrinted = 0;
  // A picture plays back scaled from its own resolution to the printer's; the pages are drawn
  // in printer pixels already.
  const QPicture probe;
  const double sx = static_cast<double>(probe.logicalDpiX()) / printer_->logicalDpiX();
  const double sy = static_cast<double>(probe.logicalDpiY()) / printer_->logicalDpiY();
  for (int i = 0; i < pages.size(); ++i) {
    if (i > 0 && !printer_->newPage()) {
      painter.end();
      throw ControlError(482, QStringLiteral("Printer error"));
    }
    QPicture page = pages[i];
    painter.save();
    painter.scale(sx, sy);
    page.play(&painter);
    painter.restore();
    ++pagesPrinted;
  }
  painter.end();
}

PrinterBackend& printerBackend() {
  if (!installed()) installed() = std::make_unique<QPrinterBackend>();
  return *installed();
}

void setPrinterBackend(std::unique_ptr<PrinterBackend> backend) {
  installed() = std::move(backend);
}

}  // namespace printpreview
