/*
 * Paints page operations on a QPrinter through one QPainter, whose active state also tells whether
 * a job is open. begin() opens the job on demand, endDoc() finishes it and abort() discards it.
 */
#include "platform/printing/printertarget.h"

#include <QPrinter>

#include "platform/printing/printerservice.h"

namespace kv::print {

namespace {

constexpr double kTwipsPerInch = 1440;

QString printerName(const QPrinter& p) {
  if (p.outputFormat() == QPrinter::PdfFormat) return p.outputFileName();
  return p.printerName();
}

}  // namespace

PrinterTarget::PrinterTarget(std::unique_ptr<QPrinter> printer, std::function<QString()> jobRefusal)
    : printer_(std::move(printer)), jobRefusal_(std::move(jobRefusal)) {
  // Must precede the measuring: in full-page mode the printable area would equal the paper.
  printer_->setFullPage(false);
  const PageMetrics m = metricsOf(*printer_);
  // Qualified calls, because this class's own setters do nothing.
  PageTarget::setPaperWidth(m.paperWidth);
  PageTarget::setPaperHeight(m.paperHeight);
  PageTarget::setScaleWidth(m.scaleWidth);
  PageTarget::setScaleHeight(m.scaleHeight);
}

PrinterTarget::~PrinterTarget() { abort(); }

void PrinterTarget::abort() {
  if (!painter_.isActive()) return;
  // Comes before end(), which would otherwise complete the job.
  printer_->abort();
  painter_.end();
}

void PrinterTarget::begin() {
  if (painter_.isActive()) return;
  if (!painter_.begin(printer_.get())) {
    throw PrintError(QStringLiteral("打印机不能开始打印：") + printerName(*printer_));
  }
  toTwips();
}

void PrinterTarget::toTwips() {
  // At 600 dots per inch a twip is 600 / 1440, about 0.417 dots.
  const double scale = printer_->resolution() / kTwipsPerInch;
  painter_.resetTransform();
  painter_.scale(scale, scale);
}

void PrinterTarget::draw(const PageOp& op) {
  begin();
  paintOp(painter_, op);
}

void PrinterTarget::newPage() {
  // Without earlier drawing this opens the job, leaving its first page empty.
  begin();
  if (!printer_->newPage()) {
    throw PrintError(QStringLiteral("打印机不能换页：") + printerName(*printer_));
  }
  toTwips();
  PageTarget::newPage();
}

void PrinterTarget::endDoc() {
  // If nothing was drawn there is no job to send or ask about.
  if (!painter_.isActive()) return;
  // The painter must end first; only then are the printer's state and the queue's answer
  // meaningful.
  const bool ended = painter_.end();
  if (!ended || printer_->printerState() == QPrinter::Error) {
    throw PrintError(QStringLiteral("打印作业没有完成：") + printerName(*printer_));
  }
  const QString refusal = jobRefusal_ ? jobRefusal_() : QString();
  if (!refusal.isEmpty()) {
    throw PrintError(
        QStringLiteral("打印机没有接受打印作业：%1\n%2").arg(printerName(*printer_), refusal));
  }
  PageTarget::endDoc();
}

}  // namespace kv::print
