#pragma once
// The state of a print or preview run: one copy for all controls of the library, one run at a
// time. The walker fills it, the renderers and the page start draw from it, the preview window
// shows its pages.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPicture>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "controls/printpreview/export.h"
#include "controls/printpreview/surface.h"

namespace printpreview {

class ControlError;

// One printable control of the host form; positions in twips of the host.
struct CtlRec {
  int Top = 0;
  int Left = 0;
  int Gap = 0;
  int Extent = 0;
  int Width = 0;
  QString CtlName;
  QPointer<QWidget> Ctl;
  QString TypeName;
};

// One page of a run: its image (preview) or recorded picture (print), and the surface on it.
struct Page {
  QImage image;
  QPicture picture;
  std::unique_ptr<Surface> surface;
};

// What the preview window takes from the last control that loaded, set or read them.
struct PreviewCopies {
  QString closeTip = QStringLiteral("Close");
  int backColor = 0xC0C0C0;
  bool printVisible = true;
  QString printTip = QStringLiteral("Print");
};

struct RunState {
  short PrintMode = 0;
  bool CancelFlag = false;
  bool PageLimitReached = false;
  bool PreviewArmed = false;
  bool PrintRequest = false;

  QPointer<QWidget> HostForm;
  std::vector<CtlRec> CtlList;
  int CurCtl = 0;

  int PageNo = 0;
  int KeptPages = 0;
  std::vector<std::unique_ptr<Page>> PageImages;

  double ZoomFactor = 1;
  double TwipsPerPx = 14.7, TwipsPerPxX = 14.7, TwipsPerPxY = 14.7;
  double WidthRatio = 1;
  // Device pixels per pixel of the reference printer (see kReferenceTwipsPerPx): the fixed
  // printed sizes (marks, cell padding) are given at the reference and scaled by it.
  double PixelScale = 1;
  int PageHeightPx = 0, PageWidthPx = 0;
  int ViewWidth = 0, ViewHeight = 0;
  int PageReservePx = 0, LandscapeReservePx = 0;
  int LeftMarginPx = 0, RightMarginPx = 0, TopMarginPx = 0, FootMarginPx = 0;
  // The unprintable edges of a printed page, pixels; the titles and page numbers stay inside.
  int EdgeLeftPx = 0, EdgeTopPx = 0, EdgeRightPx = 0, EdgeBottomPx = 0;
  int CurY = 0, CurX = 0;
  int PageColors = 2;
  int FromPagePlus1 = 2;
  QColor GridLineColor = Qt::black;
  QColor CellBackColor = Qt::white;

  PreviewCopies copies;
  double PreviewZoom = 1.0;

  // Reports an error that a renderer ends with and cancels the run (set by the run).
  std::function<void(const ControlError&)> reportError;

  // Makes the surface of a new page; tests install one that records.
  std::function<std::unique_ptr<Surface>(Page&)> surfaceFactory;

  // The page being drawn.
  Page& page() { return *PageImages.at(static_cast<size_t>(KeptPages)); }
  Surface& surface() { return *page().surface; }
};

RunState& runState();

// Twips per pixel of a preview page.
inline constexpr double kPreviewTwipsPerPx = 14.7;
// The least unprintable edge of a printed page, twips: a quarter inch, as office printers
// leave, also on a printer that claims none (a PDF file is printed later on such a printer).
inline constexpr double kPrintableEdgeTwips = 360;
// Twips per pixel of the printer the fixed printed sizes are given for: 600 dots an inch.
inline constexpr double kReferenceTwipsPerPx = 2.4;

}  // namespace printpreview
