#pragma once
// One row of a code source: its code and its description, both as read.
#include <QString>

namespace codepicker {

struct CodeRow {
  QString code;
  QString text;
};

}  // namespace codepicker
