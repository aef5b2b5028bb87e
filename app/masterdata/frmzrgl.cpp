/*
 * Passes the zrgl setting to SmallTableWindow, which does the window's work.
 */
#include "app/masterdata/frmzrgl.h"

Frmzrgl::Frmzrgl(QWidget* parent) : SmallTableWindow(masterdata::zrglSetting(), parent) {}
