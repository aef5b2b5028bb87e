#pragma once
// The picker saves its properties in the platform's property bag.
#include <korvane/platform/forms/propertybag.h>

namespace codepicker {
using PropertyBag = kv::forms::PropertyBag;
}  // namespace codepicker
