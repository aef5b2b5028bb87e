#pragma once
// The control saves its properties in the platform's property bag.
#include <korvane/platform/forms/propertybag.h>

namespace printpreview {
using PropertyBag = kv::forms::PropertyBag;
}  // namespace printpreview
