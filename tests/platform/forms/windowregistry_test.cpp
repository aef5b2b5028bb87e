/*
 * Checks that each window type has at most one live default instance, built by a factory on first
 * request and dropped as soon as it is closed. The fixture's request() counts how often its
 * factory runs, so the tests can tell reuse from rebuilding. The registered windows outlive a
 * single test, so TearDown closes them all.
 */
#include "platform/forms/windowregistry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

using namespace kv::forms;

namespace {

class ToolWindow : public QWidget {};

class WindowRegistry : public ::testing::Test {
 protected:
  void TearDown() override { closeAll(); }

  ToolWindow& request() {
    return defaultInstance<ToolWindow>([this] {
      ++created;
      return new ToolWindow;
    });
  }

  int created = 0;
};

}  // namespace

TEST_F(WindowRegistry, SecondRequestGetsSameWindowAndLoadsOnce) {
  EXPECT_FALSE(isLoaded<ToolWindow>());
  ToolWindow& first = request();
  ToolWindow& second = request();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(isLoaded<ToolWindow>());
  EXPECT_TRUE(first.testAttribute(Qt::WA_DeleteOnClose));
}

TEST_F(WindowRegistry, ClosedWindowIsForgottenAndDeleted) {
  // A QPointer turns null when its object is destroyed, so it can be checked after the deletion
  // without touching freed memory.
  QPointer<ToolWindow> first = &request();
  first->show();
  first->close();
  // Forgotten at once, before the pending deletion has run.
  EXPECT_FALSE(isLoaded<ToolWindow>());
  ToolWindow& next = request();
  EXPECT_EQ(created, 2);
  // Deferred deletes wait for an event loop and none runs here, so they are delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(isLoaded<ToolWindow>());
  EXPECT_EQ(&request(), &next);
}

TEST_F(WindowRegistry, ShowDefaultShowsTheOneInstance) {
  auto factory = [this] {
    ++created;
    return new ToolWindow;
  };
  ToolWindow& w = showDefault<ToolWindow>(factory);
  EXPECT_TRUE(w.isVisible());
  w.hide();  // hidden is not closed: the same window comes back
  EXPECT_EQ(&showDefault<ToolWindow>(factory), &w);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(created, 1);
}

TEST_F(WindowRegistry, CloseAllForgetsEverything) {
  QPointer<ToolWindow> w = &request();
  closeAll();
  EXPECT_TRUE(w.isNull());
  EXPECT_FALSE(isLoaded<ToolWindow>());
}
