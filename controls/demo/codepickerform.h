#pragma once
// The demo's code picker form: pickers on a generated three-level code table (tree and flat
// list), a calendar and a calculator picker, and a log of the events they raise.
#include <QTemporaryDir>
#include <QWidget>

#include "platform/db/database.h"

class QListWidget;

namespace codepicker {
class Pellory;
}

namespace demo {

class CodePickerForm : public QWidget {
  Q_OBJECT
 public:
  explicit CodePickerForm(QWidget* parent = nullptr);

  // Makes a code table of three levels (2, 4 and 6 characters) in a new database.
  static void fillCodeTable(kv::db::Database& db);

 private:
  codepicker::Pellory* addPicker(const QString& name, const QString& caption, int style);
  void log(const QString& picker, const QString& event);

  QTemporaryDir dir_;
  kv::db::DatabasePtr db_;
  QListWidget* events_;
};

}  // namespace demo
