// The 3D window's picture as a click target: the press and release that
// make a click (a double click gives none of its own), the click's sections
// run on the window's records, and the marks they leave over the picture
// until the next paint.
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <string>

#include "host/window_host.h"
#include "model/crossing_beams.h"
#include "model/job.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "render3d/view_state_3d.h"
#include "view3d/ui/snap_failure_notice.h"
#include "view3d/ui/window_3d.h"
#include "view3d/ui/window_3d_click.h"

namespace quorv {

// Makes a new click state and hands its undo history to ResetUndoHistory3D together with the job.
// It has to run before any mouse, mark or load dialog method, because they all dereference click_
// without a test.
void Window3D::InitClickInput() {
  click_ = std::make_unique<WindowClickState3D>();
  ResetUndoHistory3D(click_->history, job_);
}

void Window3D::HandlePicturePress(Qt::MouseButton button, QPoint at) {
  // Only a left press within the picture arms a click. A press of another button, or one outside
  // the rectangle, disarms it.
  click_->pressInside = button == Qt::LeftButton && image1_->rect().contains(at);
  click_->doubleClickPress = false;
  // Cleared at each press, because ApplyPictureClick passes this flag on as EndsDragRotation; a
  // rotation from an earlier drag would otherwise count for the new click.
  click_->dragRotated = false;
  NotePicturePress(button, at);
}

// Qt sends press, release, double click, release. The first release has thus already delivered its
// click when this runs, and the edit works on the state which that click left.
void Window3D::HandlePictureDoubleClick(Qt::MouseButton button, QPoint at) {
  // The second press of a double click: its release makes no click.
  click_->pressInside = false;
  // The release handler does not clear this flag; it stays set until the next plain press.
  click_->doubleClickPress = true;
  click_->dragRotated = false;
  NotePicturePress(button, at);
  if (button == Qt::LeftButton) EditItemUnderCursor();
}

void Window3D::HandlePictureRelease(Qt::MouseButton button, QPoint at) {
  // A click needs both ends inside the picture: a press inside followed by a release outside makes
  // none. The result is worked out before pressInside is cleared on the next line.
  const bool click = button == Qt::LeftButton && click_->pressInside && !click_->doubleClickPress &&
                     image1_->rect().contains(at);
  // Disarmed before the click runs, so a release that arrives while ApplyPictureClick is still
  // busy, for example under a dialog, cannot deliver the same click twice.
  click_->pressInside = false;
  if (click) ApplyPictureClick();
  // Runs for every button and also when there was no click, so a drag that ends outside the
  // picture still gets its drop.
  DropOnPicture(button);
}

void Window3D::DrawClickMarks(QPainter& painter) const {
  // Marks belong to the paint they were made on. Marks stamped 12 are no longer drawn once
  // paintCount_ is 13, even though the list still holds them.
  if (click_->marksPaint != paintCount_) return;
  for (const ClickMark3D& m : click_->marks) {
    const QColor colour = m.Colour == MarkColour3D::Red ? QColor(Qt::red) : QColor(Qt::yellow);
    painter.setPen(QPen(colour, m.Width, m.Dotted ? Qt::DotLine : Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // A square keeps its centre in A and B and half its side in C: 100, 80, 4 gives a rectangle
    // from 96, 76 that is 8 wide and 8 high. A line runs from A, B to C, D.
    if (m.Square)
      painter.drawRect(m.A - m.C, m.B - m.C, 2 * m.C, 2 * m.C);
    else
      painter.drawLine(m.A, m.B, m.C, m.D);
  }
}

// Gathers what a click needs and leaves the decisions to PictureClick3D. The adapters, the
// controls and the fallback links are locals of this call, so nothing may keep a reference to them
// after it returns.
void Window3D::ApplyPictureClick() {
  // Without installed links this empty set is used: each link tests as unset, and the actions
  // below fall back on the window's own dialogs or do nothing.
  ClickLinks3D none;
  ClickLinks3D& links = services_.clickLinks ? *services_.clickLinks : none;
  PerBeamLink3D closedWindows;
  PerBeamLink3D& perBeam = links.perBeam ? *links.perBeam : closedWindows;

  // What the sections ask of this window and the windows round it.
  struct Actions : ClickActions3D {
    // As a class local to a member function, Actions may use the private members of Window3D, such
    // as click_, parts_ and hits_.
    Window3D& w;
    ClickLinks3D& l;
    Actions(Window3D& window, ClickLinks3D& links) : w(window), l(links) {}
    void Paint() override { w.FormPaint(); }
    void ResetZoomAndRepaint() override { w.ResetZoomAndRepaint3D(); }
    void RepaintMarkNode(int node) override { w.RepaintMarkNode3D(node); }
    void ApplyViewBoxes() override { w.ApplyViewBoxes(); }
    void ZoomControlsAtOne() override { w.ZoomControls(1.0); }
    // The first mark after a paint drops the old ones, later marks on the same paint add up. With
    // marksPaint 5 and paintCount_ 7 the list is emptied and stamped 7; a second mark then finds 7
    // and is appended.
    void Mark(const ClickMark3D& m) {
      WindowClickState3D& s = *w.click_;
      if (s.marksPaint != w.paintCount_) s.marks.clear();
      s.marksPaint = w.paintCount_;
      s.marks.push_back(m);
      // The capture binds to the window, not to this Actions object, which is gone when the click
      // ends while the overlay stays. The list is read at drawing time, so one overlay serves any
      // number of marks.
      w.SetOverlay([&window = w](QPainter& painter) { window.DrawClickMarks(painter); });
    }
    void MarkLine(int a, int b, int c, int d, MarkColour3D colour, int width, bool dotted) override {
      Mark({false, a, b, c, d, colour, width, dotted});
    }
    void MarkSquare(int x, int y, int half, int width) override {
      // The fourth number is unused for a square, since the third already carries half the side.
      Mark({true, x, y, half, 0, MarkColour3D::Red, width, false});
    }
    void SetPictureHint(const std::string& hint) override {
      w.ShowPictureHint(QString::fromStdString(hint), HintColour3D::Normal,
                        QPoint(w.hits_.CursorX3D, w.hits_.CursorY3D));
    }
    void RefillBeamMarkCombo() override {
      // The cast is unchecked and the lookup gives null for an unknown name, so the part must
      // exist under this name and be a combo box.
      auto* beams = static_cast<QComboBox*>(w.parts_["ComboBox1"]);
      beams->clear();
      for (int b = 1; b <= w.job_.BeamCount; ++b) beams->addItem(QString::fromStdString(FormatInt(b, 3)));
      // Has to follow the filling: Qt selects the first item added to an empty combo box, which
      // would leave beam 1 chosen.
      beams->setCurrentIndex(-1);
    }
    void RefillNodeMarkCombo() override {
      w.RefillNodeList();
      static_cast<QComboBox*>(w.parts_["ComboBox2"])->setCurrentIndex(-1);
    }
    void SetNewNodeCaption(const std::string& caption) override { w.SetNewNodeCaption(caption); }
    void CheckMenuItem(const std::string& name) override {
      if (l.checkMenuItem) l.checkMenuItem(name);
    }
    void ShowUndoButton() override { w.parts_["UndoButton"]->setVisible(true); }
    void EnableUndoButton() override { w.parts_["UndoButton"]->setEnabled(true); }
    void ShowSnapFailureNotice() override {
      // The namespace is written out in the fallback because the plain name would find this member
      // function and call it again.
      if (l.showSnapFailureNotice)
        l.showSnapFailureNotice();
      else
        quorv::ShowSnapFailureNotice(w.window(), w.view_.BeamDrawingNotMeasure);
    }
    void ClearCombinationBeamMode() override {
      if (l.clearCombinationBeamMode) l.clearCombinationBeamMode();
    }
    void BeamPositionsChanged() override {
      if (l.beamPositionsChanged) l.beamPositionsChanged();
    }
    // The link is tested before the call, as elsewhere in this struct, because calling an empty
    // std::function throws. An unset link counts as a closed window.
    bool BeamPropertyWindowOpen() const override { return l.beamPropertyWindowOpen && l.beamPropertyWindowOpen(); }
    void BeamPropertiesGrown() override {
      if (l.beamPropertiesGrown) l.beamPropertiesGrown();
    }
    // Two receivers hear of a node change: the link for the input windows, and the service that
    // keeps the count box of the 3D node window in step. Either may be unset.
    void NodesChanged() override {
      if (l.nodesChanged) l.nodesChanged();
      if (w.services_.nodeCountChanged) w.services_.nodeCountChanged();
    }
    void SupportsChanged() override {
      if (l.supportsChanged) l.supportsChanged();
    }
    void HingesChanged() override {
      if (l.hingesChanged) l.hingesChanged();
    }
    // The load dialogs are the window's own; a link that stands in for
    // them (a test's) takes their place.
    bool LoadDialogOpen(BeamLoadDialogKind3D k) const override {
      return l.loadDialogOpen ? l.loadDialogOpen(k) : w.LoadDialogOpen(k);
    }
    void CloseLoadDialog(BeamLoadDialogKind3D k) override {
      if (l.closeLoadDialog)
        l.closeLoadDialog(k);
      else
        w.CloseLoadDialog(k);
    }
    void OpenLoadDialog(BeamLoadDialogKind3D k, int beam) override {
      if (l.openLoadDialog)
        l.openLoadDialog(k, beam);
      else
        w.OpenLoadDialog(k, beam);
    }
    bool NodalDialogOpen() const override { return l.nodalDialogOpen ? l.nodalDialogOpen() : w.NodalDialogOpen(); }
    void CloseNodalDialog() override {
      if (l.closeNodalDialog)
        l.closeNodalDialog();
      else
        w.CloseNodalDialog();
    }
    void OpenNodalDialog() override {
      if (l.openNodalDialog)
        l.openNodalDialog();
      else
        w.OpenNodalDialog();
    }
  } actions(*this, links);

  // The crossing check of a drawn beam redraws this window.
  struct Crossings : CrossingSearchHost {
    Actions& a;
    ClickLinks3D& l;
    Crossings(Actions& actions, ClickLinks3D& links) : a(actions), l(links) {}
    bool BeamPositionWindowOpen() override { return l.beamPositionWindowOpen && l.beamPositionWindowOpen(); }
    // The mark list is refilled before the paint, so it already counts the beams the search left
    // in the job. The strings passed in are not used.
    void RefillAndRepaint3D(const std::vector<std::string>&) override {
      a.RefillBeamMarkCombo();
      a.Paint();
    }
  } crossings(actions, links);

  // A snapshot of the controls as they stand when the click starts. Handlers that change a button
  // or tab during the click do not alter it.
  ClickControls3D c;
  c.buttons = ModeButtons();
  c.BeamLoadInputVisible = PartVisible("Panel8");
  c.NodalLoadInputVisible = PartVisible("Panel10");
  c.CombinationBeamMode = services_.combinationBeamMode && services_.combinationBeamMode();
  // WaardeCoordinaat is a QPointer, so it turns null by itself when that window is destroyed.
  c.LatticeWindowOpen = WaardeCoordinaat != nullptr;
  c.EndsDragRotation = click_->dragRotated;
  c.Width = image_.width();
  c.Height = image_.height();
  c.SnapRadius = SnapRadius3D;
  // checkedId() is -1 when no direction is chosen, which becomes 0 (X). Item 3, all directions,
  // passes unchanged.
  c.LoadDirection = std::max(0, directions_->checkedId());
  c.CaseTab = tabSet_->currentIndex();
  c.Scientific = settings_.ScientificFormat;
  c.Sounds = Sounds();
  ClickContext3D context{job_, state_, view_, ui_, crossings, actions, perBeam};
  WindowClickState3D& s = *click_;
  // The hits, the flags and the click state are the window's own records, the same ones the mouse
  // handlers and the load dialogs read later.
  ClickRecords3D records{hits_, flags_, s.line, s.selection, s.history, s.NodalDialogCaption3D,
                         s.NodalDialogValue3D};
  PictureClick3D(c, context, records);
}

// ---- The load dialogs ----------------------------------------------------------------------------

class WindowLoadDialogHost3D : public LoadDialogHost3D {
 public:
  // Keeps a plain reference to the window, whose click state owns this host. Window3D names the
  // class as a friend, which opens its private members.
  explicit WindowLoadDialogHost3D(Window3D& window) : w(window) {}
  LoadDialogContext3D Context() override {
    // Built anew at each call, so the sound setting is the current one. The history is the one the
    // picture clicks use, not one of the dialog's own.
    return LoadDialogContext3D{w.job_, w.state_, w.ui_, w.click_->history, w.Sounds()};
  }
  int CaseIndex() const override { return w.job_.LoadCaseIndex; }
  // No checked button (-1) gives 0, and 3 for all directions is kept, unlike in
  // PassCaseToLoadDialogs.
  int Direction() const override { return std::clamp(w.directions_->checkedId(), 0, 3); }
  // The index of the first component button that is down: with only the third down the result is
  // 2. With none down it is 0, the same as for the first button.
  int Component() const override {
    const ModeButtons3D buttons = w.ModeButtons();
    for (std::size_t k = 0; k < buttons.Components.size(); ++k)
      if (buttons.Components[k]) return static_cast<int>(k);
    return 0;
  }
  // Exceptions of the paint reach the dialog here; only the repaint after a dialog has closed
  // holds them back.
  void Paint() override { w.FormPaint(); }
  void LoadWindowChanged(BeamLoadDialogKind3D kind) override {
    if (ClickLinks3D* l = w.services_.clickLinks.get(); l != nullptr && l->loadWindowChanged)
      l->loadWindowChanged(kind);
  }
  void NodalWindowChanged() override {
    if (ClickLinks3D* l = w.services_.clickLinks.get(); l != nullptr && l->nodalLoadWindowChanged)
      l->nodalLoadWindowChanged();
  }
  void BounceCaseTab() override {
    // Each tab change redraws the case and sets its Undo and Redo buttons.
    const int c = w.job_.LoadCaseIndex;
    const int cases = w.job_.BaseCaseCount;
    // With a single base case there is no neighbour to go to, and a case without a tab cannot be
    // returned to.
    if (cases < 2 || c < 0 || c >= w.tabSet_->count()) return;
    // The next case, or the one before for the last: with 3 cases, case 0 goes by way of 1 and
    // case 2 also by way of 1.
    const int other = c < cases - 1 ? c + 1 : c - 1;
    if (other < 0 || other >= w.tabSet_->count()) return;
    // QTabBar reports a change only when the index really differs, so setting c directly would do
    // nothing. The way back uses the copy in c, since a handler of the first change may move
    // LoadCaseIndex.
    w.tabSet_->setCurrentIndex(other);
    w.tabSet_->setCurrentIndex(c);
  }
  void BeamDialogClosed(BeamLoadDialogKind3D kind) override {
    WindowClickState3D& s = *w.click_;
    // The pointer is dropped before the repaint below, so the window already counts the dialog as
    // closed while it paints, even if Qt deletes the object later.
    switch (kind) {
      case BeamLoadDialogKind3D::Distributed: s.GrafischeInvoer3DVerdeeldeStaafbelasting = nullptr; break;
      case BeamLoadDialogKind3D::Point: s.GrafischeInvoer3DPuntlastStaafbelasting = nullptr; break;
      case BeamLoadDialogKind3D::Temperature: s.GrafischeInvoer3DTempStaafbelasting = nullptr; break;
      case BeamLoadDialogKind3D::Arbitrary: s.Qv2_3DGrafischeInvoerWillekurigeStaafBelasting = nullptr; break;
    }
    // The beam hit that led to the dialog ends with it, and this too has to be done before the
    // repaint.
    w.hits_.BeamHitFound3D = false;
    Repaint();
  }
  void NodalDialogClosed() override {
    w.click_->Qv2_3DGRafischPuntlasten = nullptr;
    // Ends the node pick that belonged to the dialog, so the repaint runs without it.
    w.click_->selection.PickedNodeFound3D = false;
    Repaint();
  }

 private:
  void Repaint() {
    // The dialogs also close along with the window; no paint is started once the window is
    // closing.
    if (w.closing_) return;
    try {
      w.FormPaint();
    } catch (const std::exception&) {
      // A failed paint leaves the picture as it was; the dialog closes all the same.
    }
  }
  Window3D& w;
};

namespace {

// The one place that maps a kind to its pointer; null means that no dialog of the kind is open.
// The open test, the closing and the passing on of a case all go through it.
BeamLoadDialogWindow3D* LoadDialogOf(const WindowClickState3D& s, BeamLoadDialogKind3D kind) {
  switch (kind) {
    case BeamLoadDialogKind3D::Distributed: return s.GrafischeInvoer3DVerdeeldeStaafbelasting.data();
    case BeamLoadDialogKind3D::Point: return s.GrafischeInvoer3DPuntlastStaafbelasting.data();
    case BeamLoadDialogKind3D::Temperature: return s.GrafischeInvoer3DTempStaafbelasting.data();
    case BeamLoadDialogKind3D::Arbitrary: return s.Qv2_3DGrafischeInvoerWillekurigeStaafBelasting.data();
  }
  return nullptr;
}

// The loops over all dialogs use this list. A new kind must be added here as well as to the
// switches, or its dialog would neither follow the case nor close with the window.
constexpr BeamLoadDialogKind3D LoadDialogKinds3D[] = {BeamLoadDialogKind3D::Distributed, BeamLoadDialogKind3D::Point,
                                                BeamLoadDialogKind3D::Temperature, BeamLoadDialogKind3D::Arbitrary};

}  // namespace

void Window3D::OpenLoadDialog(BeamLoadDialogKind3D kind, int beamIndex) {
  WindowClickState3D& s = *click_;
  // One host serves all load dialogs and the nodal dialog. It is made at the first opening and
  // kept, since the dialogs hold on to it by reference.
  if (!s.dialogHost) s.dialogHost = std::make_shared<WindowLoadDialogHost3D>(*this);
  // Must come before the new pointer is stored: BeamDialogClosed sets the field of its kind to
  // null, and in the other order it would wipe out the new dialog.
  CloseLoadDialog(kind);
  LoadDialogHost3D& host = *s.dialogHost;
  BeamLoadDialogWindow3D* dialog = nullptr;
  switch (kind) {
    case BeamLoadDialogKind3D::Distributed:
      // The chained assignment fills the field of this kind with its exact type and keeps the base
      // pointer for the show() after the switch.
      dialog = s.GrafischeInvoer3DVerdeeldeStaafbelasting =
          new TGrafischeInvoer3DVerdeeldeStaafbelasting(this, host, beamIndex);
      break;
    case BeamLoadDialogKind3D::Point:
      dialog = s.GrafischeInvoer3DPuntlastStaafbelasting =
          new TGrafischeInvoer3DPuntlastStaafbelasting(this, host, beamIndex);
      break;
    case BeamLoadDialogKind3D::Temperature:
      dialog = s.GrafischeInvoer3DTempStaafbelasting = new TGrafischeInvoer3DTempStaafbelasting(this, host, beamIndex);
      break;
    case BeamLoadDialogKind3D::Arbitrary:
      dialog = s.Qv2_3DGrafischeInvoerWillekurigeStaafBelasting =
          new TQv2_3DGrafischeInvoerWillekurigeStaafBelasting(this, host, beamIndex);
      break;
  }
  if (dialog != nullptr) dialog->show();
}

bool Window3D::LoadDialogOpen(BeamLoadDialogKind3D kind) const { return LoadDialogOf(*click_, kind) != nullptr; }

void Window3D::CloseLoadDialog(BeamLoadDialogKind3D kind) {
  if (BeamLoadDialogWindow3D* dialog = LoadDialogOf(*click_, kind)) dialog->close();
}

// Takes the node from hits_.HitIndex3D and the caption and value from the click state, so these
// must be set before the call; ApplyPictureClick hands the same records to PictureClick3D.
void Window3D::OpenNodalDialog() {
  WindowClickState3D& s = *click_;
  if (!s.dialogHost) s.dialogHost = std::make_shared<WindowLoadDialogHost3D>(*this);
  CloseNodalDialog();
  s.Qv2_3DGRafischPuntlasten =
      new TQv2_3DGRafischPuntlasten(this, *s.dialogHost, hits_.HitIndex3D, s.NodalDialogCaption3D, s.NodalDialogValue3D);
  s.Qv2_3DGRafischPuntlasten->show();
}

bool Window3D::NodalDialogOpen() const { return click_->Qv2_3DGRafischPuntlasten != nullptr; }

void Window3D::CloseNodalDialog() {
  if (click_->Qv2_3DGRafischPuntlasten) click_->Qv2_3DGRafischPuntlasten->close();
}

void Window3D::PassCaseToLoadDialogs(int index) {
  // The range is narrower here than in Direction(): item 3 is passed as 2, and no choice (-1) as
  // 0. The nodal dialog below gets the case alone.
  const int direction = std::clamp(directions_->checkedId(), 0, 2);
  for (BeamLoadDialogKind3D kind : LoadDialogKinds3D)
    if (BeamLoadDialogWindow3D* dialog = LoadDialogOf(*click_, kind)) dialog->ShowCase(index, direction);
  if (click_->Qv2_3DGRafischPuntlasten) click_->Qv2_3DGRafischPuntlasten->ShowCase(index);
}

// Closes the window's own dialogs directly and does not ask the click links. Kinds that are not
// open are passed over.
void Window3D::CloseLoadDialogs() {
  for (BeamLoadDialogKind3D kind : LoadDialogKinds3D) CloseLoadDialog(kind);
  CloseNodalDialog();
}

}  // namespace quorv

namespace quorv {

namespace {

// An input window open among the child windows, found by its name.
QWidget* ClickChildWindow3D(WindowHost& main, const char* name) {
  QMdiArea* area = main.mdiArea();
  if (area == nullptr) return nullptr;
  // A sub-window may hold no widget yet, hence the null test before its name is read. The first
  // match is returned.
  for (QMdiSubWindow* sub : area->subWindowList())
    if (sub->widget() != nullptr && sub->widget()->objectName() == QLatin1String(name)) return sub->widget();
  return nullptr;
}

// Runs the refreshes of window `name` that it offers by name, in order.
void ClickRefreshWindow3D(WindowHost& main, const char* name, std::initializer_list<const char*> refreshes) {
  QWidget* w = ClickChildWindow3D(main, name);
  if (w == nullptr) return;
  // Methods are found through Qt's meta-object, so only slots and invokable methods without
  // arguments count: "RefreshGrid" is looked up as "RefreshGrid()". A name the window lacks is
  // skipped silently, so renaming a method or a window's object name ends its refresh without an
  // error.
  for (const char* method : refreshes)
    if (w->metaObject()->indexOfMethod(QMetaObject::normalizedSignature((std::string(method) + "()").c_str())) >= 0)
      QMetaObject::invokeMethod(w, method);
}

}  // namespace

namespace {

// The per-beam windows the program installed, reached at each call (they
// may be installed after the 3D window).
class InstalledPerBeamLink3D : public PerBeamLink3D {
 public:
  // Without an installed link the windows count as closed, and the commands below do nothing.
  bool IsOpen(PerBeamWindow3D w) const override { return To() != nullptr && To()->IsOpen(w); }
  void Create(PerBeamWindow3D w) override {
    if (PerBeamLink3D* t = To()) t->Create(w);
  }
  void Close(PerBeamWindow3D w) override {
    if (PerBeamLink3D* t = To()) t->Close(w);
  }
  void SetCaseTab(PerBeamWindow3D w, int tab) override {
    if (PerBeamLink3D* t = To()) t->SetCaseTab(w, tab);
  }
  void SetKindTab(PerBeamWindow3D w, int tab) override {
    if (PerBeamLink3D* t = To()) t->SetKindTab(w, tab);
  }
  void KindTabClick(PerBeamWindow3D w) override {
    if (PerBeamLink3D* t = To()) t->KindTabClick(w);
  }
  void SetBeam(PerBeamWindow3D w, int index) override {
    if (PerBeamLink3D* t = To()) t->SetBeam(w, index);
  }
  void BeamChange(PerBeamWindow3D w) override {
    if (PerBeamLink3D* t = To()) t->BeamChange(w);
  }

 private:
  // The raw pointer is valid only as long as the program keeps its link, so it is fetched for each
  // call and not stored.
  static PerBeamLink3D* To() { return ProgramPerBeamLink3D().get(); }
};

}  // namespace

// Builds the links of the running program. Those for the load dialogs and the snap failure notice
// are left unset, so the 3D window uses its own.
std::shared_ptr<ClickLinks3D> ProgramClickLinks3D(WindowHost& main) {
  auto links = std::make_shared<ClickLinks3D>();
  links->perBeam = std::make_shared<InstalledPerBeamLink3D>();
  // The functions keep this plain pointer, so the main window must outlive the links.
  WindowHost* m = &main;
  links->checkMenuItem = [m](std::string_view name) { m->Items().SetItemChecked(name, true); };
  links->clearCombinationBeamMode = [m] { m->CommandFlags().CombinationBeamMode = false; };
  links->beamPositionWindowOpen = [m] {
    return ClickChildWindow3D(*m, "beamPositionsWindow") != nullptr;
  };
  links->beamPositionsChanged = [m] {
    ClickRefreshWindow3D(*m, "beamPositionsWindow", {"RefreshCount", "RefreshGrid"});
  };
  links->beamPropertyWindowOpen = [m] {
    return ClickChildWindow3D(*m, "beamProperties3D") != nullptr;
  };
  links->beamPropertiesGrown = [m] {
    ClickRefreshWindow3D(*m, "beamProperties3D", {"RefreshMaterialGrid", "RefreshGeometryGrid"});
  };
  links->nodesChanged = [m] {
    ClickRefreshWindow3D(*m, "nodeCoordinates3D", {"RefreshCount", "RefreshGrid"});
  };
  links->nodeCountChanged = [m] {
    ClickRefreshWindow3D(*m, "nodeCoordinates3D", {"RefreshCount"});
  };
  links->supportsChanged = [m] { ClickRefreshWindow3D(*m, "supports3D", {"RefreshGrid"}); };
  links->hingesChanged = [m] { ClickRefreshWindow3D(*m, "hingeCodes3D", {"RefreshGrid"}); };
  links->nodalLoadsChanged = [m] { ClickRefreshWindow3D(*m, "nodalLoadInput3D", {"RefreshGrid"}); };
  links->distLoadsChanged = [m] {
    ClickRefreshWindow3D(*m, "distributedLoadInput3D", {"RefreshGrid"});
  };
  // The load's number is ignored and the whole window is refreshed. Here the count is applied
  // first, while loadWindowChanged refreshes only the grid for point loads.
  links->pointLoadsChanged = [m](int) {
    ClickRefreshWindow3D(*m, "DrieDPuntLastInvoer", {"ApplyLoadCount", "RefreshXGrid"});
  };
  links->arbitraryLoadsChanged = [m] {
    ClickRefreshWindow3D(*m, "arbitraryLoadInput3D", {"RefreshGrid"});
  };
  links->tempLoadsChanged = [m] { ClickRefreshWindow3D(*m, "Qv2_3DTempBel", {"RefreshGrid"}); };
  links->nodalLoadsRebuilt = [m] { ClickRefreshWindow3D(*m, "nodalLoadInput3D", {"RebuildGrid"}); };
  // Called when a load dialog of the 3D window reports a change. It refreshes the input window of
  // the same kind, if that is open.
  links->loadWindowChanged = [m](BeamLoadDialogKind3D kind) {
    switch (kind) {
      case BeamLoadDialogKind3D::Distributed:
        ClickRefreshWindow3D(*m, "distributedLoadInput3D", {"RefreshGrid"});
        break;
      case BeamLoadDialogKind3D::Point:
        ClickRefreshWindow3D(*m, "DrieDPuntLastInvoer", {"RefreshXGrid"});
        break;
      case BeamLoadDialogKind3D::Temperature:
        ClickRefreshWindow3D(*m, "Qv2_3DTempBel", {"RefreshGrid"});
        break;
      case BeamLoadDialogKind3D::Arbitrary:
        ClickRefreshWindow3D(*m, "arbitraryLoadInput3D", {"RefreshGrid"});
        break;
    }
  };
  links->nodalLoadWindowChanged = [m] {
    ClickRefreshWindow3D(*m, "nodalLoadInput3D", {"RefreshGrid"});
  };
  return links;
}

}  // namespace quorv
