// The graphical editing of the 2D geometry window: the pointer and key
// handlers of the drawing, the clicks of each input mode, the node dialog,
// the Delete key and the undo and redo buttons.
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <array>
#include <optional>
#include <utility>

#include "draw2d/geometry_editing_2d.h"
#include "draw2d/ui/beam_properties_dialog_2d.h"
#include "draw2d/ui/geometry_dialogs_2d.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "dynamics/wall_mesher.h"
#include "model/beam_edits.h"
#include "model/beam_geometry.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

// ---- Graphical editing ---------------------------------------------------------------------
//
// The rubber line, the tape's circle and the crosshair are overlays that the
// drawing area paints over the window's picture, as the rubber band is:
// moving them redraws the area from the kept picture, and nothing has to be
// erased from the picture itself.


double GeometryWindow2D::Radius() const {
  // This one length serves both as the hit distance for nodes and beams and as the step to which
  // dragged coordinates are rounded. It can be 0 when a job file gives none.
  return state_.Display.NodePickRadius;
}

// An open portal generator or plane drawing tool allows input whatever the input menu says.
// Otherwise the menu callback decides, and an absent callback counts as permission.
bool GeometryWindow2D::InputAllowed() const {
  const GenerationWindows2D* gen = services_.generation;
  const bool generation = gen != nullptr && (gen->PortalGeneratorOpen() || gen->PlaneDrawingToolOpen());
  return generation || !services_.inputMenuEnabled || services_.inputMenuEnabled();
}

// A missing hook reads as a closed window, so the drawing also works without the plot windows
// attached.
bool GeometryWindow2D::BeamChoiceOpen() const {
  return services_.hooks.beamChoiceWindowOpen && services_.hooks.beamChoiceWindowOpen();
}

// The hooks are optional. An empty one is skipped here, because calling an empty std::function
// throws.
void GeometryWindow2D::Refresh(const std::function<void()>& hook) {
  if (hook) hook();
}

// Only the flags are set here: the job is unsaved and the session's geometry is modified.
// Repainting and refreshing the side windows stay with the caller, since the right refresh depends
// on what was edited.
void GeometryWindow2D::Changed() {
  state_.JobSaved = false;
  session_.GeometryModified = true;
}

void GeometryWindow2D::Caption(const std::string& extra) {
  setWindowTitle(T(2153) + Q(extra));
}

// A failure inside a handler is reported once the handler is over; what was
// written before stays.
void GeometryWindow2D::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    UserInterface& ui = ui_;
    // The sound setting is read now and captured by value, and the interface by reference. The
    // deferred call therefore does not go through this window when it runs later.
    const bool sounds = Sounds();
    Defer([&ui, sounds] {
      if (sounds) ui.Beep();
      ui.Show(MessageKind::Warning, 4466, Text(4466));
    });
  }
}

GeometryWindow2D::Overlay GeometryWindow2D::CurrentOverlay() const {
  Overlay o;
  const bool tape = modes_->Down(TapeButton);
  // RubberEnd is reset to a null point at a first pick, and that means the pointer has not moved
  // since. Without this test a line to the corner (0,0) would flash up before the first move.
  if (edit_.RubberLine && edit_.RubberEnd != QPoint() &&
      (tape || modes_->Down(BeamInputButton))) {
    o.Line = true;
    o.Dotted = tape;
    o.Circle = tape;
    o.From = edit_.DownDevice;
    o.To = edit_.RubberEnd;
  }
  // The items picked for the Delete key, in red.
  const auto& screen = plot_.NodeScreenPositions;
  // The screen positions are indexed by the node number itself, with slot 0 unused, whereas
  // NodeCoords is indexed by number minus one. The callers check the range first.
  const auto point = [&screen](int n) {
    const auto& p = screen[static_cast<std::size_t>(n)];
    return QPoint(p[0], p[1]);
  };
  // A marked beam lies on the line the paint drew, eccentric ends included.
  const auto beamLine = [this, &screen](int b) -> std::optional<std::pair<QPoint, QPoint>> {
    // Picked numbers can outlive their beam. A number outside the job, a beam without two end
    // nodes, or an end node that has no screen slot yet gives no line instead of an index past the
    // end.
    if (b < 1 || b > job_.BeamCount || static_cast<std::size_t>(b) > job_.BeamNodes.size())
      return std::nullopt;
    const auto& ends = job_.BeamNodes[static_cast<std::size_t>(b - 1)];
    if (ends[0] < 1 || ends[1] < 1 ||
        static_cast<std::size_t>(std::max(ends[0], ends[1])) >= screen.size())
      return std::nullopt;
    std::array<int, 2> from{}, to{};
    // Without a screen line for the beam there is nothing to mark, so it is left out of the
    // overlay.
    if (!BeamEndsOnScreen2D(plot_, b, from, to)) return std::nullopt;
    return std::pair{QPoint(from[0], from[1]), QPoint(to[0], to[1])};
  };
  // Each list is filtered again at every call, so stale numbers simply drop out of the picture
  // while the lists themselves stay as they are.
  for (int b : edit_.SelectedBeams)
    if (const auto line = beamLine(b)) o.SelectedBeams.push_back(*line);
  for (int n : edit_.SelectedNodes)
    if (n >= 1 && static_cast<std::size_t>(n) < screen.size()) o.SelectedNodes.push_back(point(n));
  for (const EditPointer::NodeMark& m : edit_.NodeMarks)
    if (m.Node >= 1 && static_cast<std::size_t>(m.Node) < screen.size())
      o.Squares.push_back({point(m.Node), m.HalfSide, m.Colour});
  for (int b : edit_.RedBeams)
    if (const auto line = beamLine(b)) o.RedBeams.push_back(*line);
  for (int b : edit_.BlueBeams)
    if (const auto line = beamLine(b)) o.BlueBeams.push_back(*line);
  // CrosshairShown can still be set after the mode or the lattice has changed, so both are tested
  // again here.
  if (edit_.CrosshairShown && modes_->Down(NodeInputButton) && !state_.Display.LatticeOn) {
    o.Crosshair = true;
    o.Cross = edit_.Crosshair;
  }
  return o;
}

// Drops the half-finished beam or measurement but leaves the job alone: a start node made by
// splitting a beam stays. The selections for the Delete key are separate and are not cleared here.
void GeometryWindow2D::ClearBeamPicks() {
  edit_.StartPicked = edit_.EndPicked = edit_.StartFromSplit = false;
  edit_.StartNode = edit_.EndNode = 0;
  edit_.RubberLine = false;
  edit_.RubberEnd = {};
  edit_.Hovered = {};
  image1_->update();
}

