/*
 * Runs the registration function of one subsystem after another; the purchase one, for example,
 * gives the main window an opener under a window name, so a new subsystem needs its own call here.
 */
#include "app/program/allwindows.h"

#include "app/counter/counterwindows.h"
#include "app/countervariants/countervariantwindows.h"
#include "app/masterdata/masterdatawindows.h"
#include "app/purchase/purchasewindows.h"
#include "app/reports/reportwindows.h"
#include "app/sales/saleswindows.h"
#include "app/shell/shellwindows.h"
#include "app/stockdocs/stockdocswindows.h"

void registerAllWindows() {
  registerShellWindows();
  registerMasterDataWindows();
  registerPurchaseWindows();
  registerCounterWindows();
  registerStockDocsWindows();
  registerCounterVariantWindows();
  registerSalesWindows();
  registerReportWindows();
}
