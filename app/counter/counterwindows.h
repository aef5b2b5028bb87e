#pragma once
// Registers the counter's windows with the main window's menu items and toolbar buttons.
void registerCounterWindows();