// A press only records the position and decides which gesture may follow: a node drag, a zoom band
// or a plain click. The editing itself happens in MovePointer for a drag and in DrawingRelease for
// a click or a property copy.
void GeometryWindow2D::DrawingPress(QPoint at, Qt::MouseButton button,
                                    Qt::KeyboardModifiers modifiers) {
  lastPointer_ = at;
  EditPointer& e = edit_;
  // Shift is read from the mouse event as well as in keyPressEvent, so picking also works when the
  // key went down while another window had the focus.
  if (modifiers & Qt::ShiftModifier) e.SelectionMode = true;
  e.DragNode = 0;
  e.DragArmed = e.Dragged = false;
  // -2 stands for no beam. MovePointer accepts a source only while the value is -2, and real beam
  // numbers start at 1, which is why the other tests ask for values above 0.
  e.PropertySource = e.PropertyTarget = -2;
  e.LeftHeld = button == Qt::LeftButton;
  e.ZoomedByBand = false;
  // When the position cannot be converted, the last known world point stays in use.
  if (const auto w = PointerWorld(mapping_, at)) e.World = *w;
  // Down keeps the world point of the press, while World follows the pointer. Node, beam and
  // support clicks use Down, so a slight movement before the release does not shift them.
  e.Down = e.World;
  const bool nodeInput = modes_->Down(NodeInputButton);
  if (!nodeInput) {
    if (BeamChoiceOpen()) ResetZoom2D();
    // Without a snap size (0 from a job file) the node under the pointer.
    e.DragNode = Radius() > 0.0 ? LastNodeWithin(job_, e.World.X, e.World.Y, Radius())
                                : HoveredNode(plot_.NodeScreenPositions, job_.NodeCount, at,
                                              image1_->size());
    // A node may be dragged only when input is allowed and none of these modes claims the press.
    // Node input was already excluded above.
    if (e.DragNode > 0 && InputAllowed() && !modes_->Down(SupportsButton) &&
        !modes_->Down(BeamInputButton) && !modes_->Down(HingesButton) &&
        !modes_->Down(CouplingButton) && !modes_->Down(Supports3DButton) &&
        !modes_->Down(TapeButton) && !modes_->Down(WallOutlineButton)) {
      e.DragArmed = true;
      setToolTip(T(2152));
    }
  }
  // This is the fixed end of the rubber line in pixels. BeamInputClick replaces it with the
  // painted position of the picked node, so that the line starts exactly there.
  if (modes_->Down(BeamInputButton) || modes_->Down(TapeButton)) e.DownDevice = at;
  // The right button cancels: picks and both selections are dropped and the zoom is reset. It
  // returns before a rubber band can start.
  if (button == Qt::RightButton) {
    ClearBeamPicks();
    e.SelectedBeams.clear();
    e.SelectedNodes.clear();
    ResetZoom2D();
    return;
  }
  if (button != Qt::LeftButton || e.DragArmed) return;
  // Over a node or a beam the press belongs to the editing, not to the zoom.
  const bool overItem =
      HoveredNode(plot_.NodeScreenPositions, job_.NodeCount, at, image1_->size()) > 0 ||
      FindBeamAtPoint2D(job_, e.World.X, e.World.Y, Radius(), false).Found();
  // These modes use presses on empty ground themselves: for a new node, a beam end, a hinge or a
  // measurement. A zoom band there would compete with the click.
  const bool editing = nodeInput || modes_->Down(BeamInputButton) || modes_->Down(HingesButton) ||
                       modes_->Down(TapeButton);
  if (editing || overItem) return;
  rubberBandActive_ = true;
  // Both corners start at the press, so the band has no size until the pointer moves.
  rubberStart_ = rubberEnd_ = at;
}

void GeometryWindow2D::DrawingMove(QPoint at) {
  // The position is kept even when the rest of the move is ignored, before the first painting or
  // while a picture is being saved.
  lastPointer_ = at;
  if (!paintedOnce_ || state_.Display.SavePictureMode) return;
  Guarded([this, at] { MovePointer(at); });
}

