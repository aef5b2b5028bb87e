// The picker in its host's property bag: a new control, loading and saving.
#include <QLabel>
#include <QToolButton>

#include "controls/codepicker/gandry.h"
#include "controls/codepicker/pellory.h"

namespace codepicker {

namespace {

// The system window colour, which a box shows until it is laid out (then white).
const QVariant kSystemWindow = QVariant::fromValue(QColor());
// Used when a bag holds no RootDesc. A new control that was never loaded has an empty one instead,
// which differs from this default.
const QString kDefaultRoot = QStringLiteral("参照");
constexpr double kMaxDefault = 999999999999999.0;
constexpr double kMinDefault = -32767.0;
// The box's maximum length, read and written with one default so that any length the host
// set (32767 too) comes back as it was saved.
constexpr int kMaxLengthDefault = 256;

}  // namespace

// The constructor ends with this call. It resets only part of the state: text, caption, styles and
// edit kind stay as they are.
void Pellory::InitProperties() {
  buttonVisible_ = true;
  enable_ = true;
  maxValue_ = minValue_ = 0;
  allowMaxLevel_ = -1;
  max_ = kMaxDefault;
  min_ = kMinDefault;
  txtCase->setPointNum(2);
  setAX_Top(0);
  parentHigh_ = 0;
  // The list starts with one empty entry, not with none, as its initialiser in the class does.
  codeLevels_ = QStringList{QString()};
}

// Most values go straight into the fields or the box, so loading sends few propertyChanged
// notices; the picture and a valid outer colour go through their setters and do send one. A
// missing key gives the default named here, which must match the one in WriteProperties().
void Pellory::ReadProperties(const PropertyBag& bag) {
  txtCase->setPointNum(bag.read("PointNum", 2).toInt());
  const QColor back = bag.read("BackColor", kSystemWindow).value<QColor>();
  if (back.isValid()) {
    QPalette p = txtCase->palette();
    p.setColor(QPalette::Base, back);
    txtCase->setPalette(p);
  }
  const QColor ocx = bag.read("OcxBackColor", kSystemWindow).value<QColor>();
  if (ocx.isValid()) setOcxBackColor(ocx);
  setPicture(bag.read("Picture", QVariant()).value<QPixmap>());
  txtCase->setText(bag.read("Text", QString()).toString());
  buttonVisible_ = bag.read("ButtonVisible", true).toBool();
  cmdCase->setVisible(buttonVisible_);
  lblCase->setText(bag.read("Caption", QString()).toString());
  enable_ = bag.read("Enable", true).toBool();
  buttonStyle_ = bag.read("ButtonStyle", 0).toInt();
  // The limit goes in before the cursor and the selection, because cutting a text that is too long
  // would drop both.
  txtCase->setMaxLength(bag.read("MaxLength", kMaxLengthDefault).toInt());
  txtCase->setReadOnly(bag.read("Locked", false).toBool());
  toolTip_ = bag.read("ToolTip", QString()).toString();
  cmdCase->setToolTip(toolTip_);
  txtCase->setCursorPosition(bag.read("SelStart", 0).toInt());
  const int selLength = bag.read("SelLength", 0).toInt();
  // The box keeps the cursor within the text, so the selection starts from where the cursor really
  // landed and not from the stored number.
  if (selLength > 0) txtCase->setSelection(txtCase->cursorPosition(), selLength);
  lineStyle_ = bag.read("LineStyle", 1).toInt();
  style_ = bag.read("Style", 7).toInt();
  applyTreeLook();
  rootDesc_ = bag.read("RootDesc", kDefaultRoot).toString();
  parentHigh_ = bag.read("ParentHigh", 0).toInt();
  // Only the field is set; EditType() hands the kind to the box when it is next read.
  editType_ = bag.read("EditType", 0).toInt();
  // The key holds the remembered top, not axTop_. A value other than 0 keeps Resize() from
  // measuring the top again.
  savedTop_ = bag.read("AX_Top", 0).toInt();
  txtCase->setBadString(bag.read("BadString", QString()).toString());
  bCanSelectRoot = bag.read("SelectRoot", false).toBool();
  maxValue_ = bag.read("MaxValue", 0).toLongLong();
  minValue_ = bag.read("MinValue", 0).toLongLong();
  listIndex_ = bag.read("ListIndex", -1).toInt();
  max_ = bag.read("Max", kMaxDefault).toDouble();
  min_ = bag.read("Min", kMinDefault).toDouble();
  allowMaxLevel_ = bag.read("AllowMaxLevel", -1).toInt();
  ctlString_ = bag.read("CtlString", QString()).toString();
  txtCase->setPasswordChar(bag.read("PasswordChar", QString()).toString());
  // The layout waits for the caption, the button and the password character: the first two decide
  // the widths, the last whether the tooltip may show the text.
  layoutFace();
}

// Each value is written beside the default that ReadProperties() uses for its key, so it comes
// back the same even if a value equal to its default is left out. Change the two together.
void Pellory::WriteProperties(PropertyBag& bag) const {
  bag.write("BackColor", QVariant::fromValue(BackColor()), kSystemWindow);
  bag.write("OcxBackColor", QVariant::fromValue(ocxBackColor_), kSystemWindow);
  bag.write("Picture", picture_.isNull() ? QVariant() : QVariant::fromValue(picture_), QVariant());
  // A password is never kept in the form.
  bag.write("Text", PasswordChar().isEmpty() ? Text() : QString(), QString());
  // The label's own text is saved, not Caption(), so full-width characters from an older load are
  // kept as they were.
  bag.write("Caption", lblCase->text(), QString());
  bag.write("ButtonVisible", buttonVisible_, true);
  bag.write("ButtonStyle", buttonStyle_, 0);
  bag.write("Enable", enable_, true);
  bag.write("MaxLength", MaxLength(), kMaxLengthDefault);
  // Written as a number, -1 for locked; toBool() on loading takes a number other than 0 as true.
  bag.write("Locked", Locked() ? -1 : 0, 0);
  bag.write("ToolTip", toolTip_, QString());
  bag.write("SelStart", SelStart(), 0);
  bag.write("SelLength", SelLength(), 0);
  bag.write("LineStyle", lineStyle_, 1);
  bag.write("Style", style_, 7);
  bag.write("AX_Top", savedTop_, 0);
  bag.write("RootDesc", rootDesc_, kDefaultRoot);
  bag.write("ParentHigh", parentHigh_, 0);
  bag.write("EditType", editType_, 0);
  bag.write("PointNum", PointNum(), 2);
  bag.write("BadString", BadString(), QString());
  bag.write("SelectRoot", bCanSelectRoot, false);
  bag.write("MaxValue", maxValue_, qint64{0});
  bag.write("MinValue", minValue_, qint64{0});
  // The default is -1 although the field starts at 0, so 0 counts as a value of its own.
  bag.write("ListIndex", listIndex_, -1);
  bag.write("Max", max_, kMaxDefault);
  bag.write("Min", min_, kMinDefault);
  bag.write("AllowMaxLevel", allowMaxLevel_, -1);
  bag.write("PasswordChar", PasswordChar(), QString());
  bag.write("CtlString", ctlString_, QString());
}

}  // namespace codepicker
