#include "app/shell/shellwindows.h"

#include "app/shell/frmdw.h"
#include "app/shell/frmmain.h"
#include "platform/forms/windowregistry.h"

void registerShellWindows() {
  frmmain::setOpener(QStringLiteral("Frmdw"), [] { kv::forms::showDefault<Frmdw>(); });
}
