/*
 * Holds the printer service in use, converts Qt page layouts to twips and reports print failures.
 * An installed service takes precedence over the system one, which serves as the fallback.
 */
#include "platform/printing/printerservice.h"

#include <QPageLayout>
#include <QPrinter>

#include "platform/forms/prompter.h"
#include "platform/printing/pagetarget.h"
#include "platform/printing/printsystem.h"
#include "platform/printing/systemprinterservice.h"

namespace kv::print {

namespace {

constexpr double kTwipsPerInch = 1440;

std::unique_ptr<PrinterService>& installed() {
  static std::unique_ptr<PrinterService> service;
  return service;
}

}  // namespace

PageMetrics a4Metrics() { return PageMetrics{kA4Width, kA4Height, kA4Width, kA4Height}; }

PageMetrics metricsOf(const QPrinter& printer) { return metricsOf(printer.pageLayout()); }

PageMetrics metricsOf(const QPageLayout& layout) {
  // Qt gives the sizes in inches, so a width of 8 becomes 11520 twips.
  const QRectF paper = layout.fullRect(QPageLayout::Inch);
  const QRectF printable = layout.paintRect(QPageLayout::Inch);
  return PageMetrics{paper.width() * kTwipsPerInch, paper.height() * kTwipsPerInch,
                     printable.width() * kTwipsPerInch, printable.height() * kTwipsPerInch};
}

PrinterService& printerService() {
  // Created on the first call, even if another service is installed, and kept until the program
  // ends.
  static SystemPrinterService system(makeCupsPrintSystem());
  if (auto& s = installed()) return *s;
  return system;
}

void setPrinterService(std::unique_ptr<PrinterService> service) {
  // Destroys the service installed before, so references obtained from printerService() must not
  // be kept across this call.
  installed() = std::move(service);
}

void reportPrintError(const PrintError& error) {
  QString text = QStringLiteral("打印出现错误，文档没有打印完成！");
  if (!error.message().isEmpty()) text += u'\n' + error.message();
  kv::forms::ShowMsg(text, QStringLiteral("错误信息"));
}

}  // namespace kv::print
