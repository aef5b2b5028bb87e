/*
 * Hooks the counter variants into the toolbar and the slip query through callbacks that run when a
 * window is asked for. The slip number travels in the shared login state field selxsdh.
 */
#include "app/countervariants/countervariantwindows.h"

#include "app/counter/frmlslq.h"
#include "app/countervariants/fpos1.h"
#include "app/countervariants/fpos2.h"
#include "app/countervariants/fpos4.h"
#include "app/shell/frmmain.h"
#include "app/shell/loginstate.h"
#include "platform/forms/windowregistry.h"
#include "platform/text/vb.h"

void registerCounterVariantWindows() {
  frmmain::setOpener(QStringLiteral("Fpos4"), [] { kv::forms::showDefault<Fpos4>(); });
  // The slip query's pick: an editor already open keeps its slip until 查询.
  Frmlslq::setSlipEditorOpener([] { kv::forms::showDefault<Fpos1>(); });
  frmmain::setOpener(QStringLiteral("Fpos2"), [] { showSlipViewer(ls().selxsdh); });
}

void showSlipViewer(const QString& number) {
  ls().selxsdh = kv::text::Trim(number);
  // Asked before showDefault, which loads the window and would make the answer true every time.
  const bool wasOpen = kv::forms::isLoaded<Fpos2>();
  Fpos2& viewer = kv::forms::showDefault<Fpos2>();
  if (wasOpen) viewer.LoadPosSlip();
}
