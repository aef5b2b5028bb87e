// Test entry point: every test program runs headless on Qt's offscreen platform, with the
// application prepared as the program prepares it. Password hashes cost the least libsodium
// allows, so that the many logins and saved users of the tests stay quick.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/shell/passwords.h"
#include "platform/forms/application.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kv::forms::prepareApplication();
  shell::setHashCost(shell::minimumHashCost());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
