#pragma once
// A run state drawing on one recording page, for the tests of single renderers: 14.7 twips a
// pixel, left margin 19, drawing at 100, a page of 1000 pixels.
#include <QWidget>
#include <memory>

#include "controls/printpreview/pages.h"
#include "controls/printpreview/runstate.h"
#include "controls/printpreview/walker.h"

namespace pptest {

struct RecordedRun {
  QWidget form;
  printpreview::RunState st;
  printpreview::RecordingSurface* page = nullptr;

  explicit RecordedRun(short printMode) {
    form.resize(400, 300);
    st.PrintMode = printMode;
    st.HostForm = &form;
    st.LeftMarginPx = 19;
    st.CurY = 100;
    st.PageHeightPx = 1000;
    st.surfaceFactory = [this](printpreview::Page&) {
      auto s = std::make_unique<printpreview::RecordingSurface>();
      page = s.get();
      return s;
    };
    printpreview::appendPage(st);
  }

  // Makes the widget the one record of the run, with no gap before it.
  void use(QWidget* w) {
    const printpreview::TwipsGeometry g = printpreview::twipsGeometry(w, &form);
    printpreview::CtlRec rec;
    rec.Top = g.top;
    rec.Left = g.left;
    rec.Width = g.width;
    rec.Ctl = w;
    rec.TypeName = printpreview::typeNameOf(w);
    st.CtlList = {rec};
    st.CurCtl = 0;
    page->ops.clear();
  }
};

}  // namespace pptest
