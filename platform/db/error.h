#pragma once
#include <QString>
#include <stdexcept>

namespace kv::db {

// A failure of the database engine; what() carries the engine's text (UTF-8).
class Error : public std::runtime_error {
 public:
  Error(const QString& text, int code = 0) : std::runtime_error(text.toStdString()), code_(code) {}
  int code() const { return code_; }  // the engine's extended result code, 0 when none
  // Another connection held the file past the busy timeout (SQLITE_BUSY or SQLITE_LOCKED, in
  // any of their extended forms): nothing was written, and a later try may succeed.
  bool busy() const { return (code_ & 0xff) == 5 || (code_ & 0xff) == 6; }
  // The disk (or the file's size limit) is full (SQLITE_FULL): nothing was written.
  bool full() const { return (code_ & 0xff) == 13; }
  // The file, or its folder where the journal goes, may not be written (SQLITE_READONLY in any
  // of its extended forms): nothing was written.
  bool readOnly() const { return (code_ & 0xff) == 8; }
  QString text() const { return QString::fromUtf8(what()); }

 private:
  int code_;
};

}  // namespace kv::db
