/*
 * Checks the clock, the launcher and the machine name that the program reaches through global
 * accessors. The scoped fakes replace what an accessor returns until their block ends, and the
 * tests look on both sides of that end.
 */
#include "platform/system/services.h"

#include <gtest/gtest.h>

#include "tests/support/fakes.h"

namespace sys = kv::sys;

TEST(Clock, FakeClockGivesTodayAndSystemClockComesBack) {
  {
    kv::test::ScopedClock fake(QDateTime(QDate(2023, 12, 31), QTime(23, 59)));
    EXPECT_EQ(sys::clock().today(), QDate(2023, 12, 31));
    fake.set(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    EXPECT_EQ(sys::clock().today(), QDate(2024, 1, 1));
  }
  // The fake went with the block above, so this reads the real time. Two seconds allow for the
  // delay between the two readings.
  const qint64 skew = sys::clock().now().secsTo(QDateTime::currentDateTime());
  EXPECT_LE(std::abs(skew), 2);
}

TEST(Launcher, RealLauncherFailsWithoutAProgramOrFile) {
  sys::Launcher& real = sys::launcher();
  EXPECT_FALSE(real.start(QStringLiteral("/nonexistent/korvane-calc"), {}));
  EXPECT_FALSE(real.openDocument(QStringLiteral("/nonexistent/Korvane.chm")));
  EXPECT_TRUE(real.findProgram(QStringLiteral("no-such-program-kv")).isEmpty());
  EXPECT_FALSE(real.findProgram(QStringLiteral("sh")).isEmpty());
}

TEST(Launcher, FakeRecordsAndRestores) {
  // The address is kept to prove that the very same launcher is back afterwards, not just another
  // real one.
  sys::Launcher* before = &sys::launcher();
  {
    kv::test::ScopedLauncher fake;
    fake->programs[QStringLiteral("calc")] = QStringLiteral("/usr/bin/calc");
    EXPECT_TRUE(sys::launcher().start(QStringLiteral("calc"), {QStringLiteral("-x")}));
    ASSERT_EQ(fake->starts.size(), 1u);
    EXPECT_EQ(fake->starts[0].args, QStringList{QStringLiteral("-x")});
    EXPECT_EQ(sys::launcher().findProgram(QStringLiteral("calc")), QStringLiteral("/usr/bin/calc"));
  }
  EXPECT_EQ(&sys::launcher(), before);
}

TEST(MachineName, IsTheHostNameWithinTheBuffer) {
  const QString name = sys::GetMachineName();
  EXPECT_FALSE(name.isEmpty());
  EXPECT_LE(name.size(), 255);
  // Compared as a prefix, so a host name cut to the length limit still passes.
  EXPECT_TRUE(QSysInfo::machineHostName().startsWith(name));
}
