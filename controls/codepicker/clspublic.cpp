/*
 * Runs the calendar and calculator for the pickers and keeps their answers in uvdDate and
 * uvdNumber. An asker that has been set replaces the built-in dialog, and both kinds answer with
 * an empty optional when cancelled.
 */
#include "controls/codepicker/clspublic.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "controls/codepicker/calculator.h"
#include "controls/codepicker/textsplit.h"

namespace codepicker {

namespace {

std::optional<QDate> askDate(const QRect& anchor, const QDate& start) {
  QDialog dialog;
  dialog.setObjectName(QStringLiteral("frmCalendar"));
  dialog.setWindowTitle(QStringLiteral("日历"));
  auto* calendar = new QCalendarWidget(&dialog);
  calendar->setObjectName(QStringLiteral("calCase"));
  if (start.isValid()) calendar->setSelectedDate(start);
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(calendar);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Activating a day, by double click or Enter, accepts without OK.
  QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
  dialog.adjustSize();
  // bottom() is the last row inside the rectangle: top 100 and height 20 give 119, so the dialog
  // starts at 120. An empty anchor has bottom -1 and puts it at 0, 0.
  dialog.move(anchor.left(), anchor.bottom() + 1);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return calendar->selectedDate();
}

std::optional<double> askNumber() {
  Calculator calculator;
  if (calculator.exec() != QDialog::Accepted) return std::nullopt;
  return calculator.result();  // accepted only with a result
}

}  // namespace

bool clsPublic::ShowDate(ShowDateStyle ShowStyle) {
  QRect anchor;
  if (AnchorWnd) anchor = QRect(AnchorWnd->mapToGlobal(QPoint(0, 0)), AnchorWnd->size());
  DateStyle = ShowStyle;
  // A date as people type it: months and days of one digit or two, blanks around it.
  const QDate start = QDate::fromString(uvdDate.toString().trimmed(), QStringLiteral("yyyy-M-d"));
  const auto date = dateAsker_ ? dateAsker_(anchor, start) : askDate(anchor, start);
  // Cancelling clears the earlier date too. An answer holding an invalid date also leaves it
  // empty, yet still returns true.
  uvdDate = date && date->isValid() ? date->toString(QStringLiteral("yyyy-MM-dd")) : QString();
  return date.has_value();
}

bool clsPublic::ShowCalc() {
  const auto number = numberAsker_ ? numberAsker_() : askNumber();
  // Unlike ShowDate(), cancelling keeps the earlier number.
  if (!number) return false;
  uvdNumber = *number;
  return true;
}

int clsPublic::RetCharNum(const QString& s, const QString& sChar) {
  // Unqualified, the name would find this member and recurse without end.
  return codepicker::RetCharNum(s, sChar);
}

QVariant clsPublic::RetValue(const QVariant& s) { return s.isNull() ? QVariant(QString()) : s; }

QVariant clsPublic::RemoveAll() { return {}; }

clsPublic& SharedPublic() {
  static clsPublic shared;
  return shared;
}

}  // namespace codepicker
