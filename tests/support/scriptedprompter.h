#pragma once
// A prompter for tests: records every box and chooser and answers from queues, so that no
// test ever waits for a person.
#include <deque>
#include <vector>

#include "platform/forms/prompter.h"

namespace kv::test {

struct ShownBox {
  QString text;
  QString title;
  int style = 0;
};

class ScriptedPrompter : public kv::forms::Prompter {
 public:
  std::vector<ShownBox> boxes;               // every box, in order
  std::deque<int> answers;                   // next answers to boxes
  int defaultAnswer = kv::forms::AnsCancel;  // when answers is empty (OK-only boxes give OK)
  std::deque<QString> folders;               // next folder choices; empty = cancelled
  std::deque<QString> files;                 // next file choices; empty = cancelled
  QStringList chooserCaptions;               // captions of every folder and file chooser

  int messageBox(const QString& text, const QString& title, int style) override;
  QString chooseFolder(const QString& caption, const QString& start) override;
  QString chooseOpenFile(const QString& caption, const QString& start,
                         const QString& filter) override;

  // The texts of all boxes shown, in order.
  QStringList texts() const;
  // Box n (from 0) of those shown, and the last box shown. When fewer were shown the test that
  // asks fails and reads an empty box: one missing message never aborts the whole program.
  ShownBox box(size_t n) const;
  ShownBox lastBox() const;
};

// Installs a fresh ScriptedPrompter for its lifetime and restores the default afterwards.
class ScopedPrompter {
 public:
  ScopedPrompter();
  ~ScopedPrompter();
  ScopedPrompter(const ScopedPrompter&) = delete;
  ScopedPrompter& operator=(const ScopedPrompter&) = delete;

  ScriptedPrompter& get() { return *p_; }
  ScriptedPrompter* operator->() { return p_; }

 private:
  ScriptedPrompter* p_;
};

}  // namespace kv::test
