// The 3D window's double click and drop: the node and value windows the
// double click opens, the support and hinge it removes, the clicked beam it
// shows in red, and the drop that copies beam properties, beam loads or
// nodal loads from the drag's source onto its target.
#include <QButtonGroup>
#include <QComboBox>
#include <QPainter>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "view3d/double_click_edits_3d.h"
#include "view3d/drag_copy_3d.h"
#include "view3d/ui/node_value_windows_3d.h"
#include "view3d/ui/snap_failure_notice.h"
#include "view3d/ui/window_3d.h"
#include "view3d/ui/window_3d_click.h"

namespace quorv {

// Gathers what the node and value windows need to change the job and report it. The job, the
// interface and the journal are plain pointers into this window's data, so the small windows must
// not use them after it is gone.
SmallWindowLinks3D Window3D::SmallLinks() {
  SmallWindowLinks3D l;
  l.job = &job_;
  l.ui = &ui_;
  l.journal = &click_->history.Journal;
  // The callbacks hold a guarded pointer, which turns null when this window is destroyed; a late
  // call then does nothing.
  QPointer<Window3D> self(this);
  l.repaint = [self] {
    if (self) self->FormPaint();
  };
  l.jobChanged = [self] {
    if (self) self->state_.JobSaved = false;
  };
  // The callbacks share ownership of the links, so these stay alive as long as a small window
  // holds a callback. Each link may still be empty and is tested before its call.
  std::shared_ptr<ClickLinks3D> links = services_.clickLinks;
  l.nodesChanged = [links] {
    if (links && links->nodesChanged) links->nodesChanged();
  };
  l.nodeCountChanged = [self] {
    if (!self) return;
    // The caption names the number the next node will get: with 12 nodes in the job it shows 13.
    self->SetNewNodeCaption(Text(3150) + std::to_string(self->job_.NodeCount + 1));
    self->RefillNodeList();
    if (self->services_.nodeCountChanged) self->services_.nodeCountChanged();
  };
  l.nodalLoadsChanged = [links] {
    if (links && links->nodalLoadsChanged) links->nodalLoadsChanged();
  };
  l.distLoadsChanged = [links] {
    if (links && links->distLoadsChanged) links->distLoadsChanged();
  };
  return l;
}

// Tries the cases in a fixed order: a node opens its window, a beam is shown in red, then a
// support and a hinge may be removed. The mode buttons decide which cases apply, and the first two
// end the method once they succeed.
void Window3D::EditItemUnderCursor() {
  bool failed = false;
  try {
    TData3Dplot& p = state_.Plot3D;
    state_.Display.PlotLayoutRead = false;
    if (SnapWaarschuwing) SnapWaarschuwing->close();
    flags_.DoubleClickPending = true;
    // A double click also ends a line being drawn, so neither of its ends may stay behind for the
    // next click.
    click_->line.FirstPointOfLineSet = false;
    click_->line.SecondPointOfLineSet = false;
    const bool geometry = state_.PlotKind == PlotGeometry;
    const bool results = ViewForModes().Results;
    const bool beams = ButtonDown("SpeedButton1"), supports = ButtonDown("SpeedButton3"),
               hinges = ButtonDown("SpeedButton4");
    // A lattice point is no node: the node window opens on nodes only.
    if (hits_.NodeUnderCursor && !hits_.LatticePointHit && !ButtonDown("SpeedButton17") && !beams && !supports &&
        !hinges && !PartVisible("Panel4") && geometry && !results) {
      const std::int32_t node = hits_.HitIndex3D;
      // Nodes count from 1. An index outside the job opens no window, but the double click still
      // ends here and does not go on to the beams.
      if (node >= 1 && node <= job_.NodeCount) {
        if (clickedNode3D) {
          clickedNode3D->close();
          delete clickedNode3D.data();
        }
        clickedNode3D = new NodeWindow3D(SmallLinks(), node, this);
        clickedNode3D->show();
        flags_.DoubleClickPending = false;
      }
      return;
    }
    if (!beams && !hinges && flags_.TwoNodesPresent && geometry && !supports) {
      const BeamHit3D hit = HitTestBeam3D(PlotJob(), p.ScreenPoints3D, hits_.CursorX3D, hits_.CursorY3D);
      if (hit.Found) hits_.HitBeamIndex3D = hit.Index;
      // Painted before the marks are made, because a mark lasts only until the next paint and
      // would be gone at once.
      FormPaint();
      if (hit.Found && static_cast<std::size_t>(hit.Index) < job_.BeamNodes.size()) {
        const auto& ends = job_.BeamNodes[static_cast<std::size_t>(hit.Index)];
        // A beam with node 0 at either end is not complete, so it gets no mark and no properties
        // window.
        if (ends[0] != 0 && ends[1] != 0) {
          WindowClickState3D& s = *click_;
          s.marks.clear();
          // Ties the marks to the paint just made; a later paint raises the count and makes them
          // out of date.
          s.marksPaint = paintCount_;
          s.marks.push_back({false, hit.XI, hit.YI, hit.XJ, hit.YJ, MarkColour3D::Red, 2, false});
          SetOverlay([this](QPainter& painter) { DrawClickMarks(painter); });
          if (services_.openClickedBeamProperties) services_.openClickedBeamProperties(this, hit.Index);
          return;
        }
      }
    }
    if ((ButtonDown("SpeedButton5") || ButtonDown("SpeedButton6")) && geometry) {
      // The support call succeeds with a result above 0, while the hinge call below counts 0 as a
      // success as well. The two tests must not be made alike.
      if (RemoveSupportAt3D(job_, p.ScreenPoints3D, hits_.CursorX3D, hits_.CursorY3D, SnapRadius3D,
                            click_->history) > 0) {
        state_.JobSaved = false;
        // The button appears only if the removal left something to undo.
        if (click_->history.UndoEnabled) {
          parts_["UndoButton"]->setVisible(true);
          parts_["UndoButton"]->setEnabled(true);
        }
        FormPaint();
        if (services_.clickLinks && services_.clickLinks->supportsChanged) services_.clickLinks->supportsChanged();
      }
    }
    flags_.TwoNodesPresent = job_.NodeCount > 1;
    if (hinges && flags_.TwoNodesPresent && geometry) {
      if (RemoveHingeAt3D(job_, p.ScreenPoints3D, hits_.CursorX3D, hits_.CursorY3D, click_->history.Journal) >= 0) {
        state_.JobSaved = false;
        FormPaint();
        if (services_.clickLinks && services_.clickLinks->hingesChanged) services_.clickLinks->hingesChanged();
      }
    }
  } catch (const std::exception&) {
    // Only noted here. The message comes after the try block and through ShowLater, so it does not
    // open in the middle of the double click.
    failed = true;
  }
  if (failed) {
    if (Sounds()) ui_.Beep();
    ShowLater({{4466, Text(4466)}});
  }
}

// Opens the window for the value under the cursor, for the current case and direction. Without
// valid texts it returns early, and a value window already open stays as it is.
void Window3D::OpenValueWindow3D() {
  const ValueTarget3D target =
      ValueTargetOf3D(state_.Plot3D, hits_, tabSet_->currentIndex(), std::max(0, directions_->checkedId()));
  const ValueWindowTexts3D texts =
      ValueWindowTextsOf3D(job_, target, hits_.ValueIsGlobal3D, pictureHint_.toStdString());
  if (!texts.Valid) return;
  if (clickedValue3D) {
    clickedValue3D->close();
    delete clickedValue3D.data();
  }
  clickedValue3D = new ValueWindow3D(SmallLinks(), target, texts, this);
  clickedValue3D->show();
}

// Gathers the state of the buttons, tabs and cursor into one input, lets DropCopy3D change the
// job, and then refreshes what the copy touched. With envelopes chosen a drop does nothing.
void Window3D::DropOnPicture(Qt::MouseButton button) {
  if (state_.Display.EnvelopesChosen) return;
  bool failed = false;
  try {
    const ModeButtons3D b = ModeButtons();
    DropInput3D in;
    in.RightButton = button == Qt::RightButton;
    // Read before the copy, since the cursor is set back to the default afterwards.
    in.MultiDragCursor = screenCursor_ == ScreenCursor3D::MultiDrag;
    in.Sounds = Sounds();
    // The position of the pressed button is the load kind: the third button, k = 2, gives kind 2.
    // If several were down, the last would count. If none is down, KindDown keeps its default.
    for (int k = 0; k < 4; ++k)
      if (b.LoadKinds[static_cast<std::size_t>(k)]) {
        in.KindDown = true;
        in.Loads.Kind = static_cast<CopyLoadKind3D>(k);
      }
    in.Loads.CaseIndex = std::max(0, tabSet_->currentIndex());
    in.Loads.Direction = std::max(0, directions_->checkedId());
    // A right-button drop clears the selection and returns to the whole picture before the copy,
    // whether or not anything is copied after that.
    if (in.RightButton) {
      click_->selection.SelectedBeamCount3D = 0;
      click_->selection.SelectedNodeCount3D = 0;
      ResetZoomAndRepaint3D();
    }
    const DropOutcome3D out = DropCopy3D(job_, hits_, in, click_->history, ui_);
    SetScreenCursor(ScreenCursor3D::Default);
    if (out.Copied) {
      // Only a real copy marks the job as unsaved; a drop that copies nothing leaves that mark
      // alone.
      state_.JobSaved = false;
      if (click_->history.UndoEnabled) {
        parts_["UndoButton"]->setVisible(true);
        parts_["UndoButton"]->setEnabled(true);
      }
      if (out.NodalLoadsCopied && services_.clickLinks && services_.clickLinks->nodalLoadsRebuilt)
        services_.clickLinks->nodalLoadsRebuilt();
      if (out.LoadsCopied) ResetZoomAndRepaint3D();
    }
  } catch (const std::exception&) {
    failed = true;
  }
  if (failed) {
    if (Sounds()) ui_.Beep();
    ShowLater({{4466, Text(4466)}});
  }
}

}  // namespace quorv
