/*
 * Writes workbooks and looks at the result from outside: the real file is unpacked and its XML
 * searched, while column widths are read from a recording workbook. Showing a workbook is tested
 * with a fake launcher, which notes the path it was asked to open instead of starting a program.
 */
#include "platform/workbook/workbook.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/workbook/xlsxworkbook.h"
#include "tests/support/fakes.h"

namespace wb = kv::wb;

namespace {

// Needs the unzip program on the path. If it cannot run, the result is empty and the checks on its
// contents fail.
QString unzip(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral("unzip"), args);
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(Workbook, WritesAValidXlsxWithTheCellsText) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("book.xlsx"));
  wb::XlsxWorkbook book(path);
  book.setCell(1, 1, QStringLiteral("报价单"));
  book.setCell(2, 3, QStringLiteral("0012"));
  book.setColumnWidth(1, 1200);
  ASSERT_TRUE(book.close());

  EXPECT_TRUE(
      unzip({QStringLiteral("-l"), path}).contains(QStringLiteral("xl/worksheets/sheet1.xml")));
  const QString sheet =
      unzip({QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet1.xml")});
  // Cells are given as row, then column, counted from 1, so (2, 3) is C2.
  EXPECT_TRUE(sheet.contains(QStringLiteral("r=\"C2\""))) << sheet.toStdString();
  // The blank after the name keeps the enclosing cols element from matching.
  EXPECT_TRUE(sheet.contains(QStringLiteral("<col "))) << sheet.toStdString();
  // Text cells keep their text as written, leading zeros and all, with no quote before it.
  const QString strings =
      unzip({QStringLiteral("-p"), path, QStringLiteral("xl/sharedStrings.xml")});
  // The angle brackets pin both ends of the text, so an added quote or a lost zero would fail.
  EXPECT_TRUE(strings.contains(QStringLiteral(">报价单<")));
  EXPECT_TRUE(strings.contains(QStringLiteral(">0012<")));
}

TEST(Workbook, CloseReportsAFileThatCannotBeWritten) {
  wb::XlsxWorkbook book(QStringLiteral("/nonexistent/folder/book.xlsx"));
  book.setCell(1, 1, QStringLiteral("x"));
  EXPECT_FALSE(book.close());
}

TEST(Workbook, WidthsAreCharactersFromTwips) {
  wb::RecordingWorkbook book;
  book.setColumnWidth(2, 1200);
  // 1200 twips come to about 6.05 characters.
  EXPECT_NEAR(book.widths.at(2), 1200 / 56.6928 / 3.5, 1e-9);
  EXPECT_NEAR(wb::characterWidth(3200), 16.127, 1e-3);
}

TEST(Workbook, ShowWritesAFileThatOutlivesTheCallAndOpensIt) {
  kv::test::ScopedLauncher launcher;
  ASSERT_TRUE(
      wb::showWorkbook([](wb::Workbook& book) { book.setCell(1, 1, QStringLiteral("a")); }));
  ASSERT_EQ(launcher->opened.size(), 1);
  const QString path = launcher->opened.front();
  EXPECT_TRUE(path.startsWith(wb::workbookFolder()));
  EXPECT_TRUE(QFile::exists(path));
  // The file is meant to outlive the call, so the test has to delete it.
  QFile::remove(path);

  launcher->result = false;  // no program to open it
  EXPECT_FALSE(wb::showWorkbook([](wb::Workbook&) {}));
  // The fake notes the path even when it reports failure, so the second file can be found and
  // removed.
  QFile::remove(launcher->opened.back());
}
