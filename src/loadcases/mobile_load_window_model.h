// The generator window of mobile beam loads without its widgets: the beam
// table with the checks and places, the load-system table, the count and
// angle boxes, the direction choice, and Generate, Cancel and Close. The
// window only shows this model; the windows round it are reached through
// the neighbours, each of which may be empty (nothing open there).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/user_interface.h"

class QWidget;

namespace quorv {

struct Job;
struct ProgramState;

// What the chooser that opened the window does for it.
struct MobileLoadChooserHooks {
  // 2D: the point-load window closed through its own close handling
  // (false: it stays open).
  std::function<bool()> closePointWindow;
  // After a generation: the chooser shows the new cases from `firstNewCase`.
  std::function<void(int firstNewCase)> showGeneratedCases;
  // The chooser's Close button in red and bold.
  std::function<void()> markCloseButton;
  // Cancel: the chooser with its load windows closed.
  std::function<void()> closeChooser;
  // At creation (3D): the point-load choice checked.
  std::function<void()> checkPointKind;
};

// The chooser's "Mobile loads" button: opens the generator owned by
// `owner`. Installed by the generator window; empty, the button does nothing.
std::function<void(QWidget* owner, MobileLoadChooserHooks hooks)>& ProgramMobileLoadOpener();

struct MobileLoadNeighbours {
  MobileLoadChooserHooks chooser;
  // The load plot window (2D) closed; false when it stays open.
  std::function<bool()> closeLoadPlotWindow;
  // Close: the 2D load plot window or the 3D window closed.
  std::function<void()> closePlotWindow;
  // Cancel in 3D: the 3D window closed.
  std::function<void()> close3DWindow;
  // The window closing: the 2D geometry window closed.
  std::function<void()> closeGeometryWindow;
  // A selected row marks its beam once (1-based beam number).
  std::function<void(int beam)> markBeam;
  // 3D: the 3D window's direction group follows (0-based item).
  std::function<void(int item)> setViewDirection;
  // The window itself closes (after Cancel or Close).
  std::function<void()> closeWindow;
};

class MobileLoadWindowModel {
 public:
  MobileLoadWindowModel(Job& job, ProgramState& state, UserInterface& ui,
                        MobileLoadNeighbours neighbours);

  void FormCreate();
  bool Is3D() const;
  int HelpContext() const { return Is3D() ? 5010 : 5000; }

  // ---- The beam table: row 0 headings, row 1 units, row beam + 1 -------------------
  int BeamRows() const;
  static constexpr int BeamColumns = 5;
  std::string BeamCell(int col, int row) const;
  bool BeamChecked(int beam) const;
  void ToggleBeam(int beam);
  // Typing in the places column of a checked beam: digits only.
  void SetPlacesText(int beam, const std::string& text);
  void SelectBeamRow(int row);

  // ---- The load-system table: row 0 headings, row 1 units, row load + 1 ------------
  int LoadRows() const;
  static constexpr int LoadColumns = 3;
  std::string LoadCell(int col, int row) const;
  // Typing in the place or value column: the real-number characters only.
  void SetLoadCell(int col, int row, const std::string& text);
  // Leaving the table: every row into the load system (not a number: 0).
  void LoadTableExit();
  void RebuildLoadTable();

  // ---- Count, continuation, angle, direction --------------------------------------
  const std::string& CountText() const { return countText_; }
  void SetCountText(const std::string& text);
  void CountExit();
  void SpinDown();
  void SpinUp();
  bool ContinuationEnabled() const;
  bool AlongConnected() const { return alongConnected_; }
  void SetAlongConnected(bool on) { alongConnected_ = on; }
  const std::string& AngleText() const { return angleText_; }
  void SetAngleText(const std::string& text);
  int DirectionItem() const;
  void SetDirectionItem(int item);

  void UpdateCaseTotal();
  int PlacesTotal() const { return placesTotal_; }
  const std::string& CaseTotalText() const { return caseTotalText_; }

  // ---- Buttons -------------------------------------------------------------------
  // Generate: true when cases were made.
  bool Generate();
  // Cancel: false when the user kept the generation.
  bool Cancel();
  void CloseButton();
  // The window's close: false keeps it open (the emergency question refused).
  bool RequestClose();

  bool GenerationDone() const { return generationDone_; }
  bool CheckFailed() const { return checkFailed_; }
  // After a generation Close is the way out: it is drawn red and bold.
  bool CloseMarked() const { return generationDone_; }

 private:
  std::string LengthUnit() const;
  std::string ForceUnit() const;
  std::vector<std::string> ValueCells() const;
  void ReadAngle();

  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  MobileLoadNeighbours n_;
  std::vector<std::string> placesText_;                 // by beam - 1
  std::vector<std::array<std::string, 2>> loadCells_;  // by load - 1: place, value
  std::string countText_;
  std::string angleText_;
  std::string caseTotalText_;
  bool alongConnected_ = true;
  bool closeGuard_ = true;
  bool generationDone_ = false;
  bool checkFailed_ = false;
  int placesTotal_ = 0;
};

}  // namespace quorv
