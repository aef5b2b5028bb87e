/*
 * Connects the receipt window with the rest of the program: an opener for the main window, and a
 * viewer that loads a receipt by number, hands it over, shows the window and displays it.
 */
#include "app/purchase/purchasewindows.h"

#include "app/purchase/frmjhd.h"
#include "app/shell/frmmain.h"
#include "platform/db/error.h"
#include "platform/forms/prompter.h"
#include "platform/forms/windowregistry.h"
#include "platform/text/vb.h"

void registerPurchaseWindows() {
  frmmain::setOpener(QStringLiteral("Frmjhd"), [] { kv::forms::showDefault<Frmjhd>(); });
}

bool showReceiptViewer(const QString& number) {
  // Tested first because defaultInstance() would load the window merely to ask whether it is busy.
  if (kv::forms::isLoaded<Frmjhd>()) {
    const Frmjhd& open = kv::forms::defaultInstance<Frmjhd>();
    if (open.isAdding() || open.isEditing()) {
      kv::forms::ShowMsg(QStringLiteral("进货单正在录入或修改，请先保存或放弃后再查看！"),
                         kv::forms::kSystemTitle);
      return false;
    }
  }
  Frmjhd& viewer = kv::forms::defaultInstance<Frmjhd>();
  try {
    // A database error is shown as a message, and the window is then not brought up.
    viewer.handOver(viewer.store().openHeaderByNumber(kv::text::Trim(number)), true);
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), kv::forms::kSystemTitle);
    return false;
  }
  kv::forms::showDefault<Frmjhd>();
  viewer.DispBill();
  return true;
}
