#pragma once
// What every window of the program relies on, set up once for the whole application before
// the first window opens: Qt's Chinese translations, Enter pressing a focused button, and a
// visible mark on the focused button.

namespace kv::forms {

void prepareApplication();

}  // namespace kv::forms
