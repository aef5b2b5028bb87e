#pragma once
// Registers the opening-stock, stocktaking and transfer windows with the main window's menu.
void registerStockDocsWindows();
