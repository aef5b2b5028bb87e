/*
 * Keeps the single login state, created on first use. A reset destroys the old object, so
 * references taken earlier become invalid.
 */
#include "app/shell/loginstate.h"

#include <memory>

namespace shell {

namespace {
std::unique_ptr<LoginState>& instance() {
  static std::unique_ptr<LoginState> state = std::make_unique<LoginState>();
  return state;
}
}  // namespace

LoginState& ls() { return *instance(); }

void resetLoginState() { instance() = std::make_unique<LoginState>(); }

}  // namespace shell
