/*
 * Checks the printer target against a real PDF file: page size in twips, text measuring, page
 * breaks and errors. The service opens a target for a job, the test draws on it, and endDoc
 * completes the file before it is read back.
 */
#include "platform/printing/printertarget.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/printing/pdfprinterservice.h"
#include "platform/printing/printerservice.h"

using namespace kv::print;

namespace {

QByteArray readAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

int pdfPageCount(const QByteArray& pdf) {
  // The "[^s]" keeps the /Pages tree node from being counted as a page. Latin-1 turns each byte
  // into one character, so binary data cannot upset the search.
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
  return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

}  // namespace

TEST(PrinterTarget, PrintsPagesIntoAPdfFileInTwips) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("out.pdf"));
  PdfPrinterService service(path);
  const PageMetrics page = *service.defaultPage();
  // 210 / 25.4 * 1440 is about 11905.5 twips, so rounding needs a small tolerance.
  EXPECT_NEAR(page.paperWidth, kA4Width, 2);  // 210 mm
  EXPECT_NEAR(page.paperHeight, kA4Height, 10);
  EXPECT_LT(page.scaleWidth, page.paperWidth);

  std::unique_ptr<PageTarget> printer = service.openPrinter(QStringLiteral("test"));
  EXPECT_TRUE(printer->isPrinter());
  printer->setFontSize(12);
  EXPECT_GT(printer->textWidth(QStringLiteral("合计")), printer->textWidth(QStringLiteral("A")));
  printer->printLine(QStringLiteral("合计 100.00"));
  printer->box(0, 0, 1440, 720);
  printer->newPage();
  printer->print(QStringLiteral("第二页"));
  printer->endDoc();

  const QByteArray pdf = readAll(path);
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_EQ(pdfPageCount(pdf), 2);
}

TEST(PrinterTarget, AFileThatCannotBeWrittenIsAPrintError) {
  PdfPrinterService service(QStringLiteral("/nonexistent-folder/out.pdf"));
  std::unique_ptr<PageTarget> printer = service.openPrinter(QStringLiteral("test"));
  // Opening succeeds even for this path; the error comes with the first drawing call.
  EXPECT_THROW(printer->print(QStringLiteral("x")), PrintError);
}
