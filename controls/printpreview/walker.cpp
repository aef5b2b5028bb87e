/*
 * Turns a live form into the ordered list of records that a print run draws. The host form is
 * found by climbing from the control, and its descendants are then classified by kind, filtered,
 * measured in twips and sorted by top. Gaps are worked out last, because each depends on the
 * record that ends up before it. No state is kept between calls, so the list describes the form
 * only as it stood when collected.
 */
#include "controls/printpreview/walker.h"

#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>
#include <QWidget>

#include "controls/printpreview/numbers.h"
#include "controls/printpreview/printpreview.h"
#include "platform/forms/twips.h"

namespace printpreview {

namespace {

// Decides whether the gap after a control runs from its bottom edge rather than its top. Outside
// the Brannock build, a DBGrid printed side by side is measured from its top like an ordinary
// control.
bool isGridPredecessor(const QString& type, bool sideBySide) {
  if (type == QLatin1String("DBGrid")) return KORVANE_BRANNOCK || !sideBySide;
  return KORVANE_BRANNOCK ? type == QLatin1String("MSFlexGrid") : type.endsWith("FlexGrid");
}

bool isGridType(const QString& type) {
  return type == QLatin1String("DBGrid") || type.endsWith(QLatin1String("FlexGrid"));
}

// A widget counts as inside itself, so the control's own face is left out along with its buttons.
bool isInside(const QWidget* w, const QWidget* ancestor) {
  for (const QWidget* p = w; p; p = p->parentWidget())
    if (p == ancestor) return true;
  return false;
}

}  // namespace

bool isGridWidget(const QWidget* w) { return w && w->inherits("QTableView"); }

bool isFrameLine(const QWidget* w) {
  if (!w || !w->inherits("QFrame")) return false;
  const QFrame::Shape shape = static_cast<const QFrame*>(w)->frameShape();
  return shape == QFrame::HLine || shape == QFrame::VLine;
}

QString typeNameOf(const QWidget* w) {
  const QVariant named = w->property("TypeName");
  // A non-empty TypeName wins over the class, even when it names a kind that is not printed; an
  // empty one falls through to the class tests.
  if (named.isValid() && !named.toString().isEmpty()) return named.toString();
  if (w->inherits("QLabel")) {
    const auto* label = static_cast<const QLabel*>(w);
    return label->pixmap().isNull() ? QStringLiteral("Label") : QStringLiteral("PictureBox");
  }
  if (w->inherits("QLineEdit") || w->inherits("QTextEdit") || w->inherits("QPlainTextEdit"))
    return QStringLiteral("TextBox");
  if (w->inherits("QComboBox")) return QStringLiteral("ComboBox");
  if (w->inherits("QCheckBox")) return QStringLiteral("CheckBox");
  if (w->inherits("QRadioButton")) return QStringLiteral("OptionButton");
  // Both platform grids must be tested before the general table view case, which would report a
  // DbGrid as MSFlexGrid.
  if (w->inherits("kv::forms::FlexGrid")) return QStringLiteral("MSFlexGrid");
  if (w->inherits("kv::forms::DbGrid")) return QStringLiteral("DBGrid");
  if (w->inherits("QListWidget") || w->inherits("QListView")) return QStringLiteral("ListBox");
  // Any other table view prints as a flexible grid, save the ones Qt builds into its own
  // widgets (a calendar's days).
  if (isGridWidget(w) && !w->objectName().startsWith(QLatin1String("qt_")))
    return QStringLiteral("MSFlexGrid");
  // Tested late because labels, text edits and item views are QFrames too and must keep their own
  // kinds.
  if (isFrameLine(w)) return QStringLiteral("Line");
  return {};
}

bool isPrintableType(const QString& t) {
  static const QStringList intrinsic = {"ComboBox", "TextBox",   "Label",  "Image", "OptionButton",
                                        "ListBox",  "CheckBox",  "Line",   "Shape", "PictureBox",
                                        "DBGrid",   "MaskEdBox", "MSChart"};
  if (intrinsic.contains(t)) return true;
  return KORVANE_BRANNOCK ? t == QLatin1String("MSFlexGrid") : t.endsWith("FlexGrid");
}

bool isNoPrint(const QWidget* w) {
  return w->property("Tag").toString() == QLatin1String("noprint");
}

QWidget* findHostForm(QWidget* control) {
  for (QWidget* p = control->parentWidget(); p; p = p->parentWidget()) {
    // An MDI child is not a window itself. Without this stop the climb would reach the frame and
    // pick its active child, which may be another form.
    if (p->parentWidget() && p->parentWidget()->inherits("QMdiSubWindow")) return p;
    if (p->isWindow()) {
      if (auto* area = p->findChild<QMdiArea*>()) {
        QMdiSubWindow* active = area->activeSubWindow();
        // With no active child the first in the area's list is taken; an area without children
        // throws instead of printing the frame.
        if (!active && !area->subWindowList().isEmpty()) active = area->subWindowList().first();
        if (!active || !active->widget())
          throw ControlError(91, QStringLiteral("The frame has no active form"));
        return active->widget();
      }
      return p;
    }
  }
  throw ControlError(91, QStringLiteral("The control is on no form"));
}

TwipsGeometry twipsGeometry(const QWidget* w, const QWidget* host) {
  // mapTo needs the host to be an ancestor of the widget.
  const QPoint at = w->mapTo(host, QPoint(0, 0));
  return {kv::forms::pixelsToTwips(at.x()), kv::forms::pixelsToTwips(at.y()),
          kv::forms::pixelsToTwips(w->width()), kv::forms::pixelsToTwips(w->height())};
}

std::vector<CtlRec> collectControls(QWidget* host, const QWidget* self, bool sideBySide,
                                    double widthRatio) {
  std::vector<CtlRec> list;
  for (QWidget* w : host->findChildren<QWidget*>()) {
    if (self && isInside(w, self)) continue;
    const QString type = typeNameOf(w);
    if (!isPrintableType(type) || isNoPrint(w)) continue;
    // The inner parts of a printable widget belong to it; a hidden or "noprint" container
    // leaves out everything in it.
    bool skip = false;
    // The climb ends below the host, so a "noprint" Tag on the host itself excludes nothing.
    for (QWidget* p = w->parentWidget(); p && p != host; p = p->parentWidget())
      if (isNoPrint(p) || isPrintableType(typeNameOf(p))) skip = true;
    // Visibility is judged relative to the host, so a form not yet shown still yields its
    // controls.
    if (skip || !w->isVisibleTo(host)) continue;
    if (isGridType(type) && !isGridWidget(w)) continue;
    if (type == QLatin1String("PictureBox") || type == QLatin1String("Image")) {
      const auto* label = w->inherits("QLabel") ? static_cast<const QLabel*>(w) : nullptr;
      if (label && label->pixmap().isNull()) continue;
    }
    const TwipsGeometry g = twipsGeometry(w, host);
    CtlRec rec;
    rec.Top = g.top;
    // Only the left edge is scaled, the width is not: at a ratio of 0.5, a left of 1500 becomes
    // 750.
    rec.Left = static_cast<int>(roundEven(g.left * widthRatio));
    rec.Width = g.width;
    rec.CtlName = w->objectName();
    rec.Ctl = w;
    rec.TypeName = type;
    // Insertion on the top: equal tops keep the order in which the host yields them.
    auto at = list.end();
    while (at != list.begin() && rec.Top < (at - 1)->Top) --at;
    list.insert(at, rec);
  }
  // The first record gets no gap here. After a grid with top 1000 and height 2000, a control at
  // 3300 gets 300; after a label at 1000 it gets 2300, as text controls leave CurY at their top
  // plus any growth. Overlapping a grid gives a negative gap.
  for (size_t i = 1; i < list.size(); ++i) {
    const CtlRec& before = list[i - 1];
    if (isGridPredecessor(before.TypeName, sideBySide) && before.Ctl)
      list[i].Gap =
          list[i].Top - (before.Top + std::abs(kv::forms::pixelsToTwips(before.Ctl->height())));
    else
      list[i].Gap = list[i].Top - before.Top;
  }
  return list;
}

}  // namespace printpreview
