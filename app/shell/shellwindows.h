#pragma once
// Registers the shell's own windows with the main window's menu items.
void registerShellWindows();
