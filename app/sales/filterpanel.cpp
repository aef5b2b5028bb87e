/*
 * Lays out a framed filter panel row by row and serves its boxes with pickers and a date check.
 * addRow and addButtons share the row counter: each addRow takes the next row, and addButtons
 * places its pair below the rows added so far, so it must come after the last addRow.
 */
#include "app/sales/filterpanel.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/masterdata/frlq3.h"
#include "app/shell/frmdate.h"
#include "app/shell/loginstate.h"
#include "platform/forms/codenamecombo.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/twips.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

namespace sales {

namespace {

constexpr auto px = &kv::forms::twipsToPixels;
constexpr int kRowTop = 360, kRowStep = 660;

}  // namespace

FilterPanel::FilterPanel(QWidget* window, const QString& name, int left, int top, int width,
                         int height)
    : frame_(kv::forms::named<QFrame>(window, name)) {
  frame_->setFrameShape(QFrame::Panel);
  frame_->setFrameShadow(QFrame::Raised);
  frame_->setAutoFillBackground(true);
  frame_->setGeometry(px(left), px(top), px(width), px(height));
}

QLineEdit* FilterPanel::addRow(const QString& labelName, const QString& caption,
                               const QString& boxName, const QString& buttonName,
                               const QString& buttonCaption, QPushButton** button) {
  // The first row lies at 360 twips and the third at 360 + 2 * 660 = 1680; the counter then stands
  // at the next free row.
  const int top = kRowTop + rows_++ * kRowStep;
  kv::forms::namedLabel(frame_, labelName, caption)
      ->setGeometry(px(240), px(top + 30), px(1320), px(300));
  auto* box = kv::forms::named<QLineEdit>(frame_, boxName);
  box->setGeometry(px(1560), px(top), px(2880), px(360));
  QPushButton* b = kv::forms::namedButton(frame_, buttonName, buttonCaption);
  b->setGeometry(px(4500), px(top), px(600), px(360));
  // The caller may pass null when it does not need the button.
  if (button) *button = b;
  return box;
}

void FilterPanel::addButtons(QPushButton* left, QPushButton* right) {
  // After three rows this gives 360 + 3 * 660 + 120 = 2460 twips.
  const int top = kRowTop + rows_ * kRowStep + 120;
  // setGeometry counts from the button's parent, so these places suit buttons that are children of
  // the panel's frame.
  left->setGeometry(px(1080), px(top), px(1440), px(480));
  right->setGeometry(px(3000), px(top), px(1440), px(480));
}

void pickCustomerInto(QLineEdit* box, QWidget* parent) {
  ls().selbm.clear();
  ls().selname.clear();
  ls().seltel.clear();
  ShowCustomerPicker(QString(), parent);
  if (!ls().selbm.isEmpty()) box->setText(ls().selname);
}

void pickCustomerInto(kv::forms::CodeNameCombo* box, QWidget* parent) {
  ls().selbm.clear();
  ShowCustomerPicker(QString(), parent);
  if (!ls().selbm.isEmpty()) box->selectCode(ls().selbm);
}

void pickDateInto(QLineEdit* box, QWidget* parent) {
  // An invalid date left behind means the picker was closed without a choice.
  const QDate d = Frmdate::pick(parent, QDate());
  if (d.isValid()) box->setText(kv::text::dateText(d));
}

// True means the box can be used: a blank one empties date, a readable one sets it. On unreadable
// text date keeps its old value, so the caller must look at the result first.
bool readDateBox(QLineEdit* box, std::optional<QDate>& date) {
  const QString text = kv::text::Trim(box->text());
  if (text.isEmpty()) {
    date.reset();
    return true;
  }
  const QDate d = kv::text::readDate(text);
  if (!d.isValid()) {
    kv::forms::ShowMsg(QStringLiteral("请输入正确的日期！"), kv::forms::kSystemTitle);
    // The focus goes back to the refused box so that the user can correct it at once.
    box->setFocus();
    return false;
  }
  date = d;
  return true;
}

}  // namespace sales
