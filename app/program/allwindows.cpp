#include "app/program/allwindows.h"

#include "app/counter/counterwindows.h"
#include "app/masterdata/masterdatawindows.h"
#include "app/purchase/purchasewindows.h"
#include "app/sales/saleswindows.h"
#include "app/shell/shellwindows.h"

void registerAllWindows() {
  registerShellWindows();
  registerMasterDataWindows();
  registerPurchaseWindows();
  registerCounterWindows();
  registerSalesWindows();
}
