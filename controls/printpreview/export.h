#pragma once
// What the print-and-preview library shows its hosts; everything else stays hidden.
#include <QtGlobal>

#if defined(PRINTPREVIEW_BUILDING)
#define PRINTPREVIEW_EXPORT Q_DECL_EXPORT
#else
#define PRINTPREVIEW_EXPORT Q_DECL_IMPORT
#endif
