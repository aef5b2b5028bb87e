// The picker's face, its properties and its property bag.
#include "controls/codepicker/pellory.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

#include "controls/codepicker/clspublic.h"
#include "controls/codepicker/gandry.h"
#include "platform/forms/twips.h"

namespace codepicker {

namespace {

// Full-width letters, digits and signs as their half-width forms; the ideographic space as a
// plain one.
QString halfWidth(const QString& s) {
  // Each character is replaced in place, so the length stays the same. U+FF21 less 0xFEE0 gives
  // 0x41, a plain A; the whole range lands on 0x21 to 0x7E. The ideographic space lies outside
  // that range, hence its own case.
  QString out = s;
  for (auto& ch : out) {
    const auto u = ch.unicode();
    if (u >= 0xFF01 && u <= 0xFF5E)
      ch = QChar(u - 0xFEE0);
    else if (u == 0x3000)
      ch = QChar(' ');
  }
  return out;
}

// The system window colour that a new box shows.
const QColor kWindowColour;

}  // namespace

// The button is a child of the edit box, so the box must be created first; the order of the
// members in the class sees to that. InitProperties() comes last because it writes into the box.
Pellory::Pellory(QWidget* parent)
    : QWidget(parent),
      lblCase(new QLabel(this)),
      txtCase(new Gandry(this)),
      cmdCase(new QToolButton(txtCase)),
      tvCase(new QTreeWidget(this)) {
  lblCase->setObjectName(QStringLiteral("lblCase"));
  txtCase->setObjectName(QStringLiteral("txtCase"));
  cmdCase->setObjectName(QStringLiteral("cmdCase"));
  tvCase->setObjectName(QStringLiteral("tvCase"));
  cmdCase->setText(QStringLiteral("…"));
  // Without its own cursor the button would take over the text cursor of the edit box around it.
  cmdCase->setCursor(Qt::ArrowCursor);
  // A click on the button takes the focus into the picker, which closes any other drop-down.
  cmdCase->setFocusPolicy(Qt::ClickFocus);
  // The drop-down is a pop-up window of its own, so that the host's window never clips it; a
  // click outside it closes it without reaching what was clicked.
  tvCase->setWindowFlags(Qt::Popup);
  tvCase->setAttribute(Qt::WA_NoMouseReplay);
  tvCase->setHeaderHidden(true);
  tvCase->setColumnCount(1);
  tvCase->hide();
  // eventFilter() watches the tree for Escape, for keys that take a node and for the pop-up
  // closing by itself.
  tvCase->installEventFilter(this);
  qRegisterMetaType<QTreeWidgetItem*>();
  // At 96 dpi a pixel is 15 twips, which makes the starting size 137 by 25 pixels.
  resize(kv::forms::twipsToPixels(2055), kv::forms::twipsToPixels(375));
  applyTreeLook();

  connect(cmdCase, &QToolButton::clicked, this, &Pellory::buttonClick);
  connect(tvCase, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { clickNode(n); });
  connect(tvCase, &QTreeWidget::itemDoubleClicked, this, &Pellory::treeDoubleClick);
  connect(txtCase, &Gandry::Change, this, &Pellory::editChange);
  connect(txtCase, &Gandry::GotFocus, this, &Pellory::editGotFocus);
  // The key signals carry their codes by reference, so these connections must stay direct: what
  // editKeyDown() or the host writes into a code has to be there when the box's emit returns.
  connect(txtCase, &Gandry::KeyDown, this, &Pellory::editKeyDown);
  connect(txtCase, &Gandry::KeyPress, this, &Pellory::editKeyPress);
  connect(txtCase, &Gandry::KeyUp, this,
          [this](int& KeyCode, int& Shift) { emit KeyUp(KeyCode, Shift); });
  connect(txtCase, &Gandry::DblClick, this, [this] { emit DblClick(); });
  // This signal covers the whole application, so focusMoved() also runs for moves between widgets
  // that have nothing to do with the picker and has to sort them out.
  connect(qApp, &QApplication::focusChanged, this, &Pellory::focusMoved);
  InitProperties();
}

Pellory::~Pellory() {
  // Nothing of the picker answers while its parts go, and the drop-down goes with it
  // wherever it hangs.
  disconnect(qApp, nullptr, this, nullptr);
  // QWidget deletes the box only after this destructor, when members such as nodes_ are gone, so a
  // late signal from it must find no slot here.
  disconnect(txtCase, nullptr, this, nullptr);
  tvCase->removeEventFilter(this);
  disconnect(tvCase, nullptr, this, nullptr);
  // Deleting the tree takes it out of the picker's children, so it is not deleted twice. Its items
  // go with it, and the pointers in nodes_ and byKey_ must not be followed after this.
  delete tvCase;
  SharedPublic().RemoveAll();
}

QTreeWidget* Pellory::tree() const { return tvCase; }

// ---- face ----

void Pellory::layoutFace() {
  const int w = width();
  const int h = height();
  // The label has to take its new size before its width is read for the left edge of the box. With
  // no caption the box starts at 0 and fills the picker.
  lblCase->adjustSize();
  const bool captioned = !lblCase->text().isEmpty();
  const int textLeft = captioned ? lblCase->width() + kv::forms::twipsToPixels(60) : 0;
  lblCase->move(0, (h - lblCase->height()) / 2);
  txtCase->setGeometry(textLeft, 0, w - textLeft, h);
  const int inset = std::max(1, kv::forms::twipsToPixels(20));
  // With a height of 25 and an inset of 1 the button is 23 square. In a box 137 wide it stands at
  // 137 - 23 - 1 = 113, and the right text margin of 24 ends the text just there. The lower limit
  // of 1 keeps a very flat picker from giving a negative size.
  const int side = std::max(1, h - 2 * inset);
  cmdCase->setGeometry(txtCase->width() - side - inset, inset, side, side);
  cmdCase->setVisible(buttonVisible_);
  txtCase->setTextMargins(0, 0, buttonVisible_ ? side + inset : 0, 0);
  QPalette p = txtCase->palette();
  p.setColor(QPalette::Base, Qt::white);
  txtCase->setPalette(p);
  // This comes after the geometry because it works from the new widths of box and button.
  updateEditToolTip();
}

// Only the layout runs here; the top is left for Resize() to remember.
void Pellory::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  layoutFace();
}

