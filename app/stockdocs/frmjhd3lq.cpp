/*
 * Lets the user find a transfer and passes the picked one to the transfer window. The constructor
 * builds the shared query layout, keeps its frame and three boxes, and wires the button to
 * runQuery and the frame's picked signal to pick. runQuery turns the boxes into criteria and lets
 * the frame show the recordset.
 */
#include "app/stockdocs/frmjhd3lq.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/documents/documentquery.h"
#include "app/shell/loginstate.h"
#include "app/stockdocs/frmjhd3.h"
#include "app/stockdocs/transferquery.h"
#include "platform/db/recordset.h"
#include "platform/forms/prompter.h"
#include "platform/forms/queryframe.h"

namespace {

// The result grid holds its two columns (1400 and 3400 twips) side by side; the filter panel
// stays in its middle.
constexpr int kGridWidth = 5400;
constexpr int kPanelWidth = 3945;

}  // namespace

Frmjhd3lq::Frmjhd3lq(Frmjhd3* target, QWidget* parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("Frmjhd3lq"));
  documents::DocumentQueryLayout layout;
  layout.title = QStringLiteral("进货单查询");
  layout.gridWidth = kGridWidth;
  // Centres the panel: (5400 - 3945) / 2 is 727 in whole numbers, so its left edge is 210 + 727 =
  // 937.
  layout.panel = QRect(210 + (kGridWidth - kPanelWidth) / 2, 1830, kPanelWidth, 3000);
  layout.numberCaption = QStringLiteral("调拔单号:");
  const documents::DocumentQueryParts parts = documents::buildDocumentQuery(this, layout);
  frame_ = parts.frame;
  text1_ = parts.text1;
  text2_ = parts.text2;
  text3_ = parts.text3;
  connect(frame_, &kv::forms::QueryFrame::picked, this, &Frmjhd3lq::pick);
  connect(parts.command1, &QPushButton::clicked, this, [this] { runQuery(); });
}

bool Frmjhd3lq::runQuery() {
  stockdocs::TransferCriteria criteria;
  if (!frame_->readDate(text1_, criteria.from) || !frame_->readDate(text2_, criteria.to))
    return false;
  criteria.number = text3_->text();
  return frame_->showQuery([&] { return stockdocs::openTransferQuery(*ls().maindb, criteria); },
                           stockdocs::transferQueryWidths(), kv::forms::kSystemTitle);
}

void Frmjhd3lq::pick() {
  // target_ turns null if the window is destroyed first; then, or when nothing was handed over,
  // the dialog stays open.
  if (target_ && documents::handOverPicked(*frame_, 1, *target_)) accept();
}
