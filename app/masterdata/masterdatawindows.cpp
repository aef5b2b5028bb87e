#include "app/masterdata/masterdatawindows.h"

#include "app/shell/frmmain.h"
#include "platform/forms/windowregistry.h"

void registerMasterDataWindows() {}
