/*
 * Stands in for the user: each box or chooser is recorded first, then answered from the front of a
 * queue the test has filled. ScopedPrompter hands ownership of the prompter to the forms layer and
 * keeps only a raw pointer for the test.
 */
#include "tests/support/scriptedprompter.h"

#include <gtest/gtest.h>

namespace kv::test {

namespace {

QString takeFront(std::deque<QString>& queue) {
  if (queue.empty()) return {};
  QString s = queue.front();
  queue.pop_front();
  return s;
}

}  // namespace

int ScriptedPrompter::messageBox(const QString& text, const QString& title, int style) {
  boxes.push_back({text, title, style});
  // A queued answer is used up even by an OK-only box, so the queue must count those too.
  if (!answers.empty()) {
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  // Only the low four bits select the buttons: style 0x41 is compared as 1.
  return (style & 0xF) == kv::forms::MsgOk ? int(kv::forms::AnsOk) : defaultAnswer;
}

QString ScriptedPrompter::chooseFolder(const QString& caption, const QString&) {
  chooserCaptions << caption;
  return takeFront(folders);
}

QString ScriptedPrompter::chooseOpenFile(const QString& caption, const QString&, const QString&) {
  chooserCaptions << caption;
  return takeFront(files);
}

QStringList ScriptedPrompter::texts() const {
  QStringList out;
  for (const auto& b : boxes) out << b.text;
  return out;
}

ScopedPrompter::ScopedPrompter() {
  auto p = std::make_unique<ScriptedPrompter>();
  // Taken before the move, which leaves p null.
  p_ = p.get();
  kv::forms::setPrompter(std::move(p));
}

ScopedPrompter::~ScopedPrompter() { kv::forms::setPrompter(nullptr); }

ShownBox ScriptedPrompter::box(size_t n) const {
  if (n < boxes.size()) return boxes[n];
  ADD_FAILURE() << "box " << n << " asked for, " << boxes.size()
                << " shown: " << texts().join(u'|').toStdString();
  return {};
}

ShownBox ScriptedPrompter::lastBox() const {
  if (!boxes.empty()) return boxes.back();
  ADD_FAILURE() << "a box asked for, none shown";
  return {};
}

}  // namespace kv::test
