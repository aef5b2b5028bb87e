#include "app/masterdata/masterdatawindows.h"

#include "app/masterdata/frmpb.h"
#include "app/masterdata/frmpb1.h"
#include "app/masterdata/frmxp.h"
#include "app/shell/frmmain.h"
#include "platform/forms/windowregistry.h"

void registerMasterDataWindows() {
  frmmain::setOpener(QStringLiteral("Frmpb"), [] { kv::forms::showDefault<Frmpb>(); });
  frmmain::setOpener(QStringLiteral("Frmpb1"), [] { kv::forms::showDefault<Frmpb1>(); });
  frmmain::setOpener(QStringLiteral("Frmxp"), [] { kv::forms::showDefault<Frmxp>(); });
}
