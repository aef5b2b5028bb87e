#include "app/counter/counterwindows.h"

#include "app/counter/frmlslq.h"
#include "app/counter/frmrjs.h"
#include "app/shell/frmmain.h"
#include "platform/forms/windowregistry.h"

void registerCounterWindows() {
  frmmain::setOpener(QStringLiteral("Frmlslq"), [] { kv::forms::showDefault<Frmlslq>(); });
  frmmain::setOpener(QStringLiteral("Frmrjs"), [] { kv::forms::showDefault<Frmrjs>(); });
}