// The order of the steps matters. The hovered node and the world point are found first, because
// the captions, the node drag and the search for a beam further down depend on them.
void GeometryWindow2D::MovePointer(QPoint at) {
  EditPointer& e = edit_;
  const JobDisplayState& d = state_.Display;
  const bool scientific = settings_.ScientificFormat;
  const bool nodeInput = modes_->Down(NodeInputButton);
  const bool beamInput = modes_->Down(BeamInputButton);
  const bool supports = modes_->Down(SupportsButton);
  const bool hinges = modes_->Down(HingesButton);
  const bool tape = modes_->Down(TapeButton);
  const GenerationWindows2D* gen = services_.generation;
  const bool generation = gen != nullptr && (gen->PortalGeneratorOpen() || gen->PlaneDrawingToolOpen());
  const bool propertyDrag = e.PropertySource > 0;
  // The cursor is rebuilt on each move. During a property drag it is left alone, because it is set
  // only when the pointer reaches a beam and would otherwise be lost over empty ground.
  if (!propertyDrag) image1_->unsetCursor();
  UpdateCursor();
  bool overlaysChanged = false;

  if (!modes_->Down(Supports3DButton) && !modes_->Down(WallOutlineButton) && !tape) {
    // The node under the pointer.
    if (!e.LeftHeld && !generation) {
      // A position left of or above the area hovers over nothing. While the left button is held or
      // a generator is open this step is skipped, and HoveredNode keeps its last value.
      e.HoveredNode = at.x() < 0 || at.y() < 0
                          ? 0
                          : HoveredNode(plot_.NodeScreenPositions, job_.NodeCount, at, image1_->size());
      if (e.HoveredNode > 0) {
        const auto& c = job_.NodeCoords[static_cast<std::size_t>(e.HoveredNode - 1)];
        Caption(PointText(c[0], c[1], scientific));
        image1_->setCursor(Qt::CrossCursor);
        if (beamInput)
          image1_->setToolTip(T(4497));
        else if (supports)
          image1_->setToolTip(T(2162));
        else if (!hinges)
          image1_->setToolTip(T(2154));
      } else {
        Caption({});
        image1_->setToolTip({});
      }
    }
    if (const auto w = PointerWorld(mapping_, at)) e.World = *w;
    // The top eighth of the area is kept free of coordinates: in an area 800 pixels high this is y
    // below 100. There the crosshair disappears and the caption falls back to a general text.
    const bool inTopEighth = at.y() < 0.125 * image1_->height();
    // The free crosshair of node input without the lattice.
    if (nodeInput && !d.LatticeOn) {
      if (!inTopEighth) {
        e.CrosshairShown = true;
        e.Crosshair = at;
        // The coordinates normally go to the label. While Shift is picking nodes they go to the
        // window caption instead.
        const std::string text = PointText(e.World.X, e.World.Y, scientific);
        if (e.SelectionMode)
          Caption(text);
        else
          label2_->setText(Q(text));
      } else {
        e.CrosshairShown = false;
        label2_->clear();
      }
      overlaysChanged = true;
    }
    // The pointer on the snap grid in the caption.
    if (((nodeInput && d.LatticeOn) || beamInput || hinges) && !e.Dragged &&
        e.SelectedBeams.empty()) {
      // The snapped position is shown only when no node is under the pointer, so that the exact
      // coordinates of a hovered node, written above, are not overwritten.
      if (inTopEighth)
        setWindowTitle(T(2090));
      else if (e.HoveredNode == 0)
        Caption(PointText(RoundToStep(e.World.X, Radius()), RoundToStep(e.World.Y, Radius()),
                          scientific));
    }
    // Node dragging.
    if (e.DragArmed && e.LeftHeld && !nodeInput && e.DragNode > 0) {
      const double x = RoundToStep(e.World.X, Radius()), y = RoundToStep(e.World.Y, Radius());
      const auto& c = job_.NodeCoords[static_cast<std::size_t>(e.DragNode - 1)];
      // A move that rounds to the stored position changes nothing and does not count as a drag, so
      // the release can still be a click. A node whose stored coordinates are not rounded to the
      // step jumps at the first move with the button held.
      if (x != c[0] || y != c[1]) {
        // Only the node is moved at each step. The walls are meshed once, in DrawingRelease,
        // rather than at every pointer move.
        MoveNode2D(job_, e.DragNode, x, y);
        e.Dragged = true;
        Changed();
        label2_->setText(Q(PointText(x, y, scientific)));
        Refresh(services_.hooks.refreshCoordinateWindow);
        image1_->setCursor(Qt::PointingHandCursor);
        // The geometry itself has changed, so the kept picture is out of date and an overlay
        // update would not be enough.
        FormPaint();
      }
    }
    if (rubberBandActive_ && !nodeInput && !beamInput && !hinges) {
      rubberEnd_ = at;
      overlaysChanged = true;
    }
  }
  // The rubber line after a first pick.
  if ((beamInput || tape) && e.RubberLine) {
    e.RubberEnd = at;
    overlaysChanged = true;
    if (tape && e.StartPicked) {
      // The tape skips the large block above, so the world point has to be refreshed here before
      // the distance is taken.
      if (const auto w = PointerWorld(mapping_, at)) e.World = *w;
      // While moving, the length runs from the pressed point: from (1, 1) to (4, 5) it is hypot(3,
      // 4) = 5. After the second pick DrawingRelease shows the length between the two nodes
      // instead.
      const double distance = std::hypot(e.World.X - e.Down.X, e.World.Y - e.Down.Y);
      image1_->setToolTip(T(4232) + Q(LengthText(distance, scientific) + " [" +
                                      LengthUnitName(job_.UnitSystem) + "]"));
      image1_->setCursor(Qt::CrossCursor);
    }
  }
  // The window's hint.
  if (nodeInput)
    setToolTip(T(2155));
  else if (beamInput)
    setToolTip(T(4497));
  else if (!supports && !hinges)
    setToolTip(T(2091));

  // The beam under the pointer.
  e.Hovered = {};
  if (job_.BeamCount > 0 && !nodeInput) {
    const bool blocked = state_.Display.EditorSetFilter ||
                         (services_.hooks.sectionWindowOpen && services_.hooks.sectionWindowOpen());
    const BeamHit hit = FindBeamAtPoint2D(job_, e.World.X, e.World.Y, Radius(), blocked);
    // A node takes precedence over the beams that meet in it, and a node drag or the tape
    // suppresses the beam hover altogether.
    if (hit.Found() && e.HoveredNode == 0 && !e.Dragged && !tape) {
      e.Hovered = hit;
      // The hit counts beams from 0, whereas the stored source, target and marks count from 1.
      const int number = hit.Beam + 1;
      // Moving with the left button held copies properties from beam to beam. It needs a 2D job
      // and a press that did not arm a node drag.
      if (e.LeftHeld && job_.Is2D() && !e.DragArmed) {
        // A drag of beam properties.
        if (e.PropertySource == -2) {
          // A press on empty ground has started a zoom band, and then crossing a beam must not
          // turn the gesture into a property copy.
          if (!rubberBandActive_) {
            e.PropertySource = number;
            image1_->setToolTip(T(4084) + Q(FormatInt(number)));
            image1_->setCursor(Qt::DragCopyCursor);
          }
        } else if (e.PropertySource > 0) {
          // The target may equal the source here. Going from beam 4 to 7 gives source 4 and target
          // 7; returning to 4 sets the target back to 4, and the release then copies nothing.
          e.PropertyTarget = number;
          if (number != e.PropertySource) {
            image1_->setToolTip(T(4084) + Q(FormatInt(e.PropertySource)) + T(4070) +
                                Q(FormatInt(number)));
            image1_->setCursor(Qt::CrossCursor);
          }
        }
      } else if (!e.LeftHeld) {
        image1_->setCursor(Qt::CrossCursor);
        const auto& descriptions = job_.BeamProps.Descriptions;
        std::string hint = static_cast<std::size_t>(hit.Beam) < descriptions.size()
                               ? descriptions[static_cast<std::size_t>(hit.Beam)]
                               : std::string();
        QString text = Q(hint);
        if (beamInput) {
          // The hint names the first end node and the distance from it: a hit at 0.25 of a beam of
          // length 6 shows 1.5, followed by the full length.
          const int ni = job_.BeamNodes[static_cast<std::size_t>(hit.Beam)][0];
          text += ";  " + T(4499) + Q(FormatInt(ni)) + " = " +
                  Q(LengthText(hit.T * hit.Length, scientific)) + "  (" + T(380) + ":" +
                  Q(LengthText(hit.Length, scientific)) + ")";
          // This value goes with the hover. The click that splits a beam computes its own from the
          // pressed point.
          e.SnappedT = SnappedBeamT(hit.T, hit.Length, BeamSnapOf(d, settings_.SnapHalfway));
        } else if (hinges) {
          text += ";  " + T(2167);
        } else {
          text += T(4502);
        }
        image1_->setToolTip(text);
      }
    } else if (e.LeftHeld && e.PropertySource > 0) {
      // Leaving the beams drops the target but keeps the source, so a release over empty ground
      // copies nothing while the drag can still go on to another beam.
      e.PropertyTarget = -2;
    }
  }
  // One update at the end covers all overlay changes of this move; the base picture is not painted
  // again.
  if (overlaysChanged) image1_->update();
}

