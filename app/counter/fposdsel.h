#pragma once
// The list of the working day's slips (销售单列表), shown modally by the counter's F6: the
// machine number and the date above a list of number, total and customer. A double click or
// Enter on a slip row hands its number over in ls().selxsdh and closes the list; closing it
// otherwise hands nothing over.
#include <QDate>
#include <QDialog>

#include "platform/db/recordset.h"

class QLabel;

namespace kv::forms {
class DataControl;
class DbGrid;
}  // namespace kv::forms

class Fposdsel : public QDialog {
  Q_OBJECT
 public:
  // list: the day's slips (counter::openDaySlips), column 0 the slip number.
  Fposdsel(const QString& machine, const QDate& day, kv::db::Recordset list,
           QWidget* parent = nullptr);

 private:
  void pick();

  kv::forms::DataControl* data1_ = nullptr;
  kv::forms::DbGrid* grid_ = nullptr;
};
