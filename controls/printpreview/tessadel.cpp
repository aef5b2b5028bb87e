/*
 * Gives the host a small face with a preview and a print button, and keeps the settings of their
 * runs. Setters check or limit some values, store them and announce the change; ReadProperties and
 * WriteProperties carry the settings from and to the host's bag. The preview window's settings are
 * also copied into the shared run state, where the copies of one control replace those of another.
 * Painting doubles as a trigger: a pending PrintRequest in that state starts a print run in the
 * first control that paints.
 */
#include "controls/printpreview/tessadel.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <limits>

#include "controls/printpreview/celltext.h"
#include "controls/printpreview/pages.h"
#include "controls/printpreview/printerbackend.h"
#include "controls/printpreview/printericon.h"
#include "controls/printpreview/printpreview.h"
#include "controls/printpreview/runstate.h"
#include "controls/printpreview/textrender.h"
#include "controls/printpreview/walker.h"
#include "controls/printpreview/windows.h"
#include "platform/forms/prompter.h"

namespace printpreview {

namespace {

QToolButton* faceButton(QWidget* parent, const char* name, const QIcon& icon, const QString& tip) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setIcon(icon);
  b->setIconSize(QSize(16, 15));
  b->setFixedSize(21, 20);
  b->setToolTip(tip);
  return b;
}

void criticalMessage(const QString& text) {
  kv::forms::prompter().messageBox(text, libraryTitle(), kv::forms::MsgCritical);
}

}  // namespace

Tessadel::Tessadel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Tessadel"));
  prevBtn_ = faceButton(this, "PrevBtn", style()->standardIcon(QStyle::SP_FileDialogContentsView),
                        QStringLiteral("Preview"));
  printbt_ = faceButton(this, "Printbt", printerIcon(), QStringLiteral("Print.."));
  // layoutFace places the print button later, but leaves this one where it is put here.
  prevBtn_->move(2, 2);
  printbt_->move(prevBtn_->width() + 5, 2);
  titlesFont_ = parent ? parent->font() : QApplication::font();
  // The buttons' runs report their failures in a box: no call of the host waits for them.
  connect(prevBtn_, &QToolButton::clicked, this, [this] { previewRun(false); });
  connect(printbt_, &QToolButton::clicked, this, [this] { printRun(false); });
  layoutFace();
}

Tessadel::~Tessadel() {
  // The earlier build leaves the progress window to the run.
  if (!KORVANE_BRANNOCK) UnloadProgress();
}

