#pragma once
// What the code picker's library shows its hosts: the picker, the shared object and the
// names of the enumerations. Everything else stays hidden; the tests reach the internals
// through the library's static build for tests. The public headers include their neighbours
// by their own names, so that they compile the same from the source tree and from an install
// (<cobbet/pellory.h>).
#include <QtGlobal>

#if defined(CODEPICKER_BUILDING)
#define CODEPICKER_EXPORT Q_DECL_EXPORT
#else
#define CODEPICKER_EXPORT Q_DECL_IMPORT
#endif
