/*
 * Sends messages, questions and file choices through one replaceable Prompter, so callers need not
 * know whether real boxes appear. ShowMsg(), AskYesNoCancel() and PlainMsg() fetch it from
 * prompter() on each call. The style number packs button set, icon and default button into
 * separate bits, which makeMessageBox() unpacks; answerOf() turns the clicked button back into an
 * answer after the box has run.
 */
#include "platform/forms/prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kv::forms {

namespace {

// The real boxes and choosers, parented to the window the user works in.
class QtPrompter final : public Prompter {
 public:
  int messageBox(const QString& text, const QString& title, int style) override {
    // Deletes the box on return; its parent alone would keep it until the window goes.
    std::unique_ptr<QMessageBox> box(
        makeMessageBox(text, title, style, QApplication::activeWindow()));
    box->exec();
    return answerOf(*box);
  }

  QString chooseFolder(const QString& caption, const QString& start) override {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, start);
  }

  QString chooseOpenFile(const QString& caption, const QString& start,
                         const QString& filter) override {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, start, filter);
  }
};

std::unique_ptr<Prompter>& installed() {
  // Created on first use and empty until setPrompter() fills it.
  static std::unique_ptr<Prompter> p;
  return p;
}

QList<QMessageBox::StandardButton> buttonsOf(int style) {
  // The lowest four bits choose the buttons; values without a case get OK alone.
  switch (style & 0xF) {
    case MsgOkCancel:
      return {QMessageBox::Ok, QMessageBox::Cancel};
    case MsgYesNoCancel:
      return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case MsgYesNo:
      return {QMessageBox::Yes, QMessageBox::No};
    default:
      return {QMessageBox::Ok};
  }
}

QMessageBox::Icon iconOf(int style) {
  switch (style & 0x70) {
    case MsgCritical:
      return QMessageBox::Critical;
    case MsgQuestion:
      return QMessageBox::Question;
    case MsgExclamation:
      return QMessageBox::Warning;
    case MsgInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

bool isBlank(const QString& s) {
  for (QChar c : s) {
    if (c != QLatin1Char(' ')) return false;
  }
  return true;
}

}  // namespace

Prompter& prompter() {
  static QtPrompter real;
  // An installed prompter wins; setting a null one brings the real boxes back.
  if (auto& p = installed()) return *p;
  return real;
}

// The previous prompter is destroyed here, so a reference from prompter() must not be kept across
// this call.
void setPrompter(std::unique_ptr<Prompter> p) { installed() = std::move(p); }

QMessageBox* makeMessageBox(const QString& text, const QString& title, int style, QWidget* parent) {
  auto* box = new QMessageBox(parent);
  // By default Qt guesses the format, and text that looks like markup would be rendered as such.
  box->setTextFormat(Qt::PlainText);
  box->setText(text);
  // An untitled box would show the program's file name.
  box->setWindowTitle(isBlank(title) ? kSystemTitle : title);
  box->setIcon(iconOf(style));
  const auto buttons = buttonsOf(style);
  QList<QPushButton*> added;
  for (auto b : buttons) added.append(box->addButton(b));
  // Bits 8 and 9 hold the default button counted from 0: 0x200 gives 2, the third button. An index
  // past the last button falls back to the first.
  const int defaultIndex = (style >> 8) & 0x3;
  box->setDefaultButton(added.value(defaultIndex, added.first()));
  return box;
}

int answerOf(const QMessageBox& box) {
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
      return AnsOk;
    case QMessageBox::Yes:
      return AnsYes;
    case QMessageBox::No:
      return AnsNo;
    case QMessageBox::Cancel:
      return AnsCancel;
    default:
      break;
  }
  // Reached when no known button was clicked. A box with OK alone left no choice and counts as OK,
  // others as cancelled.
  const auto buttons = box.buttons();
  const bool okOnly = buttons.size() == 1 && box.standardButton(buttons.first()) == QMessageBox::Ok;
  return okOnly ? AnsOk : AnsCancel;
}

void ShowMsg(const QString& text, const QString& title, int style) {
  if (text.isEmpty()) return;
  // The title is settled here as well, so an installed prompter also receives the final one.
  const QString shown = isBlank(title) ? kSystemTitle : title;
  prompter().messageBox(text, shown, style);
}

int AskYesNoCancel(const QString& text, int defaultButton) {
  // Without a question nothing is shown and the answer is No.
  if (text.isEmpty()) return AnsNo;
  // Values other than 1 and 2 make the third button, Cancel, the default.
  int defaultStyle = MsgDefaultButton3;
  if (defaultButton == 1) {
    defaultStyle = 0;
  } else if (defaultButton == 2) {
    defaultStyle = MsgDefaultButton2;
  }
  const int answer =
      prompter().messageBox(text, QString(), MsgYesNoCancel + MsgQuestion + defaultStyle);
  // Whatever a prompter returns besides Yes or No is taken as Cancel.
  return answer == AnsYes || answer == AnsNo ? answer : AnsCancel;
}

// Unlike ShowMsg(), this passes an empty text on too.
void PlainMsg(const QString& text) { prompter().messageBox(text, kProgramTitle, MsgOk); }

}  // namespace kv::forms
