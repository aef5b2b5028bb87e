/*
 * Sends the bytes of a document to the device or file behind a port name. sendDocument takes the
 * installed replacement port, or else the one process-wide DevicePort, and runs open, write and
 * close on it in that order. DevicePort clears its error text at the start of each of these calls,
 * so a reason has to be read before the next call is made.
 */
#include "platform/port/rawport.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QtGlobal>
#include <cerrno>

namespace kv::port {

namespace {

const QString kLpt1 = QStringLiteral("LPT1");

class DevicePort final : public RawPort {
 public:
  ~DevicePort() override { closeFd(); }

  bool open(const QString& name) override {
    closeFd();
    error_.clear();
    const QString device = deviceOf(name);
    if (device.isEmpty()) return fail(QStringLiteral("未知的端口：%1").arg(name));
    // O_TRUNC below empties an existing regular file at each open, so it holds the latest document
    // only. KORVANE_LPT1 set to /dev/lp0 itself counts as the default device and creates nothing.
    int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
    // Only a device the user named may be created; the default device must already exist.
    if (device != defaultDevice()) flags |= O_CREAT | O_TRUNC;
    const QByteArray path = QFile::encodeName(device);
    do {
      fd_ = ::open(path.constData(), flags, 0600);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
      return fail(QStringLiteral("无法打开端口 %1（%2）：%3")
                      .arg(name.toUpper(), device, qt_error_string(errno)));
    }
    name_ = name.toUpper();
    return true;
  }

  bool write(const QByteArray& bytes) override {
    error_.clear();
    if (fd_ < 0) return fail(QStringLiteral("端口未打开"));
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
      const ssize_t n = ::write(fd_, p, static_cast<size_t>(left));
      if (n < 0 && errno == EINTR) continue;
      // A short write is normal: of 1000 bytes, n = 400 leaves 600 for the next turn. Zero is
      // reported as an I/O error, since retrying it might never end.
      if (n <= 0) {
        return fail(QStringLiteral("写入端口 %1 失败：%2")
                        .arg(name_, qt_error_string(n < 0 ? errno : EIO)));
      }
      p += n;
      left -= n;
    }
    return true;
  }

  bool close() override {
    error_.clear();
    if (fd_ < 0) return true;
    const int rc = ::close(fd_);  // not retried on EINTR: the descriptor is gone either way
    // Cleared before the result is examined, so that neither a later open nor the destructor
    // closes a descriptor number that may already be reused.
    fd_ = -1;
    if (rc != 0 && errno != EINTR)
      return fail(QStringLiteral("关闭端口 %1 失败：%2").arg(name_, qt_error_string(errno)));
    return true;
  }

  QString error() const override { return error_; }

 private:
  static QString defaultDevice() { return QStringLiteral("/dev/lp0"); }

  bool fail(const QString& why) {
    error_ = why;
    return false;
  }

  void closeFd() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  int fd_ = -1;
  QString name_;
  QString error_;
};

std::unique_ptr<RawPort>& installedPort() {
  static std::unique_ptr<RawPort> p;
  return p;
}

}  // namespace

QString deviceOf(const QString& name) {
  if (name.compare(kLpt1, Qt::CaseInsensitive) != 0) return {};
  const QString configured = qEnvironmentVariable("KORVANE_LPT1");
  return configured.isEmpty() ? QStringLiteral("/dev/lp0") : configured;
}

RawPort& rawPort() {
  static DevicePort real;
  if (auto& p = installedPort()) return *p;
  return real;
}

void setRawPort(std::unique_ptr<RawPort> p) { installedPort() = std::move(p); }

bool sendDocument(const QString& name, const QByteArray& bytes, QString* error) {
  RawPort& port = rawPort();
  bool ok = port.open(name) && port.write(bytes);
  // Taken before close(), which clears the error text. A close failure counts only when all went
  // well so far, so the first reason wins.
  QString why = ok ? QString() : port.error();
  if (!port.close() && ok) {
    ok = false;
    why = port.error();
  }
  if (error) *error = why;
  return ok;
}

}  // namespace kv::port
