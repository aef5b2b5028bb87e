/*
 * Turns a caller's cell and width writes into a spreadsheet on screen: showWorkbook makes the
 * folder, passes the caller a Workbook, closes it and then opens the file. RecordingWorkbook takes
 * the same calls into its public maps, under the row and column numbers as passed. Its widths go
 * through characterWidth, so a test reads characters, not twips.
 */
#include "platform/workbook/workbook.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include "platform/system/services.h"
#include "platform/workbook/xlsxworkbook.h"

namespace kv::wb {

double characterWidth(double twips) { return twips / 56.6928 / 3.5; }

void RecordingWorkbook::setCell(int row, int column, const QString& text) {
  cells[{row, column}] = text;
}

void RecordingWorkbook::setColumnWidth(int column, double twips) {
  widths[column] = characterWidth(twips);
}

bool RecordingWorkbook::close() {
  closed = true;
  return closeResult;
}

QString RecordingWorkbook::cell(int row, int column) const {
  const auto it = cells.find({row, column});
  // A cell that was not written reads as a null string, which compares equal to an empty one.
  return it == cells.end() ? QString() : it->second;
}

QString workbookFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
      .filePath(QStringLiteral("korvane-workbooks"));
}

bool showWorkbook(const std::function<void(Workbook&)>& write) {
  const QDir folder(workbookFolder());
  if (!folder.mkpath(QStringLiteral("."))) return false;
  // A new name each time: the previous workbook may still be open in the viewer.
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
  QString path = folder.filePath(QStringLiteral("workbook-%1.xlsx").arg(stamp));
  for (int n = 2; QFile::exists(path); ++n)
    path = folder.filePath(QStringLiteral("workbook-%1-%2.xlsx").arg(stamp).arg(n));
  XlsxWorkbook book(path);
  write(book);
  // The file reaches the disk in close(), so this must come before the launcher, which gets just
  // the path.
  if (!book.close()) return false;
  return sys::launcher().openDocument(path);
}

}  // namespace kv::wb
