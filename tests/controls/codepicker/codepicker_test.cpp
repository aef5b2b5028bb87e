/*
 * Pins the title the library reports, so changing it fails here.
 */
#include "controls/codepicker/codepicker.h"

#include <gtest/gtest.h>

TEST(CodePickerLibrary, IsCobbet) { EXPECT_EQ(codepicker::libraryTitle(), "Cobbet"); }
