/*
 * Records launcher calls and puts the fakes in place of the real services; passing null to the
 * setters on destruction brings those back.
 */
#include "tests/support/fakes.h"

namespace kv::test {

bool FakeLauncher::start(const QString& program, const QStringList& args) {
  // Recorded before the result is returned, so calls told to fail are listed too.
  starts.push_back({program, args});
  return result;
}

bool FakeLauncher::openDocument(const QString& path) {
  opened << path;
  return result;
}

QString FakeLauncher::findProgram(const QString& name) const {
  const auto it = programs.find(name);
  return it == programs.end() ? QString() : it->second;
}

ScopedClock::ScopedClock(const QDateTime& now) {
  auto c = std::make_unique<FakeClock>();
  c->current = now;
  // Kept for the test's later changes, since ownership of the clock passes to the services in the
  // next line.
  c_ = c.get();
  kv::sys::setClock(std::move(c));
}

ScopedClock::~ScopedClock() { kv::sys::setClock(nullptr); }

ScopedLauncher::ScopedLauncher() {
  auto l = std::make_unique<FakeLauncher>();
  l_ = l.get();
  kv::sys::setLauncher(std::move(l));
}

ScopedLauncher::~ScopedLauncher() { kv::sys::setLauncher(nullptr); }

}  // namespace kv::test
