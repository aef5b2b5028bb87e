/*
 * Answers for one named queue from fields the test sets, and makes printers that write to PDF
 * files.
 */
#include "tests/support/fakeprintsystem.h"

#include <QDir>
#include <QPrinter>

namespace kv::test {

QPageSize FakePrintSystem::defaultPageSize(const QString& q) {
  return q == queue ? paper : QPageSize();
}

QString FakePrintSystem::refusal(const QString& q) {
  // Any other name is refused as not found, so asking about the wrong queue shows up.
  return q == queue ? refuses : QStringLiteral("找不到打印机“%1”").arg(q);
}

std::unique_ptr<QPrinter> FakePrintSystem::printer(const QString&) {
  auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
  p->setOutputFormat(QPrinter::PdfFormat);
  // Numbered from the files so far, job1.pdf first, so no job overwrites another.
  files << QDir(folder_).filePath(QStringLiteral("job%1.pdf").arg(files.size() + 1));
  p->setOutputFileName(files.last());
  return p;
}

QString FakePrintSystem::jobRefusal() {
  ++jobsSent;
  return refusesJob;
}

}  // namespace kv::test
