#pragma once
// What the print-and-preview library shows its hosts: the control, its printer and its errors.
// Everything else stays hidden; the tests reach the internals through the library's static
// build for tests. The public headers include their neighbours by their own names, so that
// they compile the same from the source tree and from an install (<quillon/tessadel.h>).
#include <QtGlobal>

#if defined(PRINTPREVIEW_BUILDING)
#define PRINTPREVIEW_EXPORT Q_DECL_EXPORT
#else
#define PRINTPREVIEW_EXPORT Q_DECL_IMPORT
#endif
