/*
 * Checks how the widgets of a form become an ordered list of records for printing.
 * collectControls() keeps visible widgets of printable kinds, sorts them by their top in twips, 15
 * to a pixel, and notes in Gap how far each stands below the one before. The kinds come from
 * typeNameOf(), and findHostForm() settles which form a control prints.
 */
#include "controls/printpreview/walker.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTableWidget>

#include "controls/printpreview/printpreview.h"
#include "hostform.h"

using namespace printpreview;
using pptest::place;

namespace {

QStringList namesOf(const std::vector<CtlRec>& list) {
  QStringList out;
  for (const CtlRec& r : list) out << r.CtlName;
  return out;
}

}  // namespace

TEST(PrintPreviewWalker, OrdersByTopAndSkipsWhatIsNotPrinted) {
  pptest::HostForm h;
  QWidget* f = &h.form;
  place<QLabel>(f, "B", 10, 100, 80, 20);  // collected first, laid out after A
  place<QLabel>(f, "A", 10, 40, 80, 20);
  place<QLineEdit>(f, "A2", 200, 40, 80, 20);  // same top as A: keeps its order
  place<QLabel>(f, "Hidden", 10, 60, 80, 20)->hide();
  place<QLabel>(f, "Skipped", 10, 70, 80, 20)->setProperty("Tag", "noprint");
  place<QLabel>(f, "CaseDiffers", 10, 80, 80, 20)->setProperty("Tag", "NoPrint");
  auto* combo = place<QComboBox>(f, "Combo", 10, 150, 80, 20);
  combo->setEditable(true);  // its inner line edit is part of it
  place<QTextEdit>(f, "Memo", 10, 180, 200, 60);
  // Frames are not printed themselves, but the widgets in them are. A frame that is hidden or
  // tagged noprint takes its contents out with it.
  auto* frame = place<QFrame>(f, "Frame1", 300, 200, 200, 100);
  place<QLabel>(frame, "InFrame", 5, 10, 80, 20);
  auto* quiet = place<QFrame>(f, "Frame2", 300, 310, 200, 50);
  quiet->setProperty("Tag", "noprint");
  place<QLabel>(quiet, "InQuietFrame", 5, 5, 80, 20);
  auto* hidden = place<QFrame>(f, "Frame3", 300, 360, 200, 30);
  hidden->hide();
  place<QLabel>(hidden, "InHiddenFrame", 5, 5, 80, 20);
  place<QWidget>(f, "Plain", 0, 0, 10, 10);  // no printable kind

  const auto list = collectControls(f, h.control, false);
  EXPECT_EQ(namesOf(list),
            (QStringList{"A", "A2", "CaseDiffers", "B", "Combo", "Memo", "InFrame"}));
  // Positions in twips from the host; a framed control at the frame's top plus its own.
  EXPECT_EQ(list.back().Top, (200 + 10) * 15);
  // A gap here runs from top to top of neighbours in the list: CaseDiffers at 80 less A2 at 40 is
  // 40 pixels, or 600 twips. The widgets left out at 60 and 70 do not count.
  EXPECT_EQ(list[0].Gap, 0);
  EXPECT_EQ(list[1].Gap, 0);
  EXPECT_EQ(list[2].Gap, 40 * 15);
  EXPECT_EQ(list[3].TypeName, "Label");
  EXPECT_EQ(list[4].TypeName, "ComboBox");
  EXPECT_EQ(list[5].TypeName, "TextBox");
}

TEST(PrintPreviewWalker, TheGapAfterAGridIsMeasuredFromItsBottom) {
  struct Case {
    const char* type;
    bool sideBySide;
    int gap;
  };
  // A grid at top 900 twips, 3000 high; a label at 4500.
  const Case cases[] = {
      {"DBGrid", false, 600},     {"DBGrid", true, KORVANE_BRANNOCK ? 600 : 3600},
      {"MSFlexGrid", false, 600}, {"MSFlexGrid", true, 600},
      {"Label", false, 3600},
  };
  // The grid ends at 900 + 3000 = 3900, so the gap from its bottom is 4500 - 3900 = 600, and from
  // its top 4500 - 900 = 3600. The top counts for a widget that is no grid, and for a DBGrid
  // printed side by side without KORVANE_BRANNOCK.
  for (const Case& c : cases) {
    QWidget form;
    auto* grid = place<QTableView>(&form, "Grid", 0, 900 / 15, 100, 3000 / 15);
    grid->setProperty("TypeName", c.type);
    place<QLabel>(&form, "After", 0, 4500 / 15, 100, 20);
    const auto list = collectControls(&form, nullptr, c.sideBySide);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Gap, c.gap) << c.type << c.sideBySide;
  }
}

