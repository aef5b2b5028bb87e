#pragma once
// Tells the main window how every subsystem's windows open. The program and its tests call it
// alike, so a window the program opens is one its tests can open.

void registerAllWindows();
