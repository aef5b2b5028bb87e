/*
 * Lists what is owed to suppliers and posts payments, filling in the steps that the shared open
 * amounts window calls: query for the rows, post for the payment, posted for the refresh.
 */
#include "app/reports/frmyf.h"

#include <QComboBox>
#include <QLabel>

#include "app/purchase/purchasewindows.h"
#include "app/reports/payables.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/prompter.h"
#include "platform/printing/gridpageprint.h"
#include "platform/text/vb.h"

using kv::text::Trim;

namespace {

const reports::OpenAmountTexts kTexts = {
    "Frmyf",
    "供商应付款",
    "供应商应付款",
    "供应商",
    "供商名称",
    "合计应付金额",
    "进货额",
    "已付金额",
    "应付额",
    {"进货额：", "已付金额：", "应付金额", "本次付款额"},
    "单号为 %1 的进货单已不存在，本次付款没有记录！",
    "SELECT cvenname FROM vendor",
};

}  // namespace

// The first listing runs here because query() is virtual: during the base constructor the call
// would not reach this class.
Frmyf::Frmyf(QWidget* parent) : OpenAmountsWindow(kTexts, parent) { runList(); }

std::optional<reports::OpenAmountList> Frmyf::query() {
  std::optional<QString> supplier;
  if (combo1_->currentText() != reports::kAllParties) supplier = Trim(combo1_->currentText());
  reports::OpenAmountList list = reports::listPayables(*ls().maindb, supplier);
  // Set after the listing has succeeded, so a failed one leaves the supplier of the rows still
  // shown.
  listed_ = supplier;
  return list;
}

bool Frmyf::post(const reports::OpenAmount& row, qint64 amount) {
  return reports::postPayment(*ls().maindb, row, amount);
}

void Frmyf::posted(int, qint64) {
  // The query of the list shown runs again (a receipt paid off drops out), from the same row.
  try {
    // Uses listed_, not the box, whose text may have changed since. Grid row 3 is index 2; if that
    // receipt drops out, the next one takes its place.
    showList(reports::listPayables(*ls().maindb, listed_), grid_->row() - 1);
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), kv::forms::kSystemTitle);
  }
}

void Frmyf::showDocument(const QString& number) { showReceiptViewer(number); }

void Frmyf::print() {
  const QPointF label2 = twipsAt(label2_);
  printList(0, {{label2.x(), label2.y(), criteriaLine(), 0}}, twipsAt(grid_));
}