// The order is fixed: decide whether this was a click, run it, finish the drag, zoom or copy, and
// reset the gesture last. The earlier steps read the flags that the last one clears.
void GeometryWindow2D::DrawingRelease(QPoint at, Qt::MouseButton button) {
  EditPointer& e = edit_;
  // The click of a left release comes before the release's own steps, as
  // the selection clicks expect.
  const bool copies = e.PropertySource > 0 && e.PropertyTarget > 0 &&
                      e.PropertySource != e.PropertyTarget;
  // A release is a click only if it ends no node drag, no property copy, no accepted zoom
  // rectangle and no double click. A band too small to be accepted therefore still counts as a
  // click.
  const bool click = button == Qt::LeftButton && !e.Dragged && !copies && !e.DoubleClicked &&
                     !(rubberBandActive_ && ZoomRectangleAccepted(rubberStart_, at));
  // The flag suppresses a single release, the one that follows the double click.
  e.DoubleClicked = false;
  if (click) Guarded([this] { DrawingClick(); });
  const bool tape = modes_->Down(TapeButton);
  // This is guarded separately from the click, so that a failing click does not keep the gesture
  // from being ended.
  Guarded([&] {
    // Both ends are still set after the second tape click, because BeamInputClick leaves them for
    // this length and clears them at the next click.
    if (tape && e.StartPicked && e.EndPicked) {
      const auto& a = job_.NodeCoords[static_cast<std::size_t>(e.StartNode - 1)];
      const auto& b = job_.NodeCoords[static_cast<std::size_t>(e.EndNode - 1)];
      image1_->setToolTip(T(4232) + Q(LengthText(std::hypot(b[0] - a[0], b[1] - a[1]),
                                                  settings_.ScientificFormat) +
                                      " [" + LengthUnitName(job_.UnitSystem) + "]"));
    } else if (!tape && !e.Hovered.Found() && e.HoveredNode == 0) {
      image1_->setToolTip({});
    }
    if (!modes_->Down(Supports3DButton) && !tape) {
      setToolTip(T(2091));
      if (e.Dragged) {
        label2_->clear();
        UpdateCursor();
        // Without a mesher among the services the program's own one is used.
        WallMesher& mesher = services_.mesher != nullptr ? *services_.mesher : ProgramWallMesher();
        RemeshWalls2D(job_, mesher, ui_);
      } else if (button == Qt::LeftButton && rubberBandActive_) {
        rubberBandActive_ = false;
        rubberEnd_ = at;
        image1_->update();
        if (ZoomRectangleAccepted(rubberStart_, at)) {
          // The rectangle and its flags are stored before FormPaint, so that this painting can
          // already use them.
          windows_.GeometryWindow.ZoomRectangle = {rubberStart_.x(), rubberStart_.y(), at.x(),
                                                   at.y()};
          windows_.GeometryWindow.ZoomRectActive = true;
          windows_.GeometryWindow.RefitRequested = true;
          FormPaint();
        }
      }
    }
    // The tape and the 3D supports skip the block above, so a band that is still active is ended
    // here for them.
    rubberBandActive_ = false;
    if (!tape) {
      if (modes_->Down(WallOutlineButton)) FormPaint();
      if (e.PropertySource > 0 && e.PropertyTarget > 0 && e.PropertySource != e.PropertyTarget) {
        // No click has run in this case, since the same condition excluded it at the top.
        CopyBeamProperties2D(job_, e.PropertySource, e.PropertyTarget);
        CheckMenuItem("Staafeigenschappen1");
        Changed();
        if (Sounds()) ui_.Beep();
        FormPaint();
      }
      e.PropertySource = e.PropertyTarget = -2;
    }
    e.DragArmed = e.Dragged = false;
    e.DragNode = 0;
    e.LeftHeld = false;
    UpdateCursor();
  });
  // Shift picking ends with the release. If the key is still down, the next press switches it on
  // again from its modifiers.
  e.SelectionMode = false;
}

// Sends a completed click to the handler of the mode that is down. Outside an input mode it only
// updates the buttons, unless the beam choice window takes the click.
void GeometryWindow2D::DrawingClick() {
  paintedOnce_ = true;
  EditPointer& e = edit_;
  if (!e.SelectionMode) {
    // An ordinary click brings back the undo button that a deletion has hidden. UpdateUndoButtons
    // then passes the state on to the widget.
    modes_->Mutable("UndoButton").Visible = true;
    // The next Shift click starts a new selection instead of adding to the old one.
    e.SelectionResetPending = true;
  }
  // While a beam is being chosen for the plot windows, clicks belong to that choice, whichever
  // mode is down. Only the tape keeps working.
  if (BeamChoiceOpen() && !modes_->Down(TapeButton)) {
    ChooseBeamForPlotWindows();
    return;
  }
  if (modes_->Down(NodeInputButton) || modes_->Down(CouplingButton) ||
      modes_->Down(Supports3DButton))
    NodeInputClick();
  else if (modes_->Down(BeamInputButton) || modes_->Down(TapeButton))
    BeamInputClick();
  else if (modes_->Down(SupportsButton))
    SupportClick();
  else if (modes_->Down(HingesButton))
    HingeClick();
  UpdateUndoButtons();
}

void GeometryWindow2D::ChooseBeamForPlotWindows() {
  const BeamHit hit = FindBeamAtPoint2D(job_, edit_.World.X, edit_.World.Y, Radius(), false);
  if (!hit.Found()) return;
  session_.GeometryModified = true;
  // The red mark is an overlay only; the chosen beam number is handed to the hook, counted from 1.
  edit_.RedBeams.push_back(hit.Beam + 1);
  image1_->update();
  if (services_.hooks.chooseBeam) services_.hooks.chooseBeam(hit.Beam + 1);
}

