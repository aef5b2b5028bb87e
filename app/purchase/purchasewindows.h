#pragma once
// Registers the purchase receipt window with the main window's menu item and toolbar button.
void registerPurchaseWindows();
