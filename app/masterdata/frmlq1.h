#pragma once
// The list picker: a modal window listing the rows of one query, from which the user picks a
// row (double click, Enter in the list, or 选定). A pick leaves column 0 of the row in selbm
// and column 1 in selname; leaving without a pick (退出, Esc or the close box) empties both.
// Every use makes a new window; ShowList and ShowRefer (listpickers.h) are the way in.
#include <QDialog>

#include "platform/db/recordset.h"

namespace kv::forms {
class DataControl;
class FlexGrid;
class GridBase;
}  // namespace kv::forms

class Frmlq1 : public QDialog {
  Q_OBJECT
 public:
  // Copied: the list holds the texts of the records, trimmed, and one empty row after them.
  // Bound: the list shows the records of the data control Data1 as they are.
  enum class ListKind { Copied, Bound };

  explicit Frmlq1(ListKind kind, QWidget* parent = nullptr);

  // Shows the records of rs from the first one, which becomes the current row.
  void setList(kv::db::Recordset rs);

  // Leaving without a pick empties selbm and selname.
  void reject() override;

 private:
  void pick();

  ListKind kind_;
  kv::forms::GridBase* grid_ = nullptr;
  kv::forms::DataControl* data1_ = nullptr;  // Bound only
};
