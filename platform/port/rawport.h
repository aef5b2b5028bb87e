#pragma once
// The raw text port "LPT1": receipts are sent to it as bytes, unchanged, for one document at a
// time (open, write, close). On this system the port is the device named by the environment
// variable KORVANE_LPT1, else /dev/lp0. The port is a replaceable service so that tests see the
// bytes instead of a printer.
#include <QByteArray>
#include <QString>
#include <memory>

namespace kv::port {

class RawPort {
 public:
  virtual ~RawPort() = default;
  // Opens the named port for one document; false when it is not a known port or cannot be
  // opened, error() then says why. Opening again first closes the previous document.
  virtual bool open(const QString& name) = 0;
  // Sends the bytes as they are; false when the port is not open or the write fails.
  virtual bool write(const QByteArray& bytes) = 0;
  // Ends the document; false when the last bytes could not be delivered. A port that is not
  // open closes without error.
  virtual bool close() = 0;
  // Why the last failing call failed (empty after a success).
  virtual QString error() const = 0;
};

RawPort& rawPort();
void setRawPort(std::unique_ptr<RawPort> p);  // nullptr restores the real port

// The device behind a port name: for "LPT1" (any case) KORVANE_LPT1 when set and not empty,
// else "/dev/lp0"; empty for any other name. A device named by KORVANE_LPT1 that does not exist
// is created as a file (so receipts can be collected in one); /dev/lp0 is never created.
QString deviceOf(const QString& name);

// Sends one whole document: open, write, close. The port is closed whatever happens; on
// failure error (when given) receives the reason and false is returned.
bool sendDocument(const QString& name, const QByteArray& bytes, QString* error = nullptr);

}  // namespace kv::port
