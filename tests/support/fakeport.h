#pragma once
// A raw port for tests: keeps the bytes of every document instead of printing them, and fails
// where a test tells it to.
#include <QStringList>

#include "platform/port/rawport.h"

namespace kv::test {

class FakePort : public kv::port::RawPort {
 public:
  QByteArray bytes;    // everything written, all documents together
  QStringList opened;  // the name of every successful open
  int closes = 0;      // closes of an open port
  bool isOpen = false;
  bool failOpen = false;                           // open refuses
  bool failWrite = false;                          // write refuses and keeps nothing
  QString failure = QStringLiteral("端口不可用");  // error() of a refused call

  bool open(const QString& name) override;
  bool write(const QByteArray& data) override;
  bool close() override;
  QString error() const override { return error_; }

 private:
  QString error_;
};

// Installs a FakePort for its lifetime, then restores the real port.
class ScopedPort {
 public:
  ScopedPort();
  ~ScopedPort();
  ScopedPort(const ScopedPort&) = delete;
  ScopedPort& operator=(const ScopedPort&) = delete;

  FakePort& get() { return *p_; }
  FakePort* operator->() { return p_; }

 private:
  FakePort* p_;
};

}  // namespace kv::test
