// Test entry point: every test program runs headless on Qt's offscreen platform, with the
// application prepared as the program prepares it.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/forms/application.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kv::forms::prepareApplication();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
