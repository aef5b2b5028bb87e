/*
 * Ties eight report windows to the names under which the main window opens them. Registering
 * builds no window: each opener is a small function that calls showDefault for its own class when
 * it is run.
 */
#include "app/reports/reportwindows.h"

#include "app/reports/frmjhtj.h"
#include "app/reports/frmkclq.h"
#include "app/reports/frmkflq.h"
#include "app/reports/frmkftj.h"
#include "app/reports/frmkftj1.h"
#include "app/reports/frmxstj.h"
#include "app/reports/frmyf.h"
#include "app/reports/frmys.h"
#include "app/shell/frmmain.h"
#include "platform/forms/windowregistry.h"

// Must run before an opener is asked for by name. A further report window needs its include above
// and a line here, with the string and the class kept in step.
void registerReportWindows() {
  frmmain::setOpener(QStringLiteral("Frmjhtj"), [] { kv::forms::showDefault<Frmjhtj>(); });
  frmmain::setOpener(QStringLiteral("Frmkclq"), [] { kv::forms::showDefault<Frmkclq>(); });
  frmmain::setOpener(QStringLiteral("Frmkftj"), [] { kv::forms::showDefault<Frmkftj>(); });
  frmmain::setOpener(QStringLiteral("Frmxstj"), [] { kv::forms::showDefault<Frmxstj>(); });
  frmmain::setOpener(QStringLiteral("Frmyf"), [] { kv::forms::showDefault<Frmyf>(); });
  frmmain::setOpener(QStringLiteral("Frmys"), [] { kv::forms::showDefault<Frmys>(); });
  frmmain::setOpener(QStringLiteral("Frmkflq"), [] { kv::forms::showDefault<Frmkflq>(); });
  frmmain::setOpener(QStringLiteral("Frmkftj1"), [] { kv::forms::showDefault<Frmkftj1>(); });
}
