#include "platform/printing/printerservice.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/forms/prompter.h"
#include "platform/printing/pagetarget.h"
#include "platform/printing/printertarget.h"

namespace kv::print {

namespace {

constexpr double kTwipsPerInch = 1440;

class SystemPrinterService final : public PrinterService {
 public:
  std::optional<PageMetrics> defaultPage() override {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return std::nullopt;
    const QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid()) return std::nullopt;
    return metricsOf(printer);
  }

  std::unique_ptr<PageTarget> openPrinter(const QString& jobName) override {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) throw PrintError(QStringLiteral("没有安装打印机。"));
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(jobName);
    return std::make_unique<PrinterTarget>(std::move(printer));
  }

  std::unique_ptr<PageTarget> choosePrinter(QWidget* parent, const QString& jobName,
                                            int pageCount) override {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(jobName);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setMinMax(1, pageCount > 0 ? pageCount : 1);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return std::make_unique<PrinterTarget>(std::move(printer));
  }
};

std::unique_ptr<PrinterService>& installed() {
  static std::unique_ptr<PrinterService> service;
  return service;
}

}  // namespace

PageMetrics a4Metrics() { return PageMetrics{kA4Width, kA4Height, kA4Width, kA4Height}; }

PageMetrics metricsOf(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const QRectF paper = layout.fullRect(QPageLayout::Inch);
  const QRectF printable = layout.paintRect(QPageLayout::Inch);
  return PageMetrics{paper.width() * kTwipsPerInch, paper.height() * kTwipsPerInch,
                     printable.width() * kTwipsPerInch, printable.height() * kTwipsPerInch};
}

PrinterService& printerService() {
  static SystemPrinterService system;
  if (auto& s = installed()) return *s;
  return system;
}

void setPrinterService(std::unique_ptr<PrinterService> service) {
  installed() = std::move(service);
}

void reportPrintError(const PrintError& error) {
  QString text = QStringLiteral("打印出现错误，文档没有打印完成！");
  if (!error.message().isEmpty()) text += u'\n' + error.message();
  kv::forms::ShowMsg(text, QStringLiteral("错误信息"));
}

}  // namespace kv::print