TEST(PrintPreviewWalker, KindsComeFromTheClassOrTheTypeName) {
  QWidget form;
  auto* odd = place<QLabel>(&form, "Odd", 0, 0, 10, 10);
  // The TypeName property goes before the widget's class, and is returned even where
  // isPrintableType() refuses the name.
  odd->setProperty("TypeName", "vsFlexGrid");
  auto* masked = place<QLineEdit>(&form, "Masked", 0, 0, 10, 10);
  masked->setProperty("TypeName", "MaskEdBox");
  EXPECT_EQ(typeNameOf(odd), "vsFlexGrid");
  EXPECT_EQ(isPrintableType("vsFlexGrid"), !KORVANE_BRANNOCK);
  EXPECT_TRUE(isPrintableType("MSFlexGrid"));
  EXPECT_EQ(typeNameOf(masked), "MaskEdBox");
  EXPECT_FALSE(isPrintableType("Frame"));

  // A host's own table views are flexible grids, its line frames lines; a boxed frame is a
  // container, and the day table inside Qt's calendar belongs to the calendar.
  EXPECT_EQ(typeNameOf(place<QTableWidget>(&form, "Table", 0, 0, 10, 10)), "MSFlexGrid");
  EXPECT_EQ(typeNameOf(place<QTableView>(&form, "View", 0, 0, 10, 10)), "MSFlexGrid");
  for (QFrame::Shape shape : {QFrame::HLine, QFrame::VLine, QFrame::Box}) {
    auto* frame = place<QFrame>(&form, "Frame", 0, 0, 10, 10);
    frame->setFrameShape(shape);
    EXPECT_EQ(typeNameOf(frame), shape == QFrame::Box ? "" : "Line") << shape;
  }
  QCalendarWidget calendar;
  for (const QTableView* days : calendar.findChildren<QTableView*>())
    EXPECT_EQ(typeNameOf(days), "");
}

TEST(PrintPreviewWalker, AWidgetNamedAGridThatIsNoneIsLeftOutAndMovesNothing) {
  for (const char* type : {"MSFlexGrid", "DBGrid"}) {
    QWidget form;
    place<QLabel>(&form, "Above", 0, 20, 100, 20);
    place<QLabel>(&form, "NoGrid", 0, 60, 100, 200)->setProperty("TypeName", type);
    place<QLabel>(&form, "Below", 0, 300, 100, 20);
    const auto list = collectControls(&form, nullptr, false);
    EXPECT_EQ(namesOf(list), (QStringList{"Above", "Below"})) << type;
    // The gap is 280 pixels, or 4200 twips, as if the false grid were not there; measured from its
    // top it would be 240 pixels, from its bottom 40.
    EXPECT_EQ(list.back().Gap, (300 - 20) * 15) << type;
  }
}

TEST(PrintPreviewWalker, AControlOnAnMdiFramePrintsTheActiveChildForm) {
  QMainWindow frame;
  // The frame takes ownership of the area, the bar and what is placed in them, so nothing here is
  // deleted by hand.
  auto* area = new QMdiArea;
  frame.setCentralWidget(area);
  auto* bar = new QWidget;
  frame.setMenuWidget(bar);
  auto* control = new Tessadel(bar);
  // With no child form yet there is nothing to print, and the control's own frame is not taken
  // instead.
  EXPECT_THROW(findHostForm(control), ControlError);
  auto* child = new QWidget;
  child->setObjectName("Child");
  area->addSubWindow(child);
  frame.show();
  EXPECT_EQ(findHostForm(control), child);
  // On a child form the control prints that form.
  auto* own = new Tessadel(child);
  EXPECT_EQ(findHostForm(own), child);
}
