#pragma once
// Finding what a run prints: the host form of the control, its printable controls in the
// order they are laid out, and the vertical gap from each to the one before it.
#include <QString>
#include <vector>

#include "controls/printpreview/export.h"
#include "controls/printpreview/runstate.h"

class QWidget;

namespace printpreview {

// The kind of control a widget stands for ("Label", "TextBox", "ComboBox", "MSFlexGrid" ...):
// its TypeName property when it has one, else the kind its class maps to; empty for others.
QString typeNameOf(const QWidget* widget);
// Whether a kind is one the control prints.
bool isPrintableType(const QString& typeName);
// Whether the widget is a grid the grid renderers can read: a table view (the platform's grids,
// a QTableWidget, a QTableView over a model).
bool isGridWidget(const QWidget* widget);
// Whether the widget is a QFrame drawn as a horizontal or vertical line.
bool isFrameLine(const QWidget* widget);
// Whether a widget's Tag says it is not to be printed.
bool isNoPrint(const QWidget* widget);

// The form the control prints: the form it sits on, or, for a control on a frame window that
// holds an MDI area, that area's active child form. Throws ControlError when there is none.
QWidget* findHostForm(QWidget* control);

// The printable controls of the host ordered by their top (equal tops keep the host's order),
// with their gaps: skips the control's own face, the inner parts of composite widgets, hidden
// controls, controls in hidden or "noprint" containers, and a widget named a grid that is
// none (it draws nothing, and the controls below keep their distances to the ones above).
std::vector<CtlRec> collectControls(QWidget* host, const QWidget* self, bool sideBySide,
                                    double widthRatio = 1);

// The widget's top left and size in twips of the host.
struct TwipsGeometry {
  int left = 0, top = 0, width = 0, height = 0;
};
TwipsGeometry twipsGeometry(const QWidget* widget, const QWidget* host);

}  // namespace printpreview