// Setters that turn a value down without throwing call this as well, so the notice doesn't prove
// that the value changed.
void Tessadel::changed(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

// The comma stores first and announces second, here and below, so a slot called directly reads the
// new value.
void Tessadel::setColor(int v) { color_ = v, changed("Color"); }
void Tessadel::setOrientation(int v) {
  // Throws before storing: 40000 raises error 6, keeps the old orientation and sends no notice.
  if (v < std::numeric_limits<short>::min() || v > std::numeric_limits<short>::max())
    throw ControlError(6, QStringLiteral("Overflow"));
  orientation_ = v, changed("Orientation");
}
void Tessadel::setRepeatHeader(bool v) { repeatHeader_ = v, changed("RepeatHeader"); }
void Tessadel::setLeftMargin(double v) { leftMargin_ = v, changed("LeftMargin"); }
void Tessadel::setRightMargin(double v) { rightMargin_ = v, changed("RightMargin"); }
void Tessadel::setTopMargin(double v) {
  // Raises 0.2 to 0.5; ReadProperties writes the field directly and doesn't apply this floor.
  topMargin_ = v < 0.5 ? 0.5 : v;
  changed("TopMargin");
}
void Tessadel::setFootMargin(double v) { footMargin_ = v, changed("FootMargin"); }
void Tessadel::setZoom(int v) {
  // Accepts 26 to 249; 25 or 250 leaves the old zoom in place.
  if (v > 25 && v < 250) zoom_ = v;
  changed("Zoom");
}
void Tessadel::setToolTipText(const QString& v) { toolTipText_ = v, changed("ToolTipText"); }
QString Tessadel::BtnView_ToolTipText() const { return prevBtn_->toolTip(); }
void Tessadel::setBtnView_ToolTipText(const QString& v) {
  prevBtn_->setToolTip(v);
  changed("BtnView_ToolTipText");
}
void Tessadel::setTopTitle(const QString& v) { topTitle_ = v, changed("TopTitle"); }
QString Tessadel::BtnPrint_ToolTipText() const { return printbt_->toolTip(); }
void Tessadel::setBtnPrint_ToolTipText(const QString& v) {
  printbt_->setToolTip(v);
  changed("BtnPrint_ToolTipText");
}
bool Tessadel::PrintBtnEnabled() const { return printbt_->isEnabled(); }
void Tessadel::setPrintBtnEnabled(bool v) {
  printbt_->setEnabled(v);
  changed("PrintBtnEnabled");
}
bool Tessadel::PreviewBtnEnabled() const { return prevBtn_->isEnabled(); }
void Tessadel::setPreviewBtnEnabled(bool v) {
  prevBtn_->setEnabled(v);
  // The earlier build only greys the button.
  if (!KORVANE_BRANNOCK) previewHidden_ = !v;
  // Must follow the flag: it hides or shows the button and resizes the face.
  layoutFace();
  changed("PreviewBtnEnabled");
}
void Tessadel::setTitlesFont(const QFont& v) { titlesFont_ = v, changed("TitlesFont"); }
void Tessadel::setPagesNumbers(bool v) { pagesNumbers_ = v, changed("PagesNumbers"); }
void Tessadel::setTopFootAlignTxt(int v) { topFootAlignTxt_ = v, changed("TopFootAlignTxt"); }
void Tessadel::setFootTitle(const QString& v) { footTitle_ = v, changed("FootTitle"); }
void Tessadel::setBorderText(bool v) { borderText_ = v, changed("BorderText"); }
void Tessadel::setShowPrinterAlways(bool v) {
  showPrinterAlways_ = v, changed("ShowPrinterAlways");
}
void Tessadel::setCopies(float v) {
  // Zero, negative and NaN counts leave the old value.
  if (v > 0) copies_ = v;
  changed("Copies");
}
void Tessadel::setFromPage(int v) {
  // A toPage_ of 0 sets no upper limit. Both setters test against the other's present value, so
  // order matters: to go from pages 1-3 to 8-10 set ToPage first, as FromPage 8 is refused while
  // toPage_ is 3; to go back, set FromPage first.
  if ((toPage_ != 0 && v > toPage_) || v < 0)
    criticalMessage(QStringLiteral("FromPage must be smaller or equal to ToPage"));
  else
    fromPage_ = v;
  changed("FromPage");
}
void Tessadel::setToPage(int v) {
  if ((v != 0 && v < fromPage_) || v < 0)
    criticalMessage(QStringLiteral("ToPage must be bigger or equal to FromPage"));
  else
    toPage_ = v;
  changed("ToPage");
}
void Tessadel::setPrViewMonochrome(bool v) { prViewMonochrome_ = v, changed("PrViewMonochrome"); }
void Tessadel::setNewPrinter(const QString& v) {
  // Only the setter is barred at design time; ReadProperties still loads a saved name into the
  // field.
  if (!userMode_) throw ControlError(382, QStringLiteral("NewPrinter can be set at run time only"));
  newPrinter_ = v, changed("NewPrinter");
}
QString Tessadel::PrevBtnCloseTip() const {
  // Reading isn't neutral: it puts this control's four preview settings into the shared state, in
  // place of another control's.
  refreshPreviewCopies();
  return prevBtnCloseTip_;
}
void Tessadel::setPrevBtnCloseTip(const QString& v) {
  prevBtnCloseTip_ = v;
  refreshPreviewCopies();
  changed("PrevBtnCloseTip");
}
int Tessadel::PrevBkColor() const {
  refreshPreviewCopies();
  return prevBkColor_;
}
void Tessadel::setPrevBkColor(int v) {
  prevBkColor_ = v;
  refreshPreviewCopies();
  changed("PrevBkColor");
}
bool Tessadel::PrevPrintVisible() const {
  refreshPreviewCopies();
  return prevPrintVisible_;
}
void Tessadel::setPrevPrintVisible(bool v) {
  prevPrintVisible_ = v;
  refreshPreviewCopies();
  changed("PrevPrintVisible");
}
void Tessadel::setPrevPrintTip(const QVariant& v) {
  prevPrintTip_ = v;
  refreshPreviewCopies();
  changed("PrevPrintTip");
}
void Tessadel::setSideBySide(bool v) { sideBySide_ = v, changed("SideBySide"); }
void Tessadel::setPrinterMess(const QString& v) { printerMess_ = v, changed("PrinterMess"); }
void Tessadel::setErr_Mess(const QString& v) { errMess_ = v, changed("Err_Mess"); }
void Tessadel::setGridLines(bool v) { gridLines_ = v, changed("GridLines"); }

// Copies all four settings together, so that the window gets them from one control. It can be
// const because it changes the shared state, not the control.
void Tessadel::refreshPreviewCopies() const {
  if (KORVANE_BRANNOCK) return;
  PreviewCopies& c = runState().copies;
  c.closeTip = prevBtnCloseTip_;
  c.backColor = prevBkColor_;
  c.printVisible = prevPrintVisible_;
  c.printTip = prevPrintTip_.toString();
}

// The bag: keys in their order, each with its default.
void Tessadel::ReadProperties(const PropertyBag& bag) {
  // Fields are written directly, past the setters: no limits, message boxes or notices apply while
  // loading, so an out-of-range saved value is kept as read.
  color_ = bag.read("Color", 0).toInt();
  // Read and dropped: no field holds it, and WriteProperties writes it back as an empty string.
  bag.read("Pages", QString());
  orientation_ = bag.read("Orientation", 0).toInt();
  repeatHeader_ = bag.read("RepeatHeader", true).toBool();
  leftMargin_ = bag.read("LeftMargin", 0.5).toDouble();
  rightMargin_ = bag.read("RightMargin", 0.5).toDouble();
  topMargin_ = bag.read("TopMargin", 1.5).toDouble();
  footMargin_ = bag.read("FootMargin", 1.5).toDouble();
  zoom_ = bag.read("Zoom", 100).toInt();
  toolTipText_ = bag.read("ToolTipText", "TolvarPrint").toString();
  printbt_->setToolTip(bag.read("BtnPrint_ToolTipText", "Print").toString());
  prevBtn_->setToolTip(bag.read("BtnView_ToolTipText", "Preview").toString());
  topTitle_ = bag.read("TopTitle", " ").toString();
  printbt_->setEnabled(bag.read("PrintBtnEnabled", true).toBool());
  prevBtn_->setEnabled(bag.read("PreviewBtnEnabled", true).toBool());
  if (!KORVANE_BRANNOCK) previewHidden_ = !prevBtn_->isEnabled();
  // Without a saved font the titles take the parent's font; WriteProperties must use the same
  // default.
  const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
  titlesFont_ = bag.read("TitlesFont", ambient).value<QFont>();
  pagesNumbers_ = bag.read("PagesNumbers", true).toBool();
  topFootAlignTxt_ = bag.read("TopFootAlignTxt", 0).toInt();
  footTitle_ = bag.read("FootTitle", "Page :").toString();
  borderText_ = bag.read("BorderText", false).toBool();
  // The default differs by build here and in WriteProperties; the two must stay equal.
  showPrinterAlways_ = bag.read("ShowPrinterAlways", KORVANE_BRANNOCK ? true : false).toBool();
  copies_ = bag.read("Copies", 1.0f).toFloat();
  fromPage_ = bag.read("FromPage", 1).toInt();
  toPage_ = bag.read("ToPage", 0).toInt();
  prViewMonochrome_ = bag.read("PrViewMonochrome", false).toBool();
  if (!KORVANE_BRANNOCK) {
    newPrinter_ = bag.read("NewPrinter", "0").toString();
    prevBtnCloseTip_ = bag.read("PrevBtnCloseTip", "Close").toString();
    prevBkColor_ = bag.read("PrevBkColor", 0xC0C0C0).toInt();
    prevPrintVisible_ = bag.read("PrevPrintVisible", true).toBool();
    prevPrintTip_ = bag.read("PrevPrintTip", "Print");
    // Runs after the four fields are read; earlier it would publish the values from before
    // loading.
    refreshPreviewCopies();
    sideBySide_ = bag.read("SideBySide", false).toBool();
    printerMess_ = bag.read("PrinterMess", "Printer Not Ready").toString();
    errMess_ = bag.read("Err_Mess", "Printer Operation #").toString();
    gridLines_ = bag.read("GridLines", true).toBool();
  }
  // The loaded PreviewBtnEnabled may have changed previewHidden_, so the face is laid out anew.
  layoutFace();
}

// The keys and defaults must match those in ReadProperties, or a setting could load with a value
// other than the saved one.
void Tessadel::WriteProperties(PropertyBag& bag) const {
  bag.write("Color", color_, 0);
  bag.write("Pages", QString(), QString());
  bag.write("Orientation", orientation_, 0);
  bag.write("RepeatHeader", repeatHeader_, true);
  bag.write("LeftMargin", leftMargin_, 0.5);
  bag.write("RightMargin", rightMargin_, 0.5);
  bag.write("TopMargin", topMargin_, 1.5);
  bag.write("FootMargin", footMargin_, 1.5);
  bag.write("Zoom", zoom_, 100);
  bag.write("ToolTipText", toolTipText_, "TolvarPrint");
  bag.write("BtnPrint_ToolTipText", printbt_->toolTip(), "Print");
  bag.write("BtnView_ToolTipText", prevBtn_->toolTip(), "Preview");
  bag.write("TopTitle", topTitle_, " ");
  bag.write("PrintBtnEnabled", printbt_->isEnabled(), true);
  bag.write("PreviewBtnEnabled", prevBtn_->isEnabled(), true);
  const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
  bag.write("TitlesFont", titlesFont_, ambient);
  bag.write("PagesNumbers", pagesNumbers_, true);
  bag.write("TopFootAlignTxt", topFootAlignTxt_, 0);
  bag.write("FootTitle", footTitle_, "Page :");
  bag.write("BorderText", borderText_, false);
  bag.write("ShowPrinterAlways", showPrinterAlways_, KORVANE_BRANNOCK ? true : false);
  bag.write("Copies", copies_, 1.0f);
  bag.write("FromPage", fromPage_, 1);
  bag.write("ToPage", toPage_, 0);
  bag.write("PrViewMonochrome", prViewMonochrome_, false);
  if (KORVANE_BRANNOCK) return;
  bag.write("NewPrinter", newPrinter_, "0");
  bag.write("PrevBtnCloseTip", prevBtnCloseTip_, "Close");
  bag.write("PrevBkColor", prevBkColor_, 0xC0C0C0);
  bag.write("PrevPrintVisible", prevPrintVisible_, true);
  bag.write("PrevPrintTip", prevPrintTip_, QVariant(QStringLiteral("Print")));
  bag.write("SideBySide", sideBySide_, false);
  bag.write("PrinterMess", printerMess_, "Printer Not Ready");
  bag.write("Err_Mess", errMess_, "Printer Operation #");
  bag.write("GridLines", gridLines_, true);
}

void Tessadel::layoutFace() {
  const int w = prevBtn_->width();
  const int n = previewHidden_ ? 1 : 2;
  prevBtn_->setVisible(!previewHidden_);
  printbt_->move(previewHidden_ ? 1 : w + 4, 2);
  // Two 21 by 20 buttons give 2*21 + 2*2 + 4 = 50 by 24, with the print button at 25; with the
  // preview hidden it is 27 by 24 and the print button sits at 1.
  setFixedSize(n * w + 2 * n + 4, prevBtn_->height() + 4);
}

void Tessadel::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }

void Tessadel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (parentWidget()) painter.fillRect(rect(), parentWidget()->palette().color(QPalette::Window));
  painter.setPen(QColor(192, 0, 0));
  const int n = previewHidden_ ? 1 : 2;
  const int left = previewHidden_ ? 1 : 0;
  // Qt's outline ends on pixel left + width: with two buttons that is 46 across, and 23 down, the
  // last row of the 24.
  painter.drawRect(left, 0, n * prevBtn_->width() + 2 * n - left, prevBtn_->height() + 3);
  painter.end();
  RunState& st = runState();
  if (st.PrintRequest) {
    // Cleared before the run is queued, so another paint, of this or another control, can't start
    // the same request twice.
    st.PrintRequest = false;
    // Queued so that the run starts from the event loop after this paint event has returned; Qt
    // drops the call if the control is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { printRun(false); }, Qt::QueuedConnection);
  }
}

}  // namespace printpreview
