/*
 * Builds the single RunState on first use and hands out references.
 */
#include "controls/printpreview/runstate.h"

namespace printpreview {

RunState& runState() {
  static RunState state;
  return state;
}

}  // namespace printpreview
