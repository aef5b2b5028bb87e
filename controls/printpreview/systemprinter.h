#pragma once
// The two printers a run may print to: the back end the host set (setPrinterBackend), or else
// the system's printer, kept with its settings between runs.
#include <memory>

#include "controls/printpreview/printerbackend.h"

namespace printpreview {

// Whether the host prints through a back end of its own.
bool hostPrinterBackend();
// Stands another printer in for the system's (tests); nullptr brings the system's back.
void setSystemPrinterBackend(std::unique_ptr<PrinterBackend> backend);

}  // namespace printpreview
