/*
 * Sends a failure's description to the platform's prompter as a critical message.
 */
#include "controls/codepicker/failures.h"

#include "platform/forms/prompter.h"

namespace codepicker {

void showFailure(const QString& description) {
  kv::forms::prompter().messageBox(description, QString(), kv::forms::MsgCritical);
}

}  // namespace codepicker
