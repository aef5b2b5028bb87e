#include "controls/codepicker/calculator.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace codepicker {

Calculator::Calculator(QWidget* parent) : QDialog(parent), display_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("frmCalculator"));
  setWindowTitle(QStringLiteral("计算器"));
  display_->setObjectName(QStringLiteral("txtDisplay"));
  display_->setReadOnly(true);
  display_->setAlignment(Qt::AlignRight);
  display_->setText(QStringLiteral("0"));
  auto* grid = new QGridLayout;
  const QStringList keys{"7", "8", "9", "/", "4", "5", "6", "*",
                         "1", "2", "3", "-", "0", ".", "=", "+"};
  for (int i = 0; i < keys.size(); ++i) {
    auto* b = new QPushButton(keys[i], this);
    b->setObjectName(QStringLiteral("cmdKey_%1").arg(i));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, k = keys[i]] { press(k); });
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

void Calculator::finishPending() {
  const double shown = display_->text().toDouble();
  if (pending_ == "+")
    stored_ += shown;
  else if (pending_ == "-")
    stored_ -= shown;
  else if (pending_ == "*")
    stored_ *= shown;
  else if (pending_ == "/")
    stored_ = shown == 0 ? 0 : stored_ / shown;
  else
    stored_ = shown;
  pending_.clear();
  display_->setText(QString::number(stored_, 'g', 15));
}

void Calculator::press(const QString& key) {
  if (key == "C") {
    stored_ = 0;
    pending_.clear();
    display_->setText(QStringLiteral("0"));
    fresh_ = true;
  } else if (key == "=") {
    finishPending();
    fresh_ = true;
  } else if (QStringLiteral("+-*/").contains(key)) {
    finishPending();
    pending_ = key;
    fresh_ = true;
  } else {
    if (key == "." && !fresh_ && display_->text().contains('.')) return;
    display_->setText(fresh_ ? (key == "." ? QStringLiteral("0.") : key) : display_->text() + key);
    fresh_ = false;
  }
}

double Calculator::result() {
  if (!pending_.isEmpty()) finishPending();
  return display_->text().toDouble();
}

}  // namespace codepicker
