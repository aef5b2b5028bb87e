/*
 * Checks the control's properties from three sides: saving to and loading from a PropertyBag, the
 * checks made by the setters, and the effect on the two buttons and on the shared run state.
 * Loading and setting differ on purpose in these expectations: ReadProperties takes a value as it
 * stands, while a setter may replace it, refuse it with a message or throw. Expectations that
 * depend on the build are switched by KORVANE_BRANNOCK.
 */
#include <gtest/gtest.h>

#include <QToolButton>

#include "controls/printpreview/printpreview.h"
#include "controls/printpreview/propertybag.h"
#include "controls/printpreview/runstate.h"
#include "controls/printpreview/tessadel.h"
#include "tests/support/scriptedprompter.h"

using printpreview::PropertyBag;
using printpreview::Tessadel;

namespace {

// The form is the control's parent and deletes it, so the form has to be declared first and the
// control needs no delete. button() finds a child by its object name and gives null if there is
// none.
struct Face {
  QWidget form;
  Tessadel* control = new Tessadel(&form);
  QToolButton* button(const char* name) { return control->findChild<QToolButton*>(name); }
};

}  // namespace

TEST(PrintPreviewProperties, ANewControlSavesOnlyWhatDiffersFromTheDefaults) {
  Face f;
  PropertyBag bag;
  f.control->WriteProperties(bag);
  // The print button's design tooltip differs from the bag default "Print".
  EXPECT_EQ(bag.keys(), QStringList{"BtnPrint_ToolTipText"});
  EXPECT_EQ(bag.read("BtnPrint_ToolTipText", {}).toString(), "Print..");
  EXPECT_EQ(f.button("PrevBtn")->toolTip(), "Preview");
}

// An empty bag does not leave the control alone: values set beforehand, here the zoom of 150 and
// the title, go back to the defaults. The default top title is one space, not an empty text.
TEST(PrintPreviewProperties, MissingKeysReadAsTheirDefaults) {
  Face f;
  f.control->setZoom(150);
  f.control->setTopTitle("x");
  f.control->ReadProperties(PropertyBag());
  EXPECT_EQ(f.control->Zoom(), 100);
  EXPECT_EQ(f.control->TopTitle(), " ");
  EXPECT_EQ(f.control->FootTitle(), "Page :");
  EXPECT_EQ(f.control->ToolTipText(), "TolvarPrint");
  EXPECT_EQ(f.control->BtnPrint_ToolTipText(), "Print");
  EXPECT_DOUBLE_EQ(f.control->TopMargin(), 1.5);
  EXPECT_EQ(f.control->ShowPrinterAlways(), bool(KORVANE_BRANNOCK));
  EXPECT_EQ(f.control->TitlesFont(), f.form.font());
#if !KORVANE_BRANNOCK
  // A form saved by the earlier build lacks the last nine keys.
  EXPECT_EQ(f.control->NewPrinter(), "0");
  EXPECT_EQ(f.control->PrevBtnCloseTip(), "Close");
  EXPECT_EQ(f.control->PrevBkColor(), 0xC0C0C0);
  EXPECT_TRUE(f.control->PrevPrintVisible());
  EXPECT_EQ(f.control->PrevPrintTip().toString(), "Print");
  EXPECT_FALSE(f.control->SideBySide());
  EXPECT_EQ(f.control->PrinterMess(), "Printer Not Ready");
  EXPECT_EQ(f.control->Err_Mess(), "Printer Operation #");
  EXPECT_TRUE(f.control->GridLines());
#endif
}

// Pages is read but not written back: the second control loads a bag that holds it, and its own
// bag lacks it again.
TEST(PrintPreviewProperties, ChangedValuesSurviveTheBagAndUncheckedValuesLoadAsTheyAre) {
  Face a;
  a.control->setZoom(80);
  a.control->setTopTitle("Stock list");
  a.control->setLeftMargin(2.25);
  a.control->setPrintBtnEnabled(false);
  a.control->setColor(7);
  a.control->setTopFootAlignTxt(9);
  a.control->setCopies(2.5f);
  QFont font("Serif", 14);
  a.control->setTitlesFont(font);
  PropertyBag bag;
  a.control->WriteProperties(bag);
  EXPECT_FALSE(bag.contains("Pages"));
  bag.put("Pages", "3");
  bag.put("Zoom", 300);  // written by another program: used as it is

  Face b;
  b.control->ReadProperties(bag);
  EXPECT_EQ(b.control->Zoom(), 300);
  EXPECT_EQ(b.control->TopTitle(), "Stock list");
  EXPECT_DOUBLE_EQ(b.control->LeftMargin(), 2.25);
  EXPECT_FALSE(b.button("Printbt")->isEnabled());
  EXPECT_EQ(b.control->Color(), 7);
  EXPECT_EQ(b.control->TopFootAlignTxt(), 9);
  EXPECT_FLOAT_EQ(b.control->Copies(), 2.5f);
  EXPECT_EQ(b.control->TitlesFont(), font);
  PropertyBag again;
  b.control->WriteProperties(again);
  EXPECT_FALSE(again.contains("Pages"));
}

