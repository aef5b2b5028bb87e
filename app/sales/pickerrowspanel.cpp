/*
 * Lays out a filter panel from fixed twip measures, converted to pixels as each widget is placed.
 * The row counter is the only layout state: addRow advances it and addButtons reads it, so the
 * buttons must be placed after the last row.
 */
#include "app/sales/pickerrowspanel.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/namedwidgets.h"
#include "platform/forms/twips.h"

namespace sales {

namespace {

constexpr auto px = &kv::forms::twipsToPixels;
constexpr int kRowTop = 360, kRowStep = 660;

}  // namespace

PickerRowsPanel::PickerRowsPanel(QWidget* window, const QString& name, int left, int top, int width,
                                 int height)
    : frame_(kv::forms::named<QFrame>(window, name)) {
  frame_->setFrameShape(QFrame::Panel);
  frame_->setFrameShadow(QFrame::Raised);
  frame_->setAutoFillBackground(true);
  frame_->setGeometry(px(left), px(top), px(width), px(height));
}

QLineEdit* PickerRowsPanel::addRow(const QString& labelName, const QString& caption,
                                   const QString& boxName, const QString& buttonName,
                                   const QString& buttonCaption, QPushButton** button) {
  // The counter is used and then raised, so successive rows start at 360, 1020 and 1680 twips.
  const int top = kRowTop + rows_++ * kRowStep;
  kv::forms::namedLabel(frame_, labelName, caption)
      ->setGeometry(px(240), px(top + 30), px(1320), px(300));
  auto* box = kv::forms::named<QLineEdit>(frame_, boxName);
  box->setGeometry(px(1560), px(top), px(2880), px(360));
  QPushButton* b = kv::forms::namedButton(frame_, buttonName, buttonCaption);
  b->setGeometry(px(4500), px(top), px(600), px(360));
  // A caller that does not need the pick button may pass null.
  if (button) *button = b;
  return box;
}

void PickerRowsPanel::addButtons(QPushButton* left, QPushButton* right) {
  // Three rows put the buttons at 360 + 3 x 660 + 120 = 2460 twips. Geometry is relative to the
  // parent widget, so both buttons need frame() as their parent to land under the rows.
  const int top = kRowTop + rows_ * kRowStep + 120;
  left->setGeometry(px(1080), px(top), px(1440), px(480));
  right->setGeometry(px(3000), px(top), px(1440), px(480));
}

}  // namespace sales
