/*
 * Runs the three application-wide set-up steps in turn, translations first, and keeps no state.
 */
#include "platform/forms/application.h"

#include "platform/forms/enterfilter.h"
#include "platform/forms/focusmark.h"
#include "platform/forms/qttranslations.h"

namespace kv::forms {

void prepareApplication() {
  loadQtTranslations();
  installEnterPressesButtons();
  installFocusMark();
}

}  // namespace kv::forms