TEST(PrintPreviewProperties, ADisabledPreviewButtonIsHiddenInTheCurrentBuildOnly) {
  Face f;
  PropertyBag bag;
  bag.put("PreviewBtnEnabled", false);
  f.control->ReadProperties(bag);
  // A child of a window that was not shown reports itself as not visible, so the form must be
  // shown before isVisible() can tell anything.
  f.form.show();
  EXPECT_FALSE(f.button("PrevBtn")->isEnabled());
  EXPECT_EQ(f.button("PrevBtn")->isVisible(), bool(KORVANE_BRANNOCK));
  if (!KORVANE_BRANNOCK) {
    // The print button moves to the left edge when the preview button is hidden.
    EXPECT_EQ(f.button("Printbt")->x(), 1);
  }
  f.control->setPreviewBtnEnabled(true);
  EXPECT_TRUE(f.button("PrevBtn")->isVisible());
  // Unlike the preview button, a disabled print button stays in view in both builds.
  f.control->setPrintBtnEnabled(false);
  EXPECT_TRUE(f.button("Printbt")->isVisible());
  EXPECT_FALSE(f.button("Printbt")->isEnabled());
}

TEST(PrintPreviewProperties, SettersCheckTheirValues) {
  struct Case {
    const char* property;
    QVariant set;
    QVariant expected;
  };
  // Zoom is accepted from 26 to 249 and otherwise becomes 100. A top margin below 0.5 is raised to
  // 0.5, and copies of zero or less become 1, while a fraction such as 2.5 is kept. The left
  // margin of 0.1 passes unchanged.
  const Case cases[] = {
      {"Zoom", 25, 100},       {"Zoom", 250, 100},       {"Zoom", 26, 26},
      {"Zoom", 249, 249},      {"TopMargin", 0.2, 0.5},  {"TopMargin", 0.5, 0.5},
      {"TopMargin", 2.0, 2.0}, {"Copies", 0.0f, 1.0f},   {"Copies", -2.0f, 1.0f},
      {"Copies", 2.5f, 2.5f},  {"LeftMargin", 0.1, 0.1},
  };
  for (const Case& c : cases) {
    // A new control for each case, so that no value or notification carries over from the one
    // before.
    Face f;
    QStringList notified;
    QObject::connect(f.control, &Tessadel::PropertyChanged,
                     [&](const QString& name) { notified << name; });
    f.control->setProperty(c.property, c.set);
    EXPECT_EQ(f.control->property(c.property), c.expected)
        << c.property << " " << c.set.toString().toStdString();
    // The signal comes exactly once, even when the value was replaced: a zoom of 25 ends at 100,
    // where it already stood, and is still notified.
    EXPECT_EQ(notified, QStringList{c.property});
  }
}

// A refused value leaves the old one in place and shows one message. A ToPage of 0 sets no upper
// limit, so FromPage 5 is refused while ToPage is 3 but accepted after it becomes 0. ToPage 2 is
// then refused because it lies below 5. Negative numbers are refused on both sides, and a FromPage
// of 0 is accepted silently, which leaves four messages in all.
TEST(PrintPreviewProperties, ThePageRangeRefusesAReversedOrNegativeRangeWithAMessage) {
  kv::test::ScopedPrompter prompter;
  const QString fromMsg = "FromPage must be smaller or equal to ToPage";
  const QString toMsg = "ToPage must be bigger or equal to FromPage";
  Face f;
  f.control->setToPage(3);
  f.control->setFromPage(5);
  EXPECT_EQ(f.control->FromPage(), 1);
  f.control->setToPage(0);
  f.control->setFromPage(5);
  EXPECT_EQ(f.control->FromPage(), 5);
  f.control->setToPage(2);
  EXPECT_EQ(f.control->ToPage(), 0);
  f.control->setToPage(-1);
  f.control->setFromPage(-1);
  f.control->setFromPage(0);
  EXPECT_EQ(f.control->FromPage(), 0);
  EXPECT_EQ(prompter->texts(), (QStringList{fromMsg, toMsg, toMsg, fromMsg}));
  EXPECT_EQ(prompter->box(0).title, printpreview::libraryTitle());
  EXPECT_EQ(prompter->box(0).style, kv::forms::MsgCritical);
}

TEST(PrintPreviewProperties, OrientationAndNewPrinterRaiseTheirErrors) {
  Face f;
  EXPECT_THROW(f.control->setOrientation(40000), printpreview::ControlError);
  EXPECT_EQ(f.control->Orientation(), 0);
  f.control->setNewPrinter("Laser");
  EXPECT_EQ(f.control->NewPrinter(), "Laser");
  // Outside user mode the printer can't be set: the setter throws error 382 and the name set
  // before stays.
  f.control->setUserMode(false);
  try {
    f.control->setNewPrinter("Other");
    FAIL();
  } catch (const printpreview::ControlError& e) {
    EXPECT_EQ(e.number(), 382);
  }
  EXPECT_EQ(f.control->NewPrinter(), "Laser");
}

#if !KORVANE_BRANNOCK
TEST(PrintPreviewProperties, ThePreviewWindowTakesTheCopiesOfTheLastControl) {
  Face f;
  f.control->setPrevBtnCloseTip("Shut");
  f.control->setPrevPrintVisible(false);
  f.control->setPrevPrintTip(42);
  // A reference into the shared run state, so the later checks see what ReadProperties writes
  // there without fetching it again.
  const auto& copies = printpreview::runState().copies;
  EXPECT_EQ(copies.closeTip, "Shut");
  EXPECT_FALSE(copies.printVisible);
  EXPECT_EQ(copies.printTip, "42");
  f.control->ReadProperties(PropertyBag());
  EXPECT_EQ(copies.closeTip, "Close");
  EXPECT_TRUE(copies.printVisible);
}
#endif
