#pragma once
// The print-and-preview control's library, built twice from these sources: Quillon, and its
// earlier build Brannock. Which of the two these headers belong to is said by librarybuild.h,
// written by the build (KORVANE_BRANNOCK 1 for Brannock).
#include <QString>
#include <stdexcept>

#include "export.h"
#include "librarybuild.h"

namespace printpreview {

// The library's title, the caption of its message boxes: "Quillon", or Brannock's "Orvelle".
PRINTPREVIEW_EXPORT QString libraryTitle();

// An error the control raises to its caller: a number and a message.
class PRINTPREVIEW_EXPORT ControlError : public std::runtime_error {
 public:
  ControlError(int number, const QString& message);
  int number() const { return number_; }
  QString message() const { return QString::fromStdString(what()); }

 private:
  int number_;
};

}  // namespace printpreview
