/*
 * Finds sales slips in a modal dialog and hands the picked one to the slip window. The constructor
 * describes the layout and lets buildDocumentQuery make the widgets; runQuery turns the boxes into
 * criteria and has the frame show the result. A double click or Enter in the grid arrives as the
 * frame's picked signal and ends in pick().
 */
#include "app/sales/frmxsdlq.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/documents/documentquery.h"
#include "app/masterdata/masterlists.h"
#include "app/sales/customerpicker.h"
#include "app/sales/frmxsd.h"
#include "app/sales/gridslipquery.h"
#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"
#include "platform/forms/codenamecombo.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/queryframe.h"
#include "platform/text/vb.h"

using kv::forms::named;
using kv::text::Trim;

namespace {

// The result grid holds its four columns (1400, 3400, 1600 and the amount) side by side; the
// filter panel stays in its middle.
constexpr int kGridWidth = 8200;
constexpr int kPanelWidth = 4400;
// Counted from 0: the third column, just before the amount in column 3.
constexpr int kNumberColumn = 2;  // 销售单号

}  // namespace

Frmxsdlq::Frmxsdlq(Frmxsd* target, QWidget* parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("Frmxsdlq"));
  documents::DocumentQueryLayout layout;
  layout.title = QStringLiteral("销售单查询");
  layout.gridWidth = kGridWidth;
  // Centres the panel: 8200 less 4400 leaves 3800, so it starts 1900 in from the grid's left edge
  // at 210, which is 2110.
  layout.panel = QRect(210 + (kGridWidth - kPanelWidth) / 2, 1830, kPanelWidth, 3525);
  layout.numberCaption = QStringLiteral("单号：");
  layout.extraCaption = QStringLiteral("客户");
  // combo1_ is set only when buildDocumentQuery calls this function, so nothing may use the combo
  // before that call.
  layout.extraBox = [this](QWidget* panel) {
    combo1_ = named<kv::forms::CodeNameCombo>(panel, QStringLiteral("Combo1"));
    return combo1_;
  };
  layout.extraButtonName = QStringLiteral("Command5");
  const documents::DocumentQueryParts parts = documents::buildDocumentQuery(this, layout);
  frame_ = parts.frame;
  text1_ = parts.text1;
  text2_ = parts.text2;
  text3_ = parts.text3;
  frame_->grid()->setColFormat(3, kv::forms::DbGrid::ColFormat::Amount);  // 金额
  connect(frame_, &kv::forms::QueryFrame::picked, this, &Frmxsdlq::pick);
  connect(parts.command1, &QPushButton::clicked, this, [this] { runQuery(); });
  connect(parts.extraButton, &QPushButton::clicked, this,
          [this] { sales::pickCustomerInto(combo1_, this); });

  // The customers are read once per opening. Clearing the choice makes the query start without a
  // customer filter.
  combo1_->addEntries(masterdata::customerList(*ls().maindb));
  combo1_->clearChoice();
}

QStringList Frmxsdlq::customerCodes() const { return combo1_->codes(); }

bool Frmxsdlq::runQuery() {
  sales::GridSlipCriteria criteria;
  // The second date is not read when the first is bad, so the user gets one message at a time.
  if (!frame_->readDate(text1_, criteria.from) || !frame_->readDate(text2_, criteria.to))
    return false;
  // A blank box means every customer: customerCode is then left unset. Text that matches no entry
  // is refused instead of ignored, as ignoring it would list other customers' slips as well.
  if (!Trim(combo1_->currentText()).isEmpty()) {
    bool found = false;
    const QString code = combo1_->chosenCode(&found);
    if (!found) {
      // The slips are found by the customer's code, which only an entry of the list has.
      kv::forms::ShowMsg(QStringLiteral("客户不在客户列表中，请从列表中选择！"),
                         kv::forms::kSystemTitle);
      combo1_->setFocus();
      return false;
    }
    criteria.customerCode = code;
  }
  criteria.number = text3_->text();
  return frame_->showQuery([&] { return sales::openGridSlipQuery(*ls().maindb, criteria); },
                           sales::gridSlipQueryWidths(), kv::forms::kSystemTitle);
}

void Frmxsdlq::pick() {
  // target_ is a QPointer and turns null if the slip window is destroyed, in which case nothing
  // happens. The dialog closes only after a successful hand-over; otherwise it stays open for
  // another pick.
  if (target_ && documents::handOverPicked(*frame_, kNumberColumn, *target_)) accept();
}
