// The CUPS queues of this machine. Qt's printer support finds the queues and their paper and
// hands each job to CUPS; whether a queue takes jobs, and whether it took the last one, is
// asked of libcups itself, since Qt does not report either.
#include <cups/cups.h>

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/printing/printsystem.h"

namespace kv::print {

namespace {

class CupsPrintSystem final : public PrintSystem {
 public:
  QString defaultQueue() override {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? QString() : info.printerName();
  }

  QPageSize defaultPageSize(const QString& queue) override {
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    return info.isNull() ? QPageSize() : info.defaultPageSize();
  }

  QString refusal(const QString& queue) override {
    // A queue's name may carry an instance after a slash ("office/draft").
    const QByteArray name = queue.section(u'/', 0, 0).toLocal8Bit();
    const QByteArray instance = queue.section(u'/', 1).toLocal8Bit();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (dest == nullptr) {
      return QStringLiteral("找不到打印机“%1”：%2")
          .arg(queue, QString::fromUtf8(cupsLastErrorString()));
    }
    const auto option = [dest](const char* key) {
      return QString::fromUtf8(cupsGetOption(key, dest->num_options, dest->options));
    };
    QString why;
    if (option("printer-is-accepting-jobs") == QStringLiteral("false")) {
      why = QStringLiteral("打印机“%1”不接受打印作业。").arg(queue);
    } else if (option("printer-state").toInt() == IPP_PSTATE_STOPPED) {
      why = QStringLiteral("打印机“%1”已停止。").arg(queue);
    }
    cupsFreeDests(1, dest);
    return why;
  }

  std::unique_ptr<QPrinter> printer(const QString& queue) override {
    return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(queue), QPrinter::HighResolution);
  }

  QString jobRefusal() override {
    // The printer library submits the job through libcups on this thread and keeps no
    // result; libcups keeps the status of that last request.
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return QString();
    return QString::fromUtf8(cupsLastErrorString());
  }
};

}  // namespace

std::unique_ptr<PrintSystem> makeCupsPrintSystem() { return std::make_unique<CupsPrintSystem>(); }

}  // namespace kv::print
