#include "app/reports/reportwindows.h"

#include "app/reports/frmjhtj.h"
#include "app/reports/frmkclq.h"
#include "app/reports/frmkftj.h"
#include "app/reports/frmxstj.h"
#include "app/shell/frmmain.h"
#include "platform/forms/windowregistry.h"

void registerReportWindows() {
  frmmain::setOpener(QStringLiteral("Frmjhtj"), [] { kv::forms::showDefault<Frmjhtj>(); });
  frmmain::setOpener(QStringLiteral("Frmkclq"), [] { kv::forms::showDefault<Frmkclq>(); });
  frmmain::setOpener(QStringLiteral("Frmkftj"), [] { kv::forms::showDefault<Frmkftj>(); });
  frmmain::setOpener(QStringLiteral("Frmxstj"), [] { kv::forms::showDefault<Frmxstj>(); });
}
