/*
 * Ties the names Frmjhd1, Frmjhd2 and Frmjhd3 to openers for their windows; registering shows
 * nothing, a window comes up when its opener runs.
 */
#include "app/stockdocs/stockdocswindows.h"

#include "app/shell/frmmain.h"
#include "app/stockdocs/frmjhd1.h"
#include "app/stockdocs/frmjhd2.h"
#include "app/stockdocs/frmjhd3.h"
#include "platform/forms/windowregistry.h"

void registerStockDocsWindows() {
  frmmain::setOpener(QStringLiteral("Frmjhd1"), [] { kv::forms::showDefault<Frmjhd1>(); });
  frmmain::setOpener(QStringLiteral("Frmjhd2"), [] { kv::forms::showDefault<Frmjhd2>(); });
  frmmain::setOpener(QStringLiteral("Frmjhd3"), [] { kv::forms::showDefault<Frmjhd3>(); });
}
