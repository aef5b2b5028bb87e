#pragma once
// Registers the report windows with the main window's menu items.
void registerReportWindows();
