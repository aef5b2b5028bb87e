/*
 * Keeps written bytes in memory and fails on demand, clearing the last error at the start of each
 * call that can change it.
 */
#include "tests/support/fakeport.h"

namespace kv::test {

bool FakePort::open(const QString& name) {
  error_.clear();
  // Opening an open port closes it first and counts that close, even if the new open then fails.
  if (isOpen) close();
  if (failOpen || kv::port::deviceOf(name).isEmpty()) {
    error_ = failure;
    return false;
  }
  opened << name;
  isOpen = true;
  return true;
}

bool FakePort::write(const QByteArray& data) {
  error_.clear();
  if (!isOpen || failWrite) {
    error_ = failure;
    return false;
  }
  bytes += data;
  return true;
}

bool FakePort::close() {
  error_.clear();
  if (isOpen) ++closes;
  isOpen = false;
  return true;
}

ScopedPort::ScopedPort() {
  auto p = std::make_unique<FakePort>();
  // The port's ownership moves on in the next line; this pointer is good only while the fake stays
  // installed.
  p_ = p.get();
  kv::port::setRawPort(std::move(p));
}

ScopedPort::~ScopedPort() { kv::port::setRawPort(nullptr); }

}  // namespace kv::test
