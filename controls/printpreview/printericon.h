#pragma once
// The picture of the print buttons: the desktop theme's printer, else a small drawn one.
#include <QIcon>

namespace printpreview {

QIcon printerIcon();

}  // namespace printpreview
