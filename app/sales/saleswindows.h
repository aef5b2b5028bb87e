#pragma once
// Registers the sales windows with the main window's menu items.
void registerSalesWindows();
