/*
 * Opens the general small-table window with the settings for suppliers.
 */
#include "app/masterdata/frmvendor.h"

FrmVendor::FrmVendor(QWidget* parent) : SmallTableWindow(masterdata::vendorSetting(), parent) {}
