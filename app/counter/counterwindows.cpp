/*
 * Gives the main window one opener for each of three window names; a form is shown when its opener
 * is called, not when it is registered.
 */
#include "app/counter/counterwindows.h"

#include "app/counter/fpos.h"
#include "app/counter/frmlslq.h"
#include "app/counter/frmrjs.h"
#include "app/shell/frmmain.h"
#include "platform/forms/windowregistry.h"

void registerCounterWindows() {
  frmmain::setOpener(QStringLiteral("Fpos"), [] { kv::forms::showDefault<Fpos>(); });
  frmmain::setOpener(QStringLiteral("Frmlslq"), [] { kv::forms::showDefault<Frmlslq>(); });
  frmmain::setOpener(QStringLiteral("Frmrjs"), [] { kv::forms::showDefault<Frmrjs>(); });
}
