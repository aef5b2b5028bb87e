/*
 * Runs the customer picker and copies its choice from the shared login state into a box; the code
 * is cleared first, so an empty one afterwards means nothing was chosen.
 */
#include "app/sales/customerpicker.h"

#include <QLineEdit>

#include "app/masterdata/frlq3.h"
#include "app/shell/loginstate.h"
#include "platform/forms/codenamecombo.h"

namespace sales {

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

}  // namespace sales
