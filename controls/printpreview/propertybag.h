#pragma once
// The control saves its properties in the platform's property bag.
#include "platform/forms/propertybag.h"

namespace printpreview {
using PropertyBag = kv::forms::PropertyBag;
}  // namespace printpreview
