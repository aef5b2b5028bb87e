/*
 * Gives the main window, under each window name, a function that shows the default window of one
 * master-data class. The lambdas capture nothing and do their work only when called, so
 * registering a name shows nothing yet.
 */
#include "app/masterdata/masterdatawindows.h"

#include "app/masterdata/frmkfadd.h"
#include "app/masterdata/frmpb.h"
#include "app/masterdata/frmpb1.h"
#include "app/masterdata/frmvendor.h"
#include "app/masterdata/frmwarehouse.h"
#include "app/masterdata/frmxp.h"
#include "app/masterdata/frmxshs.h"
#include "app/masterdata/frmzrgl.h"
#include "app/shell/frmmain.h"
#include "platform/forms/windowregistry.h"

// The compiler checks the class in each lambda but not the string beside it, so a misspelt name
// would still build.
void registerMasterDataWindows() {
  frmmain::setOpener(QStringLiteral("Frmpb"), [] { kv::forms::showDefault<Frmpb>(); });
  frmmain::setOpener(QStringLiteral("Frmpb1"), [] { kv::forms::showDefault<Frmpb1>(); });
  frmmain::setOpener(QStringLiteral("Frmxp"), [] { kv::forms::showDefault<Frmxp>(); });
  frmmain::setOpener(QStringLiteral("Frmkfadd"), [] { kv::forms::showDefault<Frmkfadd>(); });
  frmmain::setOpener(QStringLiteral("Frmwarehouse"),
                     [] { kv::forms::showDefault<Frmwarehouse>(); });
  frmmain::setOpener(QStringLiteral("FrmVendor"), [] { kv::forms::showDefault<FrmVendor>(); });
  frmmain::setOpener(QStringLiteral("Frmzrgl"), [] { kv::forms::showDefault<Frmzrgl>(); });
  frmmain::setOpener(QStringLiteral("Frmxshs"), [] { kv::forms::showDefault<Frmxshs>(); });
}
