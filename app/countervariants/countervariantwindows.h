#pragma once
// Registers the counter variants with the main window's toolbar and the windows that hand a
// slip over to them.
#include <QString>

void registerCounterVariantWindows();

// Shows the slip viewer on the slip of the number (selxsdh := the number, blanks removed): the
// viewer opens, or comes forward and loads it when it is open already.
void showSlipViewer(const QString& number);
