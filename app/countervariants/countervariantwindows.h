#pragma once
// Registers the counter variants with the main window's toolbar and the windows that hand a
// slip over to them.
void registerCounterVariantWindows();
