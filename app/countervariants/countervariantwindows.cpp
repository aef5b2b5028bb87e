#include "app/countervariants/countervariantwindows.h"

#include "app/countervariants/fpos4.h"
#include "app/shell/frmmain.h"
#include "platform/forms/windowregistry.h"

void registerCounterVariantWindows() {
  frmmain::setOpener(QStringLiteral("Fpos4"), [] { kv::forms::showDefault<Fpos4>(); });
}
