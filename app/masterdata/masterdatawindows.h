#pragma once
// Registers the master-data windows with the main window's menu items.
void registerMasterDataWindows();