// Serves three modes. Node input adds a node on free ground or, with Shift, picks loose nodes.
// Coupling and 3D supports act on a node that already exists.
void GeometryWindow2D::NodeInputClick() {
  EditPointer& e = edit_;
  const JobDisplayState& d = state_.Display;
  std::optional<WorldPoint> at;
  if (d.LatticeOn)
    at = LatticePointNear(d, e.Down.X, e.Down.Y);
  else
    at = e.Down;
  // With the lattice on, a click that has no lattice point near it does nothing. Without the
  // lattice the pressed point is taken as it is.
  if (!at) return;
  session_.GeometryModified = true;
  const int existing = LastNodeWithin(job_, at->X, at->Y, Radius());
  const bool nodeInput = modes_->Down(NodeInputButton);
  if (nodeInput && e.SelectionMode) {
    // Shift picks loose nodes for the Delete key.
    if (e.SelectionResetPending) {
      // The first Shift click after an ordinary click or a key release drops the earlier selection
      // together with the deletions remembered for it.
      e.SelectedNodes.clear();
      stores_->ForgetDeletions();
      e.SelectionResetPending = false;
    }
    const int n = FirstNodeWithin(job_, e.Down.X, e.Down.Y, Radius());
    if (n > 0 && NodeIsLoose(job_, n) &&
        std::find(e.SelectedNodes.begin(), e.SelectedNodes.end(), n) == e.SelectedNodes.end()) {
      // Only loose nodes get here, and each just once, so the list handed to the deletion holds no
      // duplicates.
      e.SelectedNodes.push_back(n);
      image1_->update();
    }
    return;
  }
  const bool coordinateWindow =
      services_.hooks.coordinateWindowOpen && services_.hooks.coordinateWindowOpen();
  if (nodeInput) {
    // A click within the pick radius of an existing node adds nothing, which prevents two nodes on
    // nearly the same spot.
    if (existing > 0) return;
    if (!AddNode2D(job_, at->X, at->Y)) return;
    stores_->NodeDrawn(job_);
    // Slots are indexed by node number from 1, so 5 nodes need 6 slots. The new slot holds (0,0)
    // until the painting fills it.
    plot_.NodeScreenPositions.resize(static_cast<std::size_t>(job_.NodeCount) + 1, {0, 0});
    Changed();
    Refresh(services_.hooks.refreshCoordinateWindow);
    FormPaint();
    CheckMenuItem("Coordinaten");
    return;
  }
  // The two remaining modes need an existing node and a closed coordinate window.
  if (coordinateWindow || existing == 0) return;
  CheckMenuItem("Coordinaten");
  if (modes_->Down(CouplingButton)) {
    const GenerationWindows2D* gen = services_.generation;
    if (gen != nullptr && gen->PlaneDrawingToolOpen()) return;
    auto& coupled = session_.PortalCoupledNodes;
    // The list grows only as far as needed: for node 7 it gets 7 entries and entry 6 is set. A
    // click only couples; uncoupling is done by a double click.
    if (coupled.size() < static_cast<std::size_t>(existing)) coupled.resize(static_cast<std::size_t>(existing), false);
    coupled[static_cast<std::size_t>(existing - 1)] = true;
  } else {
    // Supports are indexed by the node number itself, unlike the coordinates and the coupling
    // list, which use number minus one.
    auto& s = job_.NodeSupports[static_cast<std::size_t>(existing)];
    s[0] = s[1] = 0.0;
    s[2] = modes_->Down("SpeedButton19") ? 0.0 : FreeMarker;
    Changed();
  }
  FormPaint();
}

// Works in two clicks: the first picks the start, the second the end and, in beam input, makes the
// beam. A click on a beam splits it and uses the new node as the pick. The tape accepts only nodes
// and changes no geometry.
void GeometryWindow2D::BeamInputClick() {
  EditPointer& e = edit_;
  if (job_.NodeCount < 1) return;
  const bool tape = modes_->Down(TapeButton);
  // A finished measurement is kept until this next click, so that the release could show its
  // length. Clearing it here lets the same click start a new one.
  if (e.StartPicked && e.EndPicked) {
    if (tape) {
      e.StartPicked = false;
      e.StartNode = 0;
    }
    e.EndPicked = false;
    e.EndNode = 0;
    e.RubberLine = false;
    FormPaint();
  }
  const int node = FirstNodeWithin(job_, e.Down.X, e.Down.Y, Radius());
  if (node > 0) session_.GeometryModified = true;
  if (e.SelectionMode) {
    // The tape has no selection, so a Shift click with it does nothing.
    if (tape) return;
    // Shift picks beams for the Delete key.
    if (e.SelectionResetPending) {
      e.SelectedBeams.clear();
      stores_->ForgetDeletions();
      e.SelectionResetPending = false;
    }
    const BeamHit hit = FindBeamAtPoint2D(job_, e.Down.X, e.Down.Y, Radius(), false);
    if (hit.Found() && std::find(e.SelectedBeams.begin(), e.SelectedBeams.end(), hit.Beam + 1) ==
                           e.SelectedBeams.end()) {
      e.SelectedBeams.push_back(hit.Beam + 1);
      image1_->update();
    }
    return;
  }
  // Remembers that the end node was created by splitting a beam in this very click; the check for
  // crossings is then left out below.
  bool endFromSplit = false;
  if (node > 0) {
    if (e.StartFromSplit && e.StartPicked && !tape) {
      e.EndNode = node;
      e.EndPicked = true;
    } else if (!e.StartPicked) {
      e.StartNode = node;
      e.StartPicked = true;
      e.RubberLine = true;
      // Clearing the end keeps the line hidden until the pointer moves.
      e.RubberEnd = {};
      if (!tape) MarkNode(node, 3, Qt::red);
    } else {
      e.EndNode = node;
      e.EndPicked = true;
    }
    // Clicking the start node again cancels the pick, which also rules out a beam from a node to
    // itself.
    if (e.EndPicked && e.EndNode == e.StartNode) {
      // The start's mark is painted over.
      if (!tape) MarkNode(e.StartNode, 3, Qt::white);
      e.StartPicked = e.EndPicked = e.StartFromSplit = false;
      e.StartNode = e.EndNode = 0;
      e.RubberLine = false;
      image1_->update();
    } else if (e.EndPicked) {
      e.RubberLine = false;
      if (!tape) MarkNode(e.EndNode, 3, Qt::red);
    }
    if (!e.EndPicked && e.StartPicked) {
      // After a first pick the line is anchored on the painted node, since the click may have
      // landed anywhere within the pick radius.
      const auto& p = plot_.NodeScreenPositions;
      if (static_cast<std::size_t>(node) < p.size())
        e.DownDevice = QPoint(p[static_cast<std::size_t>(node)][0], p[static_cast<std::size_t>(node)][1]);
    }
  } else if (!tape) {
    const BeamHit hit = FindBeamAtPoint2D(job_, e.Down.X, e.Down.Y, Radius(), false);
    // Neither a node nor a beam: the user is told that the click did not snap.
    if (!hit.Found() && modes_->SnapWarningEnabled && services_.hooks.showSnapFailureNotice)
      services_.hooks.showSnapFailureNotice();
    // Finding a beam is not enough: the hit must also lie in its split zone, otherwise the click
    // ends without a change.
    if (!hit.SplitZone()) return;
    const double t =
        SnappedBeamT(hit.T, hit.Length, BeamSnapOf(state_.Display, settings_.SnapHalfway));
    double l = 0, xi = 0, yi = 0, xj = 0, yj = 0;
    // Only the length is needed; the coordinates are filled in along with it. This call counts
    // beams from 1, while SplitBeam2D takes the index from 0.
    BeamGeometry2D(job_, hit.Beam + 1, l, xi, yi, xj, yj);
    // The split point is a distance along the beam: a snapped value of 0.5 on a length of 8 gives
    // 4. On success the new node is the last one, and the code below relies on this by using
    // NodeCount as its number.
    if (!SplitBeam2D(job_, hit.Beam, t * l)) return;
    if (job_.GeomNonLinear && job_.MarkedDeviation) {
      const auto& c = job_.NodeCoords[static_cast<std::size_t>(job_.NodeCount - 1)];
      // The node is given its own coordinates again, so its position stays the same.
      MoveNode2D(job_, job_.NodeCount, c[0], c[1]);
    }
    Changed();
    plot_.NodeScreenPositions.resize(static_cast<std::size_t>(job_.NodeCount) + 1, {0, 0});
    Refresh(services_.hooks.refreshCoordinateWindow);
    if (e.StartPicked) {
      e.EndNode = job_.NodeCount;
      e.EndPicked = true;
      endFromSplit = true;
      e.RubberLine = false;
    } else {
      e.StartNode = job_.NodeCount;
      e.StartPicked = true;
      e.StartFromSplit = true;
      e.RubberLine = true;
      e.RubberEnd = {};
    }
    ResetZoom2D();
    // The positions are read only after the zoom reset, because until then the slot of the new
    // node held just the (0,0) from the resize.
    const auto& p = plot_.NodeScreenPositions;
    if (!e.EndPicked && static_cast<std::size_t>(job_.NodeCount) < p.size())
      e.DownDevice = QPoint(p[static_cast<std::size_t>(job_.NodeCount)][0],
                            p[static_cast<std::size_t>(job_.NodeCount)][1]);
  } else {
    return;
  }
  if (!tape) CheckMenuItem("Liggingstaven");
  // The tape stops here with its picks intact. For a beam, a first click ends here and waits for
  // the second.
  if (tape || !e.StartPicked || !e.EndPicked) return;
  const BeamDrawing made = AddBeam2D(job_, state_, e.StartNode, e.EndNode);
  if (made == BeamDrawing::Duplicate) {
    // Both ends back to plain node squares: no beam is made.
    for (int n : {e.StartNode, e.EndNode}) {
      MarkNode(n, 3, Qt::white);
      MarkNode(n, 2, Qt::blue);
    }
  }
  if (made == BeamDrawing::Made) {
    MarkNode(e.StartNode, 3, Qt::yellow);
    // The beam just added is the last one, so BeamCount is its number.
    edit_.BlueBeams.push_back(job_.BeamCount);
    stores_->BeamDrawn(job_);
    Changed();
    // A portal or plane drawing is clicked together beam by beam on the
    // picture as it stands: a refit after each beam would move every node
    // under the pointer, and the next clicks would land elsewhere.
    const GenerationWindows2D* gen = services_.generation;
    if (gen != nullptr && (gen->PortalGeneratorOpen() || gen->PlaneDrawingToolOpen()))
      FormPaint();
    else
      ResetZoom2D();
    Refresh(services_.hooks.refreshBeamWindow);
    // The crossings are examined when the end was an existing node, even if the start came from a
    // split.
    if (!endFromSplit && services_.hooks.checkCrossingsOfNewBeam)
      services_.hooks.checkCrossingsOfNewBeam(job_);
  } else if (made == BeamDrawing::Refused) {
    FormPaint();
  }
  // The next pick starts a new beam.
  e.StartPicked = e.EndPicked = e.StartFromSplit = false;
  // Reached after a made, a duplicate and a refused beam alike, so a failed attempt does not leave
  // its start behind for the next one.
  e.StartNode = e.EndNode = 0;
  e.RubberLine = false;
  image1_->update();
}

