#pragma once
// Driving modal windows from a test: nothing ever waits for a person.
#include <QDialog>
#include <functional>

namespace kv::test {

// Runs open(), which shows a modal window (at once or after events it waits for), and
// meanwhile act() on that window, which must close it. A window that does not come, or that
// act() leaves open, fails the test; a window left open is closed so that nothing hangs.
void whileModal(const std::function<void()>& open, const std::function<void(QDialog&)>& act);

}  // namespace kv::test
