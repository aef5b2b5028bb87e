#pragma once
// The one object every picker of a host shares: the database they read their codes from, the
// calendar and the calculator with their last answers, and two small text routines.
#include <korvane/platform/db/database.h>
#include <korvane/platform/db/recordset.h>

#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "export.h"

class QWidget;

namespace codepicker {

// The calendar's style.
enum ShowDateStyle : int { OnlyDate = 0, Date_Between = 1 };

class CODEPICKER_EXPORT clsPublic {
 public:
  // Asks for a date placed under a screen rectangle, opening on the start date when it is
  // valid: the chosen date, or nothing when the person closed the calendar without one.
  using DateAsker = std::function<std::optional<QDate>(const QRect& anchor, const QDate& start)>;
  // Asks for a number: the result, or nothing when the calculator was cancelled.
  using NumberAsker = std::function<std::optional<double>()>;

  kv::db::DatabasePtr dbDatabase;
  std::optional<kv::db::Recordset> recRefer;  // kept for hosts; the pickers do not use it
  QVariant uvdDate;
  QVariant uvdNumber;
  QString ShowKey, ShowText, RootDesc, Value;
  ShowDateStyle DateStyle = OnlyDate;
  // The window of the picker whose button last opened the calendar.
  QPointer<QWidget> AnchorWnd;

  // Shows the calendar under AnchorWnd, opening on the date uvdDate holds ("yyyy-MM-dd", or
  // "yyyy-M-d"; else on today), and keeps the answer in uvdDate (empty when none was chosen).
  // Returns false when the calendar gave no answer.
  bool ShowDate(ShowDateStyle ShowStyle);
  // Shows the calculator and keeps its number in uvdNumber. False when it was cancelled.
  bool ShowCalc();
  static int RetCharNum(const QString& s, const QString& sChar);
  static QVariant RetValue(const QVariant& s);
  // Lets go of the calendar and the calculator. Both are made for each use and gone when
  // answered, so nothing is held between uses.
  QVariant RemoveAll();

  // The askers in use: the library's own calendar and calculator, or a test's.
  void setDateAsker(DateAsker asker) { dateAsker_ = std::move(asker); }
  void setNumberAsker(NumberAsker asker) { numberAsker_ = std::move(asker); }

 private:
  DateAsker dateAsker_;
  NumberAsker numberAsker_;
};

// The shared object, made on first use.
CODEPICKER_EXPORT clsPublic& SharedPublic();

}  // namespace codepicker
