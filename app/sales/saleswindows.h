#pragma once
// Registers the sales windows with the main window's menu items.
void registerSalesWindows();

class Frmxsd;
// The grid sales slip: no menu item opens it; code shows its default instance this way.
Frmxsd& showGridSlip();
