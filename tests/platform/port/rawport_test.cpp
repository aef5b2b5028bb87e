/*
 * Checks that documents reach a printer port byte for byte and that failures come back as a false
 * result with an error text. The port name is first turned into a device path, which an
 * environment variable can redirect, so the tests print into temporary files. The last test swaps
 * the real port for a fake, and checks that sendDocument uses it and that the real one returns
 * afterwards.
 */
#include "platform/port/rawport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "tests/support/fakeport.h"

namespace port = kv::port;

namespace {

// Sets KORVANE_LPT1 (or removes it) for the test and puts back what was there.
class ScopedDeviceVariable {
 public:
  explicit ScopedDeviceVariable(const std::optional<QString>& value) {
    // Read before the variable is changed. A variable that was set but empty is saved as an empty
    // string, so it is put back as set and not removed.
    if (qEnvironmentVariableIsSet(kName)) saved_ = qEnvironmentVariable(kName);
    if (value)
      qputenv(kName, value->toLocal8Bit());
    else
      qunsetenv(kName);
  }
  ~ScopedDeviceVariable() {
    if (saved_)
      qputenv(kName, saved_->toLocal8Bit());
    else
      qunsetenv(kName);
  }

 private:
  static constexpr const char* kName = "KORVANE_LPT1";
  std::optional<QString> saved_;
};

// The marker text keeps a file that cannot be opened from passing as an empty document.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The length is explicit because the data holds a zero byte, where the constructor would otherwise
// stop.
const QByteArray kReceipt("\x1C&\r\n\x1Ck\x00\r\n\xC9\xCC\xA9\xA1 \r\n", 14);

}  // namespace

TEST(RawPort, DeviceComesFromTheVariableElseTheParallelPort) {
  {
    ScopedDeviceVariable var(QStringLiteral("/tmp/receipt.prn"));
    EXPECT_EQ(port::deviceOf(QStringLiteral("LPT1")), QStringLiteral("/tmp/receipt.prn"));
    EXPECT_EQ(port::deviceOf(QStringLiteral("lpt1")), QStringLiteral("/tmp/receipt.prn"));
    EXPECT_TRUE(port::deviceOf(QStringLiteral("LPT2")).isEmpty());
  }
  // The first case removes the variable, the second sets it to an empty string; both must fall
  // back to the default device.
  for (const std::optional<QString>& unset : {std::optional<QString>(), std::optional(QString())}) {
    ScopedDeviceVariable var(unset);
    EXPECT_EQ(port::deviceOf(QStringLiteral("LPT1")), QStringLiteral("/dev/lp0"));
  }
}

TEST(RawPort, WritesTheBytesUnchangedToTheNamedDevice) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("lpt1.prn"));
  ScopedDeviceVariable var(path);
  port::RawPort& p = port::rawPort();

  ASSERT_TRUE(p.open(QStringLiteral("LPT1"))) << p.error().toStdString();
  // The first five bytes end just after the second \x1C, so the document is split between it and
  // its "k", and the second write carries the zero byte.
  EXPECT_TRUE(p.write(kReceipt.left(5)));
  EXPECT_TRUE(p.write(kReceipt.mid(5)));
  EXPECT_TRUE(p.close());
  EXPECT_EQ(readAll(path), kReceipt);

  // The next document replaces the previous one, as a new print to the port.
  QString error = QStringLiteral("stale");
  // The error starts out filled to show that a successful send clears it.
  EXPECT_TRUE(port::sendDocument(QStringLiteral("LPT1"), "AB\r\n", &error));
  EXPECT_TRUE(error.isEmpty());
  EXPECT_EQ(readAll(path), QByteArray("AB\r\n"));
}

TEST(RawPort, ReportsPortsThatCannotBeOpenedOrWritten) {
  QTemporaryDir dir;
  const struct {
    QString name, device;
  } unopenable[] = {
      {QStringLiteral("LPT1"), dir.filePath(QStringLiteral("missing/lpt1.prn"))},
      {QStringLiteral("LPT1"), dir.path()},  // a folder
      {QStringLiteral("LPT2"), dir.filePath(QStringLiteral("lpt2.prn"))},
  };
  port::RawPort& p = port::rawPort();
  for (const auto& c : unopenable) {
    // The variable redirects only LPT1, so LPT2 fails even though this path could be written.
    ScopedDeviceVariable var(c.device);
    EXPECT_FALSE(p.open(c.name)) << c.device.toStdString();
    EXPECT_TRUE(p.error().contains(c.name)) << p.error().toStdString();
    EXPECT_FALSE(p.write("x"));
    EXPECT_FALSE(p.error().isEmpty());
    // Closing a port that never opened counts as success.
    EXPECT_TRUE(p.close());
    QString error;
    EXPECT_FALSE(port::sendDocument(c.name, "x", &error));
    EXPECT_FALSE(error.isEmpty());
  }

  // This device opens normally, so the failure comes after the open, unlike in the cases above.
  ScopedDeviceVariable full(QStringLiteral("/dev/full"));  // every write fails: no space left
  QString error;
  EXPECT_FALSE(port::sendDocument(QStringLiteral("LPT1"), kReceipt, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("LPT1"))) << error.toStdString();
}

TEST(RawPort, TheDefaultDeviceIsNeverCreated) {
  // With a real port the open could succeed, and the test would prove nothing. Without one,
  // opening the path for writing could create a plain file there if the user has the rights.
  if (QFile::exists(QStringLiteral("/dev/lp0"))) GTEST_SKIP() << "this machine has a parallel port";
  ScopedDeviceVariable var(std::nullopt);
  EXPECT_FALSE(port::rawPort().open(QStringLiteral("LPT1")));
  EXPECT_FALSE(QFile::exists(QStringLiteral("/dev/lp0")));
}

TEST(RawPort, FakeKeepsTheBytesFailsOnRequestAndIsRemoved) {
  port::RawPort* real = &port::rawPort();
  {
    kv::test::ScopedPort fake;
    EXPECT_TRUE(port::sendDocument(QStringLiteral("LPT1"), kReceipt));
    EXPECT_EQ(fake->bytes, kReceipt);
    EXPECT_EQ(fake->opened, QStringList{QStringLiteral("LPT1")});

    fake->failWrite = true;
    QString error;
    EXPECT_FALSE(port::sendDocument(QStringLiteral("LPT1"), "more", &error));
    EXPECT_EQ(error, fake->failure);
    EXPECT_FALSE(fake->isOpen);  // closed after the failed write
    EXPECT_EQ(fake->closes, 2);
    EXPECT_EQ(fake->bytes, kReceipt);

    fake->failOpen = true;
    EXPECT_FALSE(port::sendDocument(QStringLiteral("LPT1"), "more"));
    // Only the first two sends got past the open; the refused third one is not recorded.
    EXPECT_EQ(fake->opened.size(), 2);
  }
  EXPECT_EQ(&port::rawPort(), real);
}
