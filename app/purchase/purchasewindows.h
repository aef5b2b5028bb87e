#pragma once
#include <QString>

// Registers the purchase receipt window with the main window's menu item and toolbar button.
void registerPurchaseWindows();

// Shows one stored receipt in the purchase receipt window as a viewer (增加 to 放弃 hidden
// until the window closes), loading the window when it is not open. A receipt being entered
// or changed there is never replaced: the hand-over is refused with a message and false.
bool showReceiptViewer(const QString& number);