// The support kind follows from the button that is down. With no node in reach or no kind chosen
// it returns before the history or the job is touched.
void GeometryWindow2D::SupportClick() {
  const int n = FirstNodeWithin(job_, edit_.Down.X, edit_.Down.Y, Radius());
  if (n == 0) return;
  SupportKind kind;
  if (modes_->Down("SpeedButton10"))
    kind = SupportKind::Fixed;
  else if (modes_->Down("SpeedButton11"))
    kind = SupportKind::Pinned;
  else if (modes_->Down("SpeedButton12"))
    kind = SupportKind::RollX;
  else if (modes_->Down("SpeedButton13"))
    kind = SupportKind::RollY;
  else if (modes_->Down("SpeedButton15"))
    kind = SupportKind::RollAngle;
  else
    return;
  // SupportPlacing has to come before the change and SupportPlaced after it, so that the history
  // can see the node in both states.
  stores_->SupportPlacing(job_, n);
  PlaceSupport2D(job_, n, kind);
  CheckMenuItem("Opgelegdeverplaatsingen1");
  Changed();
  if (kind == SupportKind::RollAngle) {
    // PickedNode counts from 0, unlike the node number found above.
    PickedNode = n - 1;
    // With the supports window open the click counts as a step of its own;
    // the angle's confirmation adds the next one.
    if (services_.hooks.supportsWindowOpen && services_.hooks.supportsWindowOpen())
      stores_->SupportPlaced(job_);
    Refresh(services_.hooks.refreshSupportsWindow);
    // The picture is brought up to date before the dialog for the angle opens.
    FormPaint();
    Refresh(services_.hooks.openRollAngleDialog);
    return;
  }
  stores_->SupportPlaced(job_);
  Refresh(services_.hooks.refreshSupportsWindow);
  FormPaint();
}

// Takes a node counted from 0 and records a support step for the job as it stands. The number
// serves only as a range check; it is not passed on to the history.
void GeometryWindow2D::PushSupportUndo2D(int node) {
  if (node < 0 || node >= job_.NodeCount) return;
  stores_->SupportPlaced(job_, true);
  UpdateUndoButtons();
}

void GeometryWindow2D::HingeClick() {
  const BeamHit hit = FindBeamAtPoint2D(job_, edit_.World.X, edit_.World.Y, Radius(),
                                        state_.Display.EditorSetFilter);
  if (!hit.Found()) return;
  const int beam = hit.Beam + 1;
  // End 1 reads the stiffness at I, the other end the one at J.
  const int end = NearerBeamEnd(hit);
  const TBeamEndStiffness2D& s = job_.BeamEndStiffness2D[static_cast<std::size_t>(hit.Beam)];
  // The value is copied before the hinge is set, because s refers to the job's own record and
  // would show the new stiffness afterwards.
  const double before = end == 1 ? s.FlexuralI : s.FlexuralJ;
  SetBeamEndHinge2D(job_, beam, end, true);
  // The step stores the old stiffness and the new one, 0 for a hinge. Taking a hinge away in
  // DrawingDoubleClick stores FreeMarker as the new value.
  stores_->HingePlaced(beam, end, before, 0.0);
  Changed();
  Refresh(services_.hooks.refreshConnectionsWindow);
  FormPaint();
}

