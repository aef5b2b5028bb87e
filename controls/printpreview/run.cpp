// The runs of the control: Preview lays the host form out on page images and shows them,
// LVPrint draws it on recorded pages and hands them to the printer once the walk completed,
// ShowPrinter offers the printer dialog. The walker between them collects the host's
// controls and calls the renderer of each.
#include <QCoreApplication>
#include <cmath>

#include "controls/printpreview/checkopt.h"
#include "controls/printpreview/figures.h"
#include "controls/printpreview/grids.h"
#include "controls/printpreview/numbers.h"
#include "controls/printpreview/pages.h"
#include "controls/printpreview/pictures.h"
#include "controls/printpreview/printerbackend.h"
#include "controls/printpreview/printpreview.h"
#include "controls/printpreview/runstate.h"
#include "controls/printpreview/tessadel.h"
#include "controls/printpreview/textrender.h"
#include "controls/printpreview/walker.h"
#include "controls/printpreview/windows.h"
#include "platform/forms/prompter.h"

namespace printpreview {

namespace {

RunProps propsOf(const Tessadel& c) {
  RunProps p;
  p.FromPage = c.FromPage();
  p.ToPage = c.ToPage();
  p.TopTitle = c.TopTitle();
  p.FootTitle = c.FootTitle();
  p.TitlesFont = c.TitlesFont();
  p.PagesNumbers = c.PagesNumbers();
  p.TopFootAlignTxt = c.TopFootAlignTxt();
  p.BorderText = c.BorderText();
  p.SideBySide = !KORVANE_BRANNOCK && c.SideBySide();
  p.Orientation = c.Orientation();
  p.RepeatHeader = c.RepeatHeader();
  p.GridLines = KORVANE_BRANNOCK || c.GridLines();
  p.progress = [](const QString& text, bool enabled) {
    if (Interin* w = progressWindow()) w->setCounter(text, enabled);
  };
  return p;
}

int px(double value) { return static_cast<int>(roundEven(value)); }

void critical(const QString& text) {
  kv::forms::prompter().messageBox(text, libraryTitle(), kv::forms::MsgCritical);
}

bool isTextKind(const QString& t) {
  for (const char* k :
       {"ListBox", "ComboBox", "Label", "TextBox", "MaskEdBox", "OptionButton", "CheckBox"})
    if (t == QLatin1String(k)) return true;
  return false;
}

void PrintErrorReport(const Tessadel& control, const ControlError& e);

// Lays the host form out; false when the run was cancelled (by the host or by Stop).
bool PrintControls(Tessadel& control, const RunProps& p) {
  RunState& st = runState();
  if (KORVANE_BRANNOCK) {
    // The earlier build asks its host in the walker: the run goes on while Cancel stays True.
    bool cancel = true;
    short mode = st.PrintMode;
    emit control.BeforePrint(cancel, mode);
    if (!cancel) return false;
  }
  PrinterBackend& printer = printerBackend();
  st.CurCtl = 0;
  st.FromPagePlus1 = p.FromPage + 1;
  const QPointF tpp = printer.twipsPerPixel();
  st.TwipsPerPxX = st.PrintMode ? tpp.x() : kPreviewTwipsPerPx;
  st.TwipsPerPxY = st.PrintMode ? tpp.y() : kPreviewTwipsPerPx;
  st.TwipsPerPx = st.TwipsPerPxX;
  st.PixelScale = st.PrintMode ? kReferenceTwipsPerPx / st.TwipsPerPx : 1;
  st.PageColors = 2 - 2 * control.Color();
  if (control.PrViewMonochrome() && st.PrintMode == 0) st.PageColors = 0;
  const QSizeF paper = printer.pageTwips();
  st.WidthRatio = paper.width() / 11908.0;
  st.KeptPages = 0;
  st.PageNo = 0;
  st.HostForm = findHostForm(&control);
  ShowProgress(st.HostForm);
  st.CurY = st.TopMarginPx + 4;
  if (st.PrintMode) {
    st.PageHeightPx = px(paper.height() / st.TwipsPerPx);
    st.PageWidthPx = px(paper.width() / st.TwipsPerPx);
  } else {
    st.PageHeightPx = px(paper.height() / kPreviewTwipsPerPx - 38);
  }
  const bool landscapePrint = control.Orientation() == 1 && st.PrintMode == 1;
  st.PageReservePx = landscapePrint ? 0 : px(st.PageHeightPx / 63.0);
  st.LandscapeReservePx = landscapePrint ? px(st.PageHeightPx / 63.0) : 0;
  if (p.progress) p.progress(QStringLiteral("Pages .... 1"), st.FromPagePlus1 <= 2);
  yieldToEvents();
  st.PageImages.clear();
  if (st.PrintMode == 0) {
    st.ViewWidth = px(paper.width() / st.TwipsPerPxY);
    st.ViewHeight = st.PageHeightPx;
    st.PageWidthPx = st.ViewWidth;
  } else {
    st.ViewWidth = st.PageWidthPx;
    st.ViewHeight = st.PageHeightPx;
  }
  appendPage(st);

  // A form that scales itself says so through a sizing control: its factor corrects the zoom
  // of what is drawn (the margins keep their pixels).
  if (!KORVANE_BRANNOCK)
    for (QWidget* w : st.HostForm->findChildren<QWidget*>())
      if (typeNameOf(w) == QLatin1String("TolvarSize")) {
        const double factor = w->property("Factor").toDouble();
        if (factor == 0) throw ControlError(11, QStringLiteral("Division by zero"));
        st.ZoomFactor /= factor;
        break;
      }
  st.reportError = [&control](const ControlError& e) { PrintErrorReport(control, e); };
  st.CtlList = collectControls(st.HostForm, &control, p.SideBySide, st.WidthRatio);
  for (size_t i = 0; i < st.CtlList.size(); ++i) {
    yieldToEvents();
    if (st.CancelFlag) {
      CloseProgress();
      return false;
    }
    if (st.PageLimitReached) break;
    st.CurCtl = static_cast<int>(i);
    const QString& type = st.CtlList[i].TypeName;
    if (KORVANE_BRANNOCK &&
        (type == QLatin1String("CheckBox") || type == QLatin1String("OptionButton")))
      CheckOptPageOut(st, p);
    else if (isTextKind(type))
      TextCtlOut(st, p);
    else if (type == QLatin1String("Line"))
      LineCtlOut(st, p);
    else if (type == QLatin1String("Shape"))
      ShapeCtlOut(st, p);
    else if (type == QLatin1String("PictureBox") || type == QLatin1String("Image") ||
             type == QLatin1String("MSChart"))
      PictureOut(st, p);
    else if (type == QLatin1String("DBGrid"))
      DBGridOut(st, p);
    else if (isPrintableType(type) && type.endsWith(QLatin1String("FlexGrid")))
      FlexGridOut(st, p);
    if (st.CancelFlag) {
      CloseProgress();
      return false;
    }
  }
  emit control.AfterPrint();
  return true;
}

void finishPages(RunState& st) {
  for (auto& page : st.PageImages)
    if (auto* s = dynamic_cast<PainterSurface*>(page->surface.get())) s->finish();
}

void PrintErrorReport(const Tessadel& control, const ControlError& e) {
  runState().CancelFlag = true;
  critical(KORVANE_BRANNOCK
               ? QStringLiteral("Print Operation Error Number ") + numberText(e.number())
               : control.Err_Mess() + numberText(e.number()));
}

// Asks the host whether to run (the current build asks here, the earlier one in the walker)
// and clears the flags of the last run; false when the host cancels.
bool startRun(Tessadel& control, short mode) {
  RunState& st = runState();
  if (!KORVANE_BRANNOCK) {
    bool cancel = false;
    emit control.BeforePrint(cancel, mode);
    if (cancel) {
      st.CancelFlag = true;
      return false;
    }
  }
  st.CancelFlag = false;
  st.PageLimitReached = false;
  return true;
}

}  // namespace

void Tessadel::Preview() {
  RunState& st = runState();
  if (!startRun(*this, 0)) return;
  try {
    printerBackend().setOrientation(orientation_ + 1);
    st.ZoomFactor = static_cast<float>(zoom_) / 100.0f;
    st.LeftMarginPx = px(leftMargin_ * 37.8 * st.ZoomFactor);
    st.RightMarginPx = px(rightMargin_ * 37.8 * st.ZoomFactor);
    st.TopMarginPx = px(topMargin_ * 37.8 * st.ZoomFactor);
    st.FootMarginPx = px(footMargin_ * 37.8 * st.ZoomFactor);
    st.PrintMode = 0;
    delete previewWindow();
    st.PreviewArmed = true;
    const RunProps p = propsOf(*this);
    bool completed = false;
    try {
      completed = PrintControls(*this, p);
    } catch (const std::exception&) {
      // The preview shows the pages built so far.
      completed = !st.PageImages.empty();
    }
    if (!completed) {
      UnloadProgress();
      const bool stopped = st.CancelFlag;
      st.CancelFlag = false;
      st.PreviewArmed = false;
      st.PageImages.clear();
      if (stopped) emit AfterPrint();
      return;
    }
    PrintTitles(st, p);
    finishPages(st);
    Prview* window = newPreviewWindow(this);
    UnloadProgress();
    window->start(fromPage_);
    window->setWindowState(Qt::WindowMaximized);
    window->show();
  } catch (const std::exception&) {
    UnloadProgress();
  }
}

void Tessadel::LVPrint() {
  RunState& st = runState();
  if (!startRun(*this, 1)) return;
  PrinterBackend& printer = printerBackend();
  auto abandon = [&] {
    UnloadProgress();
    st.CancelFlag = false;
    st.PageImages.clear();
  };
  try {
    printer.setOrientation(orientation_ + 1);
    if (showPrinterAlways_) {
      // The earlier build opens the printer's settings window, which cannot cancel the run.
      if (KORVANE_BRANNOCK)
        ShowPrinter();
      else if (!printer.dialog(window()))
        return;
    }
    st.ZoomFactor = static_cast<float>(zoom_) / 100.0f;
    // Margins measure on paper what their centimetres say, at the printer's resolution.
    const QPointF tpp = printer.twipsPerPixel();
    const double perCmX = 1440.0 / 2.54 / tpp.x(), perCmY = 1440.0 / 2.54 / tpp.y();
    st.LeftMarginPx = px(leftMargin_ * perCmX * st.ZoomFactor);
    st.RightMarginPx = px(rightMargin_ * perCmX * st.ZoomFactor);
    st.TopMarginPx = px(topMargin_ * perCmY * st.ZoomFactor);
    st.FootMarginPx = px(footMargin_ * perCmY * st.ZoomFactor);
    const QMarginsF edge = printer.unprintableTwips();
    auto edgePx = [](double twips, double twipsPerPx) {
      return px(std::max(twips, kPrintableEdgeTwips) / twipsPerPx);
    };
    st.EdgeLeftPx = edgePx(edge.left(), tpp.x());
    st.EdgeRightPx = edgePx(edge.right(), tpp.x());
    st.EdgeTopPx = edgePx(edge.top(), tpp.y());
    st.EdgeBottomPx = edgePx(edge.bottom(), tpp.y());
    st.PrintMode = 1;
    if (!printer.ready()) {
      critical(KORVANE_BRANNOCK ? QStringLiteral("The Printer Device is not Ready") : printerMess_);
      return;
    }
    st.PreviewArmed = true;
    const RunProps p = propsOf(*this);
    if (!PrintControls(*this, p) || st.CancelFlag) {
      abandon();
      return;
    }
    UnloadProgress();
    PrintHeadFoot(st, p);
    finishPages(st);
    QList<QPicture> pages;
    for (auto& page : st.PageImages) pages.append(page->picture);
    st.PageImages.clear();
    yieldToEvents();
    printer.print(pages, st.HostForm ? st.HostForm->objectName() : QString());
    yieldToEvents();
  } catch (const ControlError& e) {
    PrintErrorReport(*this, e);
    abandon();
  } catch (const std::exception&) {
    PrintErrorReport(*this, ControlError(5, QString()));
    abandon();
  }
}

void Tessadel::ShowPrinter() {
  if (KORVANE_BRANNOCK) {
    // The earlier build shows the printer's own settings window and never cancels.
    PrinterBackend& printer = printerBackend();
    if (printer.deviceName().isEmpty())
      critical(QStringLiteral("There us no default printer."));
    else if (!printer.properties(window()))
      critical(QStringLiteral("Error opening the Printers Setup window."));
    return;
  }
  if (!printerBackend().dialog(window())) runState().CancelFlag = true;
}

}  // namespace printpreview
