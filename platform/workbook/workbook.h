#pragma once
// A workbook the windows hand their lists to: text cells and column widths on the first sheet.
// The writer behind it makes an .xlsx file; the recording one keeps what was written, for tests.
#include <QString>
#include <functional>
#include <map>
#include <utility>

namespace kv::wb {

class Workbook {
 public:
  virtual ~Workbook() = default;
  // Row and column count from 1, as on a worksheet.
  virtual void setCell(int row, int column, const QString& text) = 0;
  // The width of a grid column, in twips, made into the sheet's character width.
  virtual void setColumnWidth(int column, double twips) = 0;
  // Finishes the workbook; false when it could not be written.
  virtual bool close() = 0;
};

// Sheet columns are measured in characters: twips to points, then 3.5 points a character.
double characterWidth(double twips);

// Keeps every cell and width; a test reads them back.
class RecordingWorkbook : public Workbook {
 public:
  void setCell(int row, int column, const QString& text) override;
  void setColumnWidth(int column, double twips) override;
  bool close() override;

  QString cell(int row, int column) const;
  std::map<std::pair<int, int>, QString> cells;
  std::map<int, double> widths;  // column -> characters
  bool closed = false;
  bool closeResult = true;  // what close() reports
};

// Writes the cells into a workbook file, then opens that file in the desktop's spreadsheet
// program. The file lies in a folder that outlives the call, since the program reads it later.
// False when the file could not be written or no program opened it.
bool showWorkbook(const std::function<void(Workbook&)>& write);

// The folder the shown workbooks are written to.
QString workbookFolder();

}  // namespace kv::wb
