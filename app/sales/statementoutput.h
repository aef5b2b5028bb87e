#pragma once
// The customer statement on paper, in the paged preview and in a workbook. Pages hold 34 rows
// with the page line under them; the direct print and the preview differ in the top of the
// page, one column width and one line advance, as the two layouts below say.
#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

class PrnCls;

namespace kv::wb {
class Workbook;
}

namespace sales {

struct StatementSheet {
  QString company;                // curdw
  QString title;                  // the window's title caption
  QString heading;                // the header line over the rows
  std::vector<QStringList> grid;  // the statement grid, heading row first, seven cells a row
  QList<int> widths;              // the grid's column widths, twips
};

enum class StatementLayout { Print, Preview };

// The rows below the grid's heading row, the pages are cut from.
std::vector<QStringList> statementBody(const StatementSheet& s);

// Draws page `page` of `pages` with that page's rows (34, padded).
void drawStatementPage(PrnCls& prn, const StatementSheet& s, const std::vector<QStringList>& rows,
                       int page, int pages, StatementLayout layout);
// Prints every page on the printer (the print layout); false after a printer error.
bool printStatement(const StatementSheet& s);

// Cells (1,3) the title, (2,1) the header line, the grid from row 3; the sheet columns as wide as
// the grid's.
void writeStatementWorkbook(kv::wb::Workbook& book, const StatementSheet& s,
                            const std::function<void(int)>& progress = {});

}  // namespace sales