// The argument is ignored. A savedTop_ of 0 means not remembered yet, so a picker standing at 0 is
// looked up again on the next call.
void Pellory::Resize(bool) {
  // The top is remembered once, from the host's preset when it gave one; the drop-down hangs
  // in the host's window, so the picker itself never moves for it.
  if (savedTop_ == 0) savedTop_ = axTop_ != 0 ? axTop_ : kv::forms::pixelsToTwips(y());
  layoutFace();
}

// The button's width serves as the width of one character, with one taken off for the button
// itself. A box of 137 and a button of 23 give 137 / 23 - 1 = 4, so a text of five characters gets
// the tooltip.
void Pellory::updateEditToolTip() {
  // A text longer than the box shows whole in its tooltip; a password never does.
  const int n = txtCase->width() / std::max(1, cmdCase->width()) - 1;
  const QString t = txtCase->text();
  txtCase->setToolTip(PasswordChar().isEmpty() && t.size() > n ? t : QString());
}

// The dialog lives on the stack and exec() blocks until it is closed; the label and the layout
// belong to it and go with it.
void Pellory::About() {
  QDialog box(this);
  box.setObjectName(QStringLiteral("frmAbout"));
  box.setWindowTitle(QStringLiteral("关于 Pellory"));
  box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
  auto* text = new QLabel(QStringLiteral("Pellory\nCobbet"), &box);
  text->setAlignment(Qt::AlignCenter);
  auto* layout = new QHBoxLayout(&box);
  layout->addWidget(text);
  box.setFixedSize(kv::forms::twipsToPixels(4500), kv::forms::twipsToPixels(1320));
  box.exec();
}

// ---- properties ----

QString Pellory::Text() const { return txtCase->text(); }
// The box is changed before the notice goes out, so a listener that reads Text() gets the new
// value. The box cuts a text longer than MaxLength.
void Pellory::setText(const QString& s) {
  txtCase->setText(s);
  emit propertyChanged(QStringLiteral("Text"));
}

// Converted on reading as well, because ReadProperties() puts the stored caption into the label
// unconverted.
QString Pellory::Caption() const { return halfWidth(lblCase->text()); }
void Pellory::setCaption(const QString& s) {
  lblCase->clear();
  lblCase->setText(halfWidth(s));
  Resize(true);
  emit propertyChanged(QStringLiteral("Caption"));
}

QColor Pellory::BackColor() const { return txtCase->palette().color(QPalette::Base); }
// This colours the picker around the box, while BackColor() reads the box itself. An invalid
// colour is stored but leaves the present palette alone.
void Pellory::setOcxBackColor(const QColor& c) {
  ocxBackColor_ = c;
  if (c.isValid()) {
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    // A child widget does not paint its window colour unless this is on.
    setAutoFillBackground(true);
  }
  emit propertyChanged(QStringLiteral("OcxBackColor"));
}

// A null picture takes the icon away, and the button shows its dots again.
void Pellory::setPicture(const QPixmap& p) {
  picture_ = p;
  if (p.isNull())
    cmdCase->setIcon(QIcon());
  else
    cmdCase->setIcon(QIcon(p));
  emit propertyChanged(QStringLiteral("Picture"));
}

int Pellory::BorderStyle() const { return txtCase->hasFrame() ? 1 : 0; }

