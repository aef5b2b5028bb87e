#pragma once
// Every message box, question box and file or folder chooser of the program goes through the
// prompter, so that tests can install a scripted one that records texts and gives answers.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/text/titles.h"

class QMessageBox;
class QWidget;

namespace kv::forms {

// Message box styles, the values the windows pass (buttons + icon).
enum MsgStyle : int {
  MsgOk = 0,
  MsgOkCancel = 1,
  MsgYesNoCancel = 3,
  MsgYesNo = 4,
  MsgCritical = 16,
  MsgQuestion = 32,
  MsgExclamation = 48,
  MsgInformation = 64,
  MsgDefaultButton2 = 256,
  MsgDefaultButton3 = 512,
};

// Answers of a box.
enum MsgAnswer : int { AnsOk = 1, AnsCancel = 2, AnsYes = 6, AnsNo = 7 };

class Prompter {
 public:
  virtual ~Prompter() = default;
  // Shows a modal box; returns the button pressed (MsgAnswer); closing the box counts as Cancel
  // (or OK for a box with only an OK button).
  virtual int messageBox(const QString& text, const QString& title, int style) = 0;
  // Asks for a folder; an empty result means cancelled.
  virtual QString chooseFolder(const QString& caption, const QString& start) = 0;
  // Asks for a file to open; an empty result means cancelled.
  virtual QString chooseOpenFile(const QString& caption, const QString& start,
                                 const QString& filter) = 0;
};

// The prompter in use; the default one shows real Qt boxes parented to the active window.
Prompter& prompter();
// Installs another prompter (tests); passing nullptr restores the default.
void setPrompter(std::unique_ptr<Prompter> p);

using kv::text::kProgramTitle;
using kv::text::kSystemTitle;

// Shows text with a title in a modal box. An empty text shows nothing; a title that is empty
// or all blanks shows as "系统提示". The default style is one OK button with the exclamation icon.
void ShowMsg(const QString& text, const QString& title = QString(), int style = MsgExclamation);

// Asks a Yes/No/Cancel question with the question icon and an empty title.
// defaultButton: 2 (the default) No, 1 Yes, any other number (0 and 3 included) Cancel.
// Returns 6 (Yes), 7 (No) or 2 (Cancel); an empty question returns 7 without a box.
int AskYesNoCancel(const QString& text, int defaultButton = 2);

// A plain message box: OK button, no icon, the program's title.
void PlainMsg(const QString& text);

// The Qt box the default prompter shows for a style value: low 4 bits the buttons (0 OK,
// 1 OK/Cancel, 3 Yes/No/Cancel, 4 Yes/No), bits 4-6 the icon, 256/512 the second/third button
// as default. A title that is empty or all blanks shows as "系统提示". The caller owns the box.
QMessageBox* makeMessageBox(const QString& text, const QString& title, int style,
                            QWidget* parent = nullptr);
// The answer (MsgAnswer) of a box made by makeMessageBox once it has been closed: the button
// pressed; a box closed without a button counts as Cancel, or OK when OK is its only button.
int answerOf(const QMessageBox& box);

}  // namespace kv::forms
