/*
 * Checks the message functions at two levels. With a scripted prompter in place, each call is
 * recorded as a box with text, title and numeric style, and queued answers are handed back in
 * order, so no window opens. The last groups build the real message box from a style number, press
 * or close it and read the answer, and check that the scripted prompter gives way to the previous
 * one at the end of its scope.
 */
#include "platform/forms/prompter.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "tests/support/scriptedprompter.h"

using namespace kv::forms;
using kv::test::ScopedPrompter;

TEST(ShowMsg, EmptyTextShowsNothingButBlankTextIsShown) {
  ScopedPrompter p;
  ShowMsg(QString(), QStringLiteral("错误信息"));
  EXPECT_TRUE(p->boxes.empty());
  ShowMsg(QStringLiteral("  "), QString());
  ASSERT_EQ(p->boxes.size(), 1u);
  EXPECT_EQ(p->boxes[0].text, QStringLiteral("  "));
}

// A missing or blank title is replaced by the standard one, and the style is 48 unless the caller
// gives another.
TEST(ShowMsg, TitleAndStyle) {
  struct Case {
    QString title;
    QString shown;
  };
  const Case cases[] = {
      {QStringLiteral("错误信息"), QStringLiteral("错误信息")},
      {QString(), QStringLiteral("系统提示")},
      {QStringLiteral("   "), QStringLiteral("系统提示")},
      {QStringLiteral("系统提示"), QStringLiteral("系统提示")},
      {QStringLiteral(" 注意 "), QStringLiteral(" 注意 ")},  // kept as given, not trimmed
  };
  for (const auto& c : cases) {
    // A new prompter for each case, so boxes[0] is always this case's box.
    ScopedPrompter p;
    ShowMsg(QStringLiteral("库存不足"), c.title);
    ASSERT_EQ(p->boxes.size(), 1u);
    EXPECT_EQ(p->boxes[0].title, c.shown) << c.title.toStdString();
    EXPECT_EQ(p->boxes[0].style, 48);
  }
  ScopedPrompter p;
  ShowMsg(QStringLiteral("x"), QString(), MsgOk + MsgInformation);
  EXPECT_EQ(p->boxes.at(0).style, 64);
}

TEST(AskYesNoCancel, EmptyTextAnswersNoWithoutBox) {
  ScopedPrompter p;
  // Yes is queued, so getting 7 (No) shows that the answer did not come from the prompter.
  p->answers = {AnsYes};
  EXPECT_EQ(AskYesNoCancel(QString()), 7);
  EXPECT_TRUE(p->boxes.empty());
}

TEST(AskYesNoCancel, DefaultButtonNumberGivesStyle) {
  struct Case {
    int number;
    int style;
  };
  // The style is 3 (Yes, No, Cancel) + 32 (question icon) plus the default button: nothing for the
  // first, 256 for the second, 512 for the third. Number 0 is treated like 3.
  const Case cases[] = {{1, 3 + 32}, {2, 3 + 32 + 256}, {3, 3 + 32 + 512}, {0, 3 + 32 + 512}};
  for (const auto& c : cases) {
    ScopedPrompter p;
    AskYesNoCancel(QStringLiteral("是否删除?"), c.number);
    ASSERT_EQ(p->boxes.size(), 1u);
    EXPECT_EQ(p->boxes[0].style, c.style) << c.number;
    EXPECT_EQ(p->boxes[0].title, QString());
  }
  ScopedPrompter p;
  // Without a number the second button, No, is the default.
  AskYesNoCancel(QStringLiteral("是否删除?"));
  EXPECT_EQ(p->boxes.at(0).style, 3 + 32 + 256);
}

TEST(AskYesNoCancel, PassesAnswersBack) {
  ScopedPrompter p;
  p->answers = {AnsYes, AnsNo, AnsCancel};
  EXPECT_EQ(AskYesNoCancel(QStringLiteral("a")), 6);
  EXPECT_EQ(AskYesNoCancel(QStringLiteral("b")), 7);
  EXPECT_EQ(AskYesNoCancel(QStringLiteral("c")), 2);
}

