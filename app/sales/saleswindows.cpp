/*
 * Gives the main window an opener for each of three forms, which shows the form's default instance
 * only when it is run, and shows the grid slip's default instance directly.
 */
#include "app/sales/saleswindows.h"

#include "app/sales/frmbj.h"
#include "app/sales/frmdj.h"
#include "app/sales/frmkfkdlq.h"
#include "app/sales/frmxsd.h"
#include "app/shell/frmmain.h"
#include "platform/forms/windowregistry.h"

void registerSalesWindows() {
  frmmain::setOpener(QStringLiteral("Frmbj"), [] { kv::forms::showDefault<Frmbj>(); });
  frmmain::setOpener(QStringLiteral("Frmdj"), [] { kv::forms::showDefault<Frmdj>(); });
  frmmain::setOpener(QStringLiteral("Frmkfkdlq"), [] { kv::forms::showDefault<Frmkfkdlq>(); });
}

Frmxsd& showGridSlip() { return kv::forms::showDefault<Frmxsd>(); }
