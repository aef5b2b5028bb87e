#include "app/purchase/purchasewindows.h"

#include "app/purchase/frmjhd.h"
#include "app/shell/frmmain.h"
#include "platform/forms/windowregistry.h"

void registerPurchaseWindows() {
  frmmain::setOpener(QStringLiteral("Frmjhd"), [] { kv::forms::showDefault<Frmjhd>(); });
}
