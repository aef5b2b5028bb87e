#pragma once
// The host's own saved form settings, named like the platform's header.
#include <QMap>
#include <QString>

namespace delivery::forms {

using PropertyBag = QMap<QString, QString>;

}  // namespace delivery::forms
