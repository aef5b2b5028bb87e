/*
 * Finds receipts and passes one on to a receipt window. The constructor has the shared builder
 * make the boxes, grid and button, and keeps the pointers it returns. runQuery() turns the boxes
 * into ReceiptCriteria and lists the result in the frame; pick() then hands over the number in the
 * current row. Column positions used here follow the select list of openReceiptQuery().
 */
#include "app/purchase/frmjhdlq.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/documents/documentquery.h"
#include "app/masterdata/masterlists.h"
#include "app/purchase/frmjhd.h"
#include "app/purchase/receiptquery.h"
#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"
#include "platform/forms/codenamecombo.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/queryframe.h"
#include "platform/forms/windowregistry.h"
#include "platform/text/vb.h"

using kv::forms::named;
using kv::text::Trim;

namespace {

// The result grid holds its four columns (1400, 3400, 1600 and 1100 twips for the amount)
// side by side; the filter panel stays in its middle.
constexpr int kGridWidth = 7900;
// Half of what the grid has beyond 6315, in whole twips: (7900 - 6315) / 2 = 792, which puts the
// panel's left edge at 1440 + 792 = 2232.
constexpr int kWiden = (kGridWidth - 6315) / 2;

}  // namespace

Frmjhdlq::Frmjhdlq(Frmjhd* target, QWidget* parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("Frmjhdlq"));
  documents::DocumentQueryLayout layout;
  layout.title = QStringLiteral("进货单查询");
  layout.gridWidth = kGridWidth;
  // The filter panel lies over the middle of the grid until the query has run.
  layout.panel = QRect(1440 + kWiden, 1830, 3945, 3525);
  layout.numberCaption = QStringLiteral("进货单号:");
  layout.extraCaption = QStringLiteral("供应商");
  // combo1_ is null until the builder calls this, so the list can be filled only after
  // buildDocumentQuery() has returned.
  layout.extraBox = [this](QWidget* panel) {
    combo1_ = named<kv::forms::CodeNameCombo>(panel, QStringLiteral("Combo1"));
    return combo1_;
  };
  const documents::DocumentQueryParts parts = documents::buildDocumentQuery(this, layout);
  frame_ = parts.frame;
  picture1_ = frame_->panel();
  text1_ = parts.text1;
  text2_ = parts.text2;
  text3_ = parts.text3;
  frame_->grid()->setColFormat(3, kv::forms::DbGrid::ColFormat::Amount);  // 金额
  connect(frame_, &kv::forms::QueryFrame::picked, this, &Frmjhdlq::pick);
  connect(parts.command1, &QPushButton::clicked, this, [this] { runQuery(); });

  combo1_->addEntries(masterdata::supplierList(*ls().maindb));
  combo1_->clearChoice();
}

QStringList Frmjhdlq::supplierCodes() const { return combo1_->codes(); }

bool Frmjhdlq::runQuery() {
  purchase::ReceiptCriteria criteria;
  // The first date that cannot be read ends the query; the second box is then not looked at.
  if (!frame_->readDate(text1_, criteria.from) || !frame_->readDate(text2_, criteria.to))
    return false;
  const QString supplier = Trim(combo1_->currentText());
  // A blank box sets neither code nor name, so the supplier does not narrow the result.
  if (!supplier.isEmpty()) {
    bool found = false;
    const QString code = combo1_->chosenCode(&found);
    if (found)
      criteria.supplierCode = code;
    else
      criteria.supplierName = supplier;  // not in the list: looked for by its name
  }
  criteria.number = text3_->text();
  return frame_->showQuery([&] { return purchase::openReceiptQuery(*ls().maindb, criteria); },
                           purchase::receiptQueryWidths(), kv::forms::kSystemTitle);
}

void Frmjhdlq::pick() {
  if (!frame_->hasRows()) return;
  Frmjhd* target = target_;
  // target_ is a QPointer and turns null when its window is destroyed, so this covers both a
  // target never given and one that is gone.
  if (!target) target = &kv::forms::defaultInstance<Frmjhd>();
  // Column 2 is 进货单号, counted from 0. The dialog closes only when the hand-over succeeds;
  // otherwise it stays open with its rows.
  if (documents::handOverPicked(*frame_, 2, *target)) accept();
}
