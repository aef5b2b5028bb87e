#pragma once
// Printing a report window's grid page by page under its title label and one criteria line,
// each at its place on the window, in the title's font; and that title label.
#include <QPoint>
#include <QString>

class QLabel;
class QWidget;

namespace kv::forms {
class GridBase;
}

namespace reports {

// The title of a report window: 宋体 12 pt bold, its top-left at (left, top) twips.
QLabel* reportTitle(QWidget* window, const QString& name, const QString& text, int left, int top);

// criteriaAt and gridAt are the places (pixels, as the window holds them) of the criteria
// line and of the grid's picture. False when the printer failed (the user has been told).
bool printReport(kv::forms::GridBase& grid, const QLabel& title, QPoint criteriaAt,
                 const QString& criteria, QPoint gridAt);

}  // namespace reports
