/*
 * Passes the xshs setting to SmallTableWindow, which does the window's work.
 */
#include "app/masterdata/frmxshs.h"

Frmxshs::Frmxshs(QWidget* parent) : SmallTableWindow(masterdata::xshsSetting(), parent) {}
