#pragma once
// Printing a window as it looks: its picture of itself (the client area with every control) on
// the default printer, without a dialog, at the top-left of the printable area with one screen
// pixel as 15 twips, made smaller to fit a page narrower or shorter than the window.
#include <QString>

class QWidget;

namespace kv::print {

// True when the page went to the printer; false after a printer error (no printer, a refused
// or failed job), which has been shown to the user.
bool printWindowImage(QWidget& window, const QString& jobName);

}  // namespace kv::print