void GeometryWindow2D::DrawingDoubleClick(QPoint at) {
  // The press is repeated to bring the points and flags up to date. The first release of the
  // double click has already run as an ordinary click, so in the supports mode a support may just
  // have been placed, which is then taken back below.
  DrawingPress(at, Qt::LeftButton);
  // Set after the press, so that the release still to come does not run a second click.
  edit_.DoubleClicked = true;
  Guarded([this] {
    // The first click of the pair may have raised the notice that nothing was snapped to, so it is
    // closed before anything else opens.
    if (services_.hooks.snapFailureNoticeShown && services_.hooks.snapFailureNoticeShown() &&
        services_.hooks.closeSnapFailureNotice)
      services_.hooks.closeSnapFailureNotice();
    if (!InputAllowed()) return;
    const EditPointer& e = edit_;
    const int node = FirstNodeWithin(job_, e.Down.X, e.Down.Y, Radius());
    // With no input mode down, a double click on a node opens its dialog as well.
    const bool nodeModes = modes_->Down(NodeInputButton) || modes_->Down(CouplingButton) ||
                           modes_->Down(Supports3DButton) || !modes_->AnyInputMode();
    // The node or beam under the pointer: its dialog, or its coupling or 3D
    // support cleared.
    if (node > 0 && nodeModes) {
      if (modes_->Down(CouplingButton)) {
        auto& coupled = session_.PortalCoupledNodes;
        // A node beyond the end of the list was not coupled, so there is nothing to clear.
        if (static_cast<std::size_t>(node) <= coupled.size()) coupled[static_cast<std::size_t>(node - 1)] = false;
        FormPaint();
      } else if (modes_->Down(Supports3DButton)) {
        FreeSupport2D(job_, node);
        Changed();
        FormPaint();
      } else {
        MarkNode(node, 3, Qt::red);
        OpenNodeDialog(node);
      }
    } else if (node == 0 && job_.BeamCount > 0 && !modes_->Down(BeamInputButton) &&
               !modes_->Down(Supports3DButton) && !modes_->Down(HingesButton)) {
      const bool blocked = state_.Display.EditorSetFilter ||
                           (services_.hooks.sectionWindowOpen && services_.hooks.sectionWindowOpen());
      const BeamHit hit = FindBeamAtPoint2D(job_, e.World.X, e.World.Y, Radius(), blocked);
      if (hit.Found()) OpenBeamDialog(hit.Beam + 1);
    }
    // Supports and hinges taken back.
    if (node > 0 && !modes_->Down(NodeInputButton) && modes_->Down(SupportsButton) &&
        !modes_->Down("SpeedButton15")) {
      // This uses the same sequence as placing a support, which makes taking it back a step in the
      // history too.
      stores_->SupportPlacing(job_, node);
      FreeSupport2D(job_, node);
      stores_->SupportPlaced(job_);
      Changed();
      Refresh(services_.hooks.refreshSupportsWindow);
      FormPaint();
    } else if (modes_->Down(HingesButton) && !modes_->Down(Supports3DButton)) {
      const BeamHit hit = FindBeamAtPoint2D(job_, e.World.X, e.World.Y, Radius(),
                                            state_.Display.EditorSetFilter);
      if (hit.Found()) {
        const int end = NearerBeamEnd(hit);
        const TBeamEndStiffness2D& s = job_.BeamEndStiffness2D[static_cast<std::size_t>(hit.Beam)];
        const double before = end == 1 ? s.FlexuralI : s.FlexuralJ;
        // The same routine sets and removes a hinge; false removes it.
        SetBeamEndHinge2D(job_, hit.Beam + 1, end, false);
        stores_->HingePlaced(hit.Beam + 1, end, before, FreeMarker);
        Changed();
        Refresh(services_.hooks.refreshConnectionsWindow);
        FormPaint();
      }
    }
    UpdateUndoButtons();
  });
}

void GeometryWindow2D::CheckMenuItem(std::string_view item) {
  if (services_.checkMenuItem) services_.checkMenuItem(item);
}

void GeometryWindow2D::MarkNode(int node, int halfSide, Qt::GlobalColor colour) {
  // Marks are added to the list, not replaced: a later white mark on a node covers an earlier red
  // one of the same size.
  edit_.NodeMarks.push_back({node, halfSide, colour});
  image1_->update();
}

// One node or beam dialog at a time.
void GeometryWindow2D::CloseItemDialogs() {
  if (nodePropertiesDialog) nodePropertiesDialog->close();
  if (beamPropertiesDialog) beamPropertiesDialog->close();
}

void GeometryWindow2D::OpenBeamDialog(int beam) {
  const auto& ends = job_.BeamNodes[static_cast<std::size_t>(beam - 1)];
  // A beam without both end nodes has no dialog. The test comes first, so a dialog that is already
  // open then stays open.
  if (ends[0] == 0 || ends[1] == 0) return;
  CloseItemDialogs();
  edit_.RedBeams.push_back(beam);
  image1_->update();
  // The dialog counts beams from 0. Its results arrive through the callback, after this method has
  // returned.
  beamPropertiesDialog = new BeamPropertiesDialog(
      job_, state_, ui_, beam - 1, services_.hooks,
      [this](bool deleted) {
        // A beam deleted here renumbers the beams above it: the histories end.
        if (deleted) {
          stores_->CutHistory(job_, true);
          UpdateUndoButtons();
        } else {
          // Properties stored in the dialog are beam properties entered.
          CheckMenuItem("Staafeigenschappen1");
        }
        Changed();
        if (deleted) Refresh(services_.hooks.refreshBeamWindow);
        FormPaint();
      },
      this);
  beamPropertiesDialog->show();
}

void GeometryWindow2D::OpenNodeDialog(int node) {
  CloseItemDialogs();
  nodePropertiesDialog = new NodePropertiesDialog(
      job_, node - 1, ui_,
      [this](bool deleted) {
        // Here a plain change ends the history as well as a deletion, while the beam dialog cuts
        // it only for a deletion. The flag tells the stores which of the two it was.
        stores_->CutHistory(job_, deleted);
        UpdateUndoButtons();
        Changed();
        // A node that was moved or altered may belong to a wall, so the walls are meshed again
        // before the painting.
        if (!deleted) {
          WallMesher& mesher = services_.mesher != nullptr ? *services_.mesher : ProgramWallMesher();
          RemeshWalls2D(job_, mesher, ui_);
        }
        Refresh(services_.hooks.refreshCoordinateWindow);
        FormPaint();
      },
      this);
  nodePropertiesDialog->show();
}

// ---- Keys, deletion, undo and redo --------------------------------------------------------

