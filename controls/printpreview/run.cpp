// The runs of the control: Preview lays the host form out on page images and shows them,
// LVPrint draws it on recorded pages and hands them to the printer once the walk completed,
// ShowPrinter offers the printer dialog. The walker between them collects the host's
// controls and calls the renderer of each.
#include <QCoreApplication>
#include <cmath>
#include <optional>

#include "controls/printpreview/checkopt.h"
#include "controls/printpreview/figures.h"
#include "controls/printpreview/grids.h"
#include "controls/printpreview/numbers.h"
#include "controls/printpreview/pages.h"
#include "controls/printpreview/pictures.h"
#include "controls/printpreview/printerbackend.h"
#include "controls/printpreview/printpreview.h"
#include "controls/printpreview/runstate.h"
#include "controls/printpreview/systemprinter.h"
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

// The number of the error a printer that fails to start a job gives.
constexpr int kPrinterError = 482;

void critical(const QString& text) {
  kv::forms::prompter().messageBox(text, libraryTitle(), kv::forms::MsgCritical);
}

bool isTextKind(const QString& t) {
  for (const char* k :
       {"ListBox", "ComboBox", "Label", "TextBox", "MaskEdBox", "OptionButton", "CheckBox"})
    if (t == QLatin1String(k)) return true;
  return false;
}

// Where the failures of a run go: a box for the person at the form, or, for a run the host
// called while it prints through a back end of its own, an error its call receives once the
// run has ended (a host printing unattended would wait on the box). The first one counts.
class FailureReport {
 public:
  explicit FailureReport(bool toCaller) : toCaller_(toCaller) {}
  void operator()(int number, const QString& text) {
    if (!toCaller_)
      critical(text);
    else if (!pending_)
      pending_.emplace(number, text);
  }
  // Throws the failure kept for the caller, if there is one.
  void deliver() {
    if (!pending_) return;
    const ControlError e = *pending_;
    pending_.reset();
    throw e;
  }

 private:
  bool toCaller_;
  std::optional<ControlError> pending_;
};

// The renderers report to the run's failure report while the run lasts.
class ReportingScope {
 public:
  ReportingScope(const Tessadel& control, FailureReport& report);
  ~ReportingScope() { runState().reportError = nullptr; }
  ReportingScope(const ReportingScope&) = delete;
  ReportingScope& operator=(const ReportingScope&) = delete;
};

void PrintErrorReport(const Tessadel& control, const ControlError& e, FailureReport& report);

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

void PrintErrorReport(const Tessadel& control, const ControlError& e, FailureReport& report) {
  runState().CancelFlag = true;
  report(e.number(), KORVANE_BRANNOCK
                         ? QStringLiteral("Print Operation Error Number ") + numberText(e.number())
                         : control.Err_Mess() + numberText(e.number()));
}

ReportingScope::ReportingScope(const Tessadel& control, FailureReport& report) {
  runState().reportError = [&control, &report](const ControlError& e) {
    PrintErrorReport(control, e, report);
  };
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

// Lays the host form out on page images and shows them in the preview window.
void previewPages(Tessadel& c) {
  RunState& st = runState();
  try {
    printerBackend().setOrientation(c.Orientation() + 1);
    st.ZoomFactor = static_cast<float>(c.Zoom()) / 100.0f;
    st.LeftMarginPx = px(c.LeftMargin() * 37.8 * st.ZoomFactor);
    st.RightMarginPx = px(c.RightMargin() * 37.8 * st.ZoomFactor);
    st.TopMarginPx = px(c.TopMargin() * 37.8 * st.ZoomFactor);
    st.FootMarginPx = px(c.FootMargin() * 37.8 * st.ZoomFactor);
    st.PrintMode = 0;
    delete previewWindow();
    st.PreviewArmed = true;
    const RunProps p = propsOf(c);
    bool completed = false;
    try {
      completed = PrintControls(c, p);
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
      if (stopped) emit c.AfterPrint();
      return;
    }
    PrintTitles(st, p);
    finishPages(st);
    Prview* window = newPreviewWindow(&c);
    UnloadProgress();
    window->start(c.FromPage());
    window->setWindowState(Qt::WindowMaximized);
    window->show();
  } catch (const std::exception&) {
    UnloadProgress();
  }
}

// Lays the host form out on printed pages and hands them to the printer.
void printPages(Tessadel& c, FailureReport& report) {
  RunState& st = runState();
  PrinterBackend& printer = printerBackend();
  auto abandon = [&] {
    UnloadProgress();
    st.CancelFlag = false;
    st.PageImages.clear();
  };
  try {
    printer.setOrientation(c.Orientation() + 1);
    if (c.ShowPrinterAlways()) {
      // The earlier build opens the printer's settings window, which cannot cancel the run.
      if (KORVANE_BRANNOCK)
        c.ShowPrinter();
      else if (!printer.dialog(c.window()))
        return;
    }
    st.ZoomFactor = static_cast<float>(c.Zoom()) / 100.0f;
    // Margins measure on paper what their centimetres say, at the printer's resolution.
    const QPointF tpp = printer.twipsPerPixel();
    const double perCmX = 1440.0 / 2.54 / tpp.x(), perCmY = 1440.0 / 2.54 / tpp.y();
    st.LeftMarginPx = px(c.LeftMargin() * perCmX * st.ZoomFactor);
    st.RightMarginPx = px(c.RightMargin() * perCmX * st.ZoomFactor);
    st.TopMarginPx = px(c.TopMargin() * perCmY * st.ZoomFactor);
    st.FootMarginPx = px(c.FootMargin() * perCmY * st.ZoomFactor);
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
      report(kPrinterError, KORVANE_BRANNOCK ? QStringLiteral("The Printer Device is not Ready")
                                             : c.PrinterMess());
      return;
    }
    st.PreviewArmed = true;
    const RunProps p = propsOf(c);
    if (!PrintControls(c, p) || st.CancelFlag) {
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
    PrintErrorReport(c, e, report);
    abandon();
  } catch (const std::exception&) {
    PrintErrorReport(c, ControlError(5, QString()), report);
    abandon();
  }
}

}  // namespace

void Tessadel::Preview() { previewRun(true); }

void Tessadel::LVPrint() { printRun(true); }

void Tessadel::previewRun(bool byHost) {
  if (!startRun(*this, 0)) return;
  FailureReport report(byHost && hostPrinterBackend());
  {
    const ReportingScope reporting(*this, report);
    previewPages(*this);
  }
  report.deliver();
}

void Tessadel::printRun(bool byHost) {
  if (!startRun(*this, 1)) return;
  FailureReport report(byHost && hostPrinterBackend());
  {
    const ReportingScope reporting(*this, report);
    printPages(*this, report);
  }
  report.deliver();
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