void Pellory::setButtonVisible(bool v) {
  buttonVisible_ = v;
  cmdCase->setVisible(v);
  // The layout gives the text the room of a hidden button, or takes it back for a shown one.
  layoutFace();
  emit propertyChanged(QStringLiteral("ButtonVisible"));
}

void Pellory::setButtonStyle(int v) { assign(buttonStyle_, v, "ButtonStyle"); }

// The widget itself is not disabled: editKeyDown() and editKeyPress() turn the codes to 0 while
// this is false, which also stops F2.
void Pellory::setEnable(bool v) { assign(enable_, v, "Enable"); }

int Pellory::MaxLength() const { return txtCase->maxLength(); }
void Pellory::setMaxLength(int v) {
  txtCase->setMaxLength(v);
  emit propertyChanged(QStringLiteral("MaxLength"));
}

bool Pellory::Locked() const { return txtCase->isReadOnly(); }
// A locked box refuses typing, but a choice from the tree still fills it through setText().
void Pellory::setLocked(bool v) {
  txtCase->setReadOnly(v);
  emit propertyChanged(QStringLiteral("Locked"));
}

void Pellory::setToolTip(const QString& s) {
  toolTip_ = s;
  // Only the button gets this text; the tooltip of the box belongs to updateEditToolTip().
  cmdCase->setToolTip(s);
  emit propertyChanged(QStringLiteral("ToolTip"));
}

int Pellory::SelStart() const {
  // After a selection made forwards the cursor stands at its end: three characters selected from 2
  // leave it at 5, while the start asked for is 2.
  return txtCase->hasSelectedText() ? txtCase->selectionStart() : txtCase->cursorPosition();
}
void Pellory::setSelStart(int v) {
  txtCase->setCursorPosition(v);
  emit propertyChanged(QStringLiteral("SelStart"));
}

int Pellory::SelLength() const { return static_cast<int>(txtCase->selectedText().size()); }
// The selection begins at the present SelStart(), so a host sets SelStart first; setting it
// afterwards drops the selection.
void Pellory::setSelLength(int v) {
  txtCase->setSelection(SelStart(), v);
  emit propertyChanged(QStringLiteral("SelLength"));
}

void Pellory::setLineStyle(int v) {
  lineStyle_ = v;
  applyTreeLook();
  emit propertyChanged(QStringLiteral("LineStyle"));
}

void Pellory::setStyle(int v) {
  style_ = v;
  applyTreeLook();
  emit propertyChanged(QStringLiteral("Style"));
}

void Pellory::applyTreeLook() {
  // Style 0 is text only; lines from the root show only with line style 1.
  tvCase->setRootIsDecorated(style_ != 0 && lineStyle_ == 1);
  tvCase->setIndentation(style_ == 0 ? 0 : 20);
}

// Resize() looks at this value only while savedTop_ is 0; a later change does not move a top
// already remembered.
void Pellory::setAX_Top(int v) { assign(axTop_, v, "AX_Top"); }

void Pellory::setRootDesc(const QString& s) { assign(rootDesc_, s, "rootdesc"); }

void Pellory::setParentHigh(int v) { assign(parentHigh_, v, "ParentHigh"); }

int Pellory::EditType() {
  txtCase->setKind(editType_);
  return editType_;
}
void Pellory::setEditType(int v) {
  editType_ = v;
  txtCase->setKind(v);
  emit propertyChanged(QStringLiteral("EditType"));
}

int Pellory::PointNum() const { return txtCase->pointNum(); }
void Pellory::setPointNum(int v) {
  txtCase->setPointNum(v);
  emit propertyChanged(QStringLiteral("PointNum"));
}

QString Pellory::BadString() const { return txtCase->badString(); }
void Pellory::setBadString(const QString& s) {
  txtCase->setBadString(s);
  emit propertyChanged(QStringLiteral("BadString"));
}

void Pellory::setListIndex(int v) { assign(listIndex_, v, "ListIndex"); }

// The limits are applied by editChange() to a double box when its text next changes; setting one
// does not check the text already there.
void Pellory::setMax(double v) { assign(max_, v, "Max"); }

void Pellory::setMin(double v) { assign(min_, v, "Min"); }

void Pellory::setAllowMaxLevel(int v) { assign(allowMaxLevel_, v, "AllowMaxLevel"); }

QString Pellory::PasswordChar() const { return txtCase->passwordChar(); }
void Pellory::setPasswordChar(const QString& s) {
  txtCase->setPasswordChar(s);
  // The tooltip may hold the text in clear, so it is worked out again as soon as a password
  // character is set.
  updateEditToolTip();
  emit propertyChanged(QStringLiteral("PasswordChar"));
}

// Lists the characters that may be typed, the opposite of BadString; when it is empty, this filter
// lets all keys through.
void Pellory::setCtlString(const QString& s) { assign(ctlString_, s, "CtlString"); }

}  // namespace codepicker
