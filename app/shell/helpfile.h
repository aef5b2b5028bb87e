#pragma once
// The program's help: the help file named at start-up ("Korvane.chm" beside the program),
// opened with the desktop's program for it.

namespace shell {

// Opens ls().helpFile through the launcher; a missing file or a failed start is reported in a
// message box naming the file.
void showHelpFile();

}  // namespace shell