void GeometryWindow2D::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Shift) edit_.SelectionMode = true;
  if (event->key() == Qt::Key_Delete) Guarded([this] { DeleteSelection(); });
  QWidget::keyPressEvent(event);
}

void GeometryWindow2D::keyReleaseEvent(QKeyEvent* event) {
  // Undo and redo react when Z or Y is released, and Ctrl must still be down at that moment.
  if (event->modifiers() & Qt::ControlModifier) {
    if (event->key() == Qt::Key_Z) UndoButtonClick();
    if (event->key() == Qt::Key_Y) RedoButtonClick();
  }
  // Holding a key can produce repeated release events, which must not end the picking. A real
  // release ends it, whichever key it was.
  if (!event->isAutoRepeat()) {
    edit_.SelectionMode = false;
    edit_.SelectionResetPending = true;
  }
  QWidget::keyReleaseEvent(event);
}

void GeometryWindow2D::DeleteSelection() {
  EditPointer& e = edit_;
  // The stores keep the numbers for the redo; the selection itself is spent,
  // so that a second Delete removes nothing more.
  if (modes_->Down(BeamInputButton) && !e.SelectedBeams.empty()) {
    // The selection is emptied before the attempt, so it is also gone when the stores refuse the
    // deletion.
    const std::vector<int> selected = std::exchange(e.SelectedBeams, {});
    if (!stores_->DeleteBeams(job_, state_, selected)) return;
    Changed();
    e.SelectionResetPending = true;
    // Undo is hidden after a deletion. UpdateUndoButtons shows it again once no deletion is
    // pending.
    modes_->Mutable("UndoButton").Visible = false;
    Refresh(services_.hooks.refreshBeamWindow);
    ResetZoom2D();
  } else if (modes_->Down(NodeInputButton) && !e.SelectedNodes.empty()) {
    int refusal = 0;
    const std::vector<int> selected = std::exchange(e.SelectedNodes, {});
    const bool removed = stores_->DeleteNodes(job_, selected, refusal);
    if (removed) {
      Changed();
      e.SelectionResetPending = true;
      modes_->Mutable("UndoButton").Visible = false;
      Refresh(services_.hooks.refreshCoordinateWindow);
      ResetZoom2D();
    }
    // The refusal is the number of a text, 0 meaning none. It is tested apart from the removal, so
    // a message can also follow a deletion that did remove something.
    if (refusal != 0) {
      if (Sounds()) ui_.Beep();
      ui_.Show(MessageKind::Error, refusal, Text(refusal));
    }
  }
  UpdateUndoButtons();
}

// Each of the four modes has its own history, and the buttons reflect the one that is down.
// Without such a mode both are disabled.
void GeometryWindow2D::UpdateUndoButtons() {
  bool undo = false, redo = false;
  if (modes_->Down(NodeInputButton)) {
    undo = stores_->CanUndoNode(job_);
    redo = stores_->CanRedoNode(job_);
  } else if (modes_->Down(BeamInputButton)) {
    undo = stores_->CanUndoBeam(job_);
    redo = stores_->CanRedoBeam(job_);
  } else if (modes_->Down(SupportsButton)) {
    undo = stores_->CanUndoSupport();
    redo = stores_->CanRedoSupport();
  } else if (modes_->Down(HingesButton)) {
    undo = stores_->CanUndoHinge();
    redo = stores_->CanRedoHinge();
  }
  modes_->Mutable("UndoButton").Enabled = undo;
  modes_->Mutable("RedoButton").Enabled = redo;
  if (!stores_->BeamDeletionPending() && !stores_->NodeDeletionPending())
    modes_->Mutable("UndoButton").Visible = true;
  for (const char* name : {"UndoButton", "RedoButton"}) {
    // The control states are the source and the widgets only copy them, so the states must be
    // complete before this loop.
    const ControlState& c = modes_->Control(name);
    buttons_[name]->setEnabled(c.Enabled);
    buttons_[name]->setVisible(c.Visible);
  }
}

const std::function<void()>& GeometryWindow2D::ModeWindowRefresh() const {
  // The empty function is static because the method returns a reference, which must stay valid
  // after the return. Refresh skips it.
  static const std::function<void()> none;
  const GeometryInputHooks& h = services_.hooks;
  if (modes_->Down(NodeInputButton)) return h.refreshCoordinateWindow;
  if (modes_->Down(BeamInputButton)) return h.refreshBeamWindow;
  if (modes_->Down(SupportsButton)) return h.refreshSupportsWindow;
  if (modes_->Down(HingesButton)) return h.refreshConnectionsWindow;
  return none;
}

void GeometryWindow2D::UndoButtonClick() {
  Guarded([this] {
    bool changed = false;
    int refusal = 0;
    if (modes_->Down(NodeInputButton))
      changed = stores_->UndoNode(job_, refusal);
    else if (modes_->Down(BeamInputButton))
      changed = stores_->UndoBeam(job_);
    else if (modes_->Down(SupportsButton))
      changed = stores_->UndoSupport(job_);
    else if (modes_->Down(HingesButton))
      changed = stores_->UndoHinge(job_);
    if (changed) {
      Changed();
      Refresh(ModeWindowRefresh());
    }
    UpdateUndoButtons();
    if (refusal != 0) {
      // The node carries a beam drawn after it: undo stops here.
      modes_->Mutable("UndoButton").Enabled = false;
      // This comes after UpdateUndoButtons, which would otherwise enable the button again from the
      // state of the history.
      buttons_["UndoButton"]->setEnabled(false);
      if (Sounds()) ui_.Beep();
      ui_.Show(MessageKind::Error, refusal, Text(refusal));
      // A refused undo leaves the view alone; otherwise the zoom is reset.
      return;
    }
    ResetZoom2D();
  });
}

void GeometryWindow2D::RedoButtonClick() {
  Guarded([this] {
    bool changed = false;
    if (modes_->Down(NodeInputButton))
      changed = stores_->RedoNode(job_);
    else if (modes_->Down(BeamInputButton))
      changed = stores_->RedoBeam(job_, state_);
    else if (modes_->Down(SupportsButton))
      changed = stores_->RedoSupport(job_);
    else if (modes_->Down(HingesButton))
      changed = stores_->RedoHinge(job_);
    if (changed) {
      // A redo can bring nodes back, so the slots are matched to the node count before the refresh
      // and the painting.
      plot_.NodeScreenPositions.resize(static_cast<std::size_t>(job_.NodeCount) + 1, {0, 0});
      Changed();
      Refresh(ModeWindowRefresh());
    }
    UpdateUndoButtons();
    // In an input mode the view stays as it is, so drawing can go on at the same scale. Undo
    // resets the zoom instead.
    if (modes_->AnyInputMode())
      FormPaint();
    else
      ResetZoom2D();
  });
}

}  // namespace quorv