TEST(PlainMsg, OkWithoutIconUnderProgramTitle) {
  ScopedPrompter p;
  PlainMsg(QStringLiteral("完成"));
  ASSERT_EQ(p->boxes.size(), 1u);
  EXPECT_EQ(p->boxes[0].title, QStringLiteral("Korvane"));
  EXPECT_EQ(p->boxes[0].style, 0);
}

// The real box the default prompter shows: the style decides buttons, icon and default.
TEST(MessageBox, StyleGivesButtonsIconAndDefault) {
  struct Case {
    int style;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton defaultButton;
  };
  // A style is a sum of three parts. 3 + 32 + 256 = 291 reads as Yes, No and Cancel, the question
  // icon and the second button as default, which is No; with 512 it is the third, Cancel.
  const Case cases[] = {
      {48, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok},
      {0, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok},
      {1 + 16, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Critical, QMessageBox::Ok},
      {3 + 32 + 256, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::Question, QMessageBox::No},
      {3 + 32 + 512, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::Question, QMessageBox::Cancel},
      {4 + 64, QMessageBox::Yes | QMessageBox::No, QMessageBox::Information, QMessageBox::Yes},
  };
  for (const auto& c : cases) {
    // The text holds markup on purpose: the box must keep it as plain text and not render it as
    // bold. The caller owns the returned box.
    std::unique_ptr<QMessageBox> box(makeMessageBox(QStringLiteral("<b>t</b>"), "T", c.style));
    EXPECT_EQ(box->standardButtons(), c.buttons) << c.style;
    EXPECT_EQ(box->icon(), c.icon) << c.style;
    EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton) << c.style;
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
  }
}

// Closing a box counts as Cancel where there is a Cancel button, and as Ok where Ok is the only
// one.
TEST(MessageBox, AnswerIsButtonPressedAndClosingCancels) {
  struct Case {
    int style;
    QMessageBox::StandardButton press;  // NoButton: closed by the window's close box
    int answer;
  };
  const Case cases[] = {
      {3, QMessageBox::Yes, AnsYes},       {3, QMessageBox::No, AnsNo},
      {3, QMessageBox::Cancel, AnsCancel}, {3, QMessageBox::NoButton, AnsCancel},
      {1, QMessageBox::Ok, AnsOk},         {0, QMessageBox::NoButton, AnsOk},
  };
  for (const auto& c : cases) {
    std::unique_ptr<QMessageBox> box(makeMessageBox("t", "T", c.style));
    box->show();
    if (c.press == QMessageBox::NoButton) {
      box->close();
    } else {
      // click() acts at once, so no event loop has to run before answerOf() reads the box.
      box->button(c.press)->click();
    }
    EXPECT_EQ(answerOf(*box), c.answer) << c.style << " " << c.press;
  }
}

TEST(Prompter, ScopedPrompterRestoresDefault) {
  Prompter* before = &prompter();
  {
    // The inner scope ends the replacement, after which prompter() must return the very object it
    // returned before.
    ScopedPrompter p;
    EXPECT_EQ(&prompter(), &p.get());
  }
  EXPECT_EQ(&prompter(), before);
}

// A test that reads a box which never came fails there and goes on: the program runs the
// tests after it.
TEST(Prompter, AMissingBoxFailsTheTestThatReadsIt) {
  ScopedPrompter p;
  // The macro wants exactly one failure containing this text, so the comparison itself must pass:
  // reading a missing box reports the failure and yields an empty text.
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(p->lastBox().text, QString()), "none shown");
  ShowMsg(QStringLiteral("已保存"), QString());
  EXPECT_EQ(p->lastBox().text, QStringLiteral("已保存"));
  EXPECT_EQ(p->box(0).title, QStringLiteral("系统提示"));
  // Only box 0 exists, and the failure message lists the texts that were shown.
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(p->box(1).text, QString()), "1 shown: 已保存");
}
