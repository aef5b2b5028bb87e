#pragma once
// What the windows hand to a print or a workbook: the grid's rows as cell texts (heading row
// first) and its column widths, the grid itself left as it is; and the export of a workbook with
// the window's progress bar and its message when no workbook could be shown.
#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

class QProgressBar;

namespace kv::forms {
class FlexGrid;
}
namespace kv::wb {
class Workbook;
}

namespace sales {

std::vector<QStringList> gridRows(const kv::forms::FlexGrid& grid);
QList<int> gridWidths(const kv::forms::FlexGrid& grid);

// How far a workbook export has come, in percent of the grid's rows.
using ExportProgress = std::function<void(int percent)>;

inline const QString kExportFailed = QStringLiteral("请确认您的电脑已安装Excel！");

// Shows prg while write fills the workbook (write reports its progress), then opens it; when the
// file cannot be written or no program opens it, the message kExportFailed titled "提示". prg
// ends hidden at 0.
bool exportWorkbook(const std::function<void(kv::wb::Workbook&, const ExportProgress&)>& write,
                    QProgressBar* prg);

// The progress after grid row r of rowCount rows (heading included): r / (rowCount - 1) x 100.
int rowProgress(int r, int rowCount);

}  // namespace sales
