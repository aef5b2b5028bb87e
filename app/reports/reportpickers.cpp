/*
 * Makes the picker buttons of the filter panels and carries a picked value into its box. The
 * pickers leave their choice in the shared login state, from which it is copied here.
 */
#include "app/reports/reportpickers.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/masterdata/frmxp.h"
#include "app/masterdata/listpickers.h"
#include "app/shell/loginstate.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"

namespace reports {

QPushButton* pickerButton(QWidget* panel, const QString& name) {
  QPushButton* b = kv::forms::namedButton(panel, name, QStringLiteral(">>"));
  b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 18);
  return b;
}

void pickProductInto(QLineEdit* box, QWidget* parent) {
  // The && order matters: selbm is looked at only after the picker reports a choice.
  if (Frmxp::pickProduct(parent) && !ls().selbm.isEmpty()) box->setText(ls().selbm);
}

void pickBrandInto(QLineEdit* box, QWidget* parent) {
  try {
    ShowList(masterdata::kBrandListSql, masterdata::kBrandListCaption, {}, parent);
  } catch (const kv::db::Error& err) {
    // Returning here keeps a selname left from an earlier pick out of the box.
    kv::forms::ShowMsg(err.text(), kv::forms::kSystemTitle);
    return;
  }
  // The list's 退出 (or its empty last row) leaves no name: the box keeps its text.
  if (!ls().selname.isEmpty()) box->setText(ls().selname);
}

}  // namespace reports
