/*
 * Connects the shell's windows to the main window. It installs the date picker, then gives frmmain
 * one opener for each window under a string key. The keys are the class names exactly as spelled,
 * so frmAbout begins with a small letter. Registering shows no window: that happens when an opener
 * is run.
 */
#include "app/shell/shellwindows.h"

#include "app/shell/frmabout.h"
#include "app/shell/frmbak.h"
#include "app/shell/frmbak1.h"
#include "app/shell/frmdate.h"
#include "app/shell/frmdele.h"
#include "app/shell/frmdw.h"
#include "app/shell/frmmain.h"
#include "app/shell/frmpass.h"
#include "app/shell/frmsel.h"
#include "app/shell/frmuser.h"
#include "platform/forms/windowregistry.h"

void registerShellWindows() {
  installDatePicker();
  frmmain::setOpener(QStringLiteral("Frmdw"), [] { kv::forms::showDefault<Frmdw>(); });
  frmmain::setOpener(QStringLiteral("Frmbak"), [] { kv::forms::showDefault<Frmbak>(); });
  frmmain::setOpener(QStringLiteral("Frmbak1"), [] { kv::forms::showDefault<Frmbak1>(); });
  frmmain::setOpener(QStringLiteral("Frmdele"), [] { kv::forms::showDefault<Frmdele>(); });
  frmmain::setOpener(QStringLiteral("Frmuser"), [] { kv::forms::showDefault<Frmuser>(); });
  frmmain::setOpener(QStringLiteral("Frmpass"), [] { kv::forms::showDefault<Frmpass>(); });
  frmmain::setOpener(QStringLiteral("Frmsel"), [] { kv::forms::showDefault<Frmsel>(); });
  frmmain::setOpener(QStringLiteral("frmAbout"), [] { kv::forms::showDefault<frmAbout>(); });
}
