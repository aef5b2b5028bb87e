/*
 * Works a sum strictly from left to right, without operator precedence. Buttons and typed keys
 * both go through press(), which edits the display text and calls finishPending() when an operator
 * or = closes a number. The display itself is the right-hand operand, while stored_ and pending_
 * hold the left one and the waiting operator. fresh_ says that the next digit starts a new number,
 * and failed_ that the display holds a message instead of one.
 */
#include "controls/codepicker/calculator.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace codepicker {

namespace {

// What a division by zero and a result too large for a number show.
const QString kDivisionByZero = QStringLiteral("除数不能为零");
const QString kOverflow = QStringLiteral("溢出");

bool isDigitKey(const QString& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

}  // namespace

Calculator::Calculator(QWidget* parent) : QDialog(parent), display_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("frmCalculator"));
  setWindowTitle(QStringLiteral("计算器"));
  display_->setObjectName(QStringLiteral("txtDisplay"));
  display_->setReadOnly(true);
  display_->setFocusPolicy(Qt::NoFocus);  // typed keys reach the calculator
  display_->setAlignment(Qt::AlignRight);
  display_->setText(QStringLiteral("0"));
  auto* grid = new QGridLayout;
  const QStringList keys{"7", "8", "9", "/", "4", "5", "6", "*",
                         "1", "2", "3", "-", "0", ".", "=", "+"};
  for (int i = 0; i < keys.size(); ++i) {
    auto* b = new QPushButton(keys[i], this);
    b->setObjectName(QStringLiteral("cmdKey_%1").arg(i));
    // With autoDefault on, a focused key button would take Enter as a click; off, Enter passes up
    // to keyPressEvent() and accepts.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, k = keys[i]] { press(k); });
    // Four keys to a row: index 9, the "2", lands in row 2, column 1.
    grid->addWidget(b, i / 4, i % 4);
  }
  auto* clear = new QPushButton(QStringLiteral("C"), this);
  clear->setObjectName(QStringLiteral("cmdClear"));
  clear->setAutoDefault(false);
  connect(clear, &QPushButton::clicked, this, [this] { press(QStringLiteral("C")); });
  grid->addWidget(clear, 4, 0, 1, 4);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* box = new QVBoxLayout(this);
  box->addWidget(display_);
  box->addLayout(grid);
  box->addWidget(buttons);
}

void Calculator::fail(const QString& message) {
  stored_ = 0;
  pending_.clear();
  failed_ = true;
  display_->setText(message);
}

// For 2 + 3 * 4 = the calls leave stored_ at 2, then 5, then 20. With no operator waiting, the
// shown number simply becomes stored_.
void Calculator::finishPending() {
  const double shown = display_->text().toDouble();
  if (pending_ == "/" && shown == 0) return fail(kDivisionByZero);
  if (pending_ == "+")
    stored_ += shown;
  else if (pending_ == "-")
    stored_ -= shown;
  else if (pending_ == "*")
    stored_ *= shown;
  else if (pending_ == "/")
    stored_ /= shown;
  else
    stored_ = shown;
  // Cleared so that another call, such as result() after =, does not apply the operator twice.
  pending_.clear();
  if (!std::isfinite(stored_)) return fail(kOverflow);
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows 0.3.
  display_->setText(QString::number(stored_, 'g', 15));
}

void Calculator::press(const QString& key) {
  // After a failure a digit or point resets the state like C, but then carries on and is entered
  // below.
  if (key == "C" || (failed_ && (isDigitKey(key) || key == "."))) {
    stored_ = 0;
    pending_.clear();
    display_->setText(QStringLiteral("0"));
    fresh_ = true;
    failed_ = false;
    if (key == "C") return;
  }
  if (failed_) return;  // only a new number or C goes on from a division by zero
  if (key == "=") {
    finishPending();
    fresh_ = true;
  } else if (QStringLiteral("+-*/").contains(key)) {
    finishPending();
    // fail() has cleared pending_; setting the operator now would leave it waiting on a message.
    if (failed_) return;
    pending_ = key;
    fresh_ = true;
  } else if (key == "Back") {
    // A result, or a number not yet begun, cannot be shortened.
    if (fresh_) return;
    const QString rest = display_->text().chopped(1);
    // Taking the 1 from "1" leaves nothing, so the display returns to 0 and the next digit
    // replaces it.
    fresh_ = rest.isEmpty() || rest == "-" || rest == "0";
    display_->setText(fresh_ ? QStringLiteral("0") : rest);
  } else {
    if (key == "." && !fresh_ && display_->text().contains('.')) return;
    display_->setText(fresh_ ? (key == "." ? QStringLiteral("0.") : key) : display_->text() + key);
    fresh_ = false;
  }
}

std::optional<double> Calculator::result() {
  // Finishing after a failure would parse the message as 0 and overwrite it.
  if (!failed_) finishPending();
  if (failed_) return std::nullopt;
  return display_->text().toDouble();  // the number as shown
}

void Calculator::accept() {
  if (result()) QDialog::accept();
}

void Calculator::keyPressEvent(QKeyEvent* e) {
  const QString text = e->text();
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    accept();
  } else if (e->key() == Qt::Key_Backspace) {
    press(QStringLiteral("Back"));
  } else if (isDigitKey(text) || (text.size() == 1 && QStringLiteral(".+-*/=").contains(text))) {
    press(text);
  } else if (text == ",") {
    // The display is parsed with a point whatever the locale, so a typed comma is turned into one.
    press(QStringLiteral("."));
  } else {
    QDialog::keyPressEvent(e);
  }
}

}  // namespace codepicker
