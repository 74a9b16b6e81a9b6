// The window commands of the main window as one table: for every menu item,
// tool button and status panel that opens a window, the window class per job
// kind, the checks it makes first, the plot it runs beside a numeric window,
// how it treats an open instance, the shared state it writes and whether it
// clears JobSaved. The table knows no widgets: a window subsystem registers
// its window under its class name (RegisterWindow) and the dispatcher
// creates it; a command that still runs its own checks and window registers
// as a whole (RegisterItemCommand). A row whose window nobody registered
// runs its checks and state writes and then tells the user that the window
// is not available.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/window_host.h"
#include "shell/shell_context.h"

namespace quorv {

// One step of a row, run in the row's order. A guard that refuses ends the
// command.
enum class CommandStep {
  TwoNodeGuard,      // 4382, the Coordinates command, 4383
  OneBeamGuard,      // 4384, the Beam connections command, 4385
  NeedCoordinates,   // 289 unless the coordinates were entered
  NeedBeams,         // 290 without beams
  NeedPositions291,  // 291 unless "Beam connections" carries its mark
  NeedPositions292,  // 292 likewise
  NeedProperties,    // 4032 unless "Beam properties" carries its mark or the grillage wizard runs
  NeedMarks2D,       // 2D: 293 unless both coordinates and beam positions carry their marks
  PropsWindowOpen,   // 279 while a beam-property window is open
  UnstableGuard,     // 298 for a nearly collapsed non-linear job
  UnstableGuard2D,   // 2D: 298 whenever the structure was found nearly collapsed
  ThreadLikeGuard,   // first sizes the thread-like flags, then 312 when a beam is thread-like
  NpgPlot,           // with "Numerical plus Graphical": the row's plot command
  Adjust,            // with "Numerical plus Graphical": the row's plot-window adjustments
  WriteState,        // the row's shared state
  WriteLateState,    // the row's state written after its later checks
  AllNormalSize,     // every child window back to normal size
  CloseHiddenTabs3D, // 3D: an open 3D window with its tab set hidden is closed
  Create,            // the instance rule, then the window
};

enum class InstanceRule {
  ClosesFirst,      // an open instance is closed, then a new one created
  NoCloseFirst,     // a second instance is created
  NothingWhenOpen,  // the command does nothing while the window is open
  NewEachTime,      // a new window each time
  ClosesAll,        // every child window is closed first
};

// Adjustments of the plot window that "Numerical plus Graphical" opened.
enum PlotAdjust : unsigned {
  AdjustNone = 0,
  DocPanelNarrow = 1,         // 2D: the geometry window's dock panel 135 wide
  DisableSupportButtons2D = 2,
  DisableConnectionButtons2D = 4,
  HidePanels3D = 8,           // 3D: Panel3 and Panel5 hidden
  DisableSupportButtons3D = 16,
  DisableConnectionButtons3D = 32,
};

// Window column values that are no class name.
inline constexpr std::string_view SameWindow = "same";
inline constexpr std::string_view WindowNotOffered = "not offered";
inline constexpr std::string_view NoAction = "no action";
inline constexpr std::string_view NoHandler = "no handler";
// A row whose command is another part of the shell's (the job and
// calculation commands): listed for completeness, connected by that part.
inline constexpr std::string_view ShellCommand = "shell";
// A command that opens no window of its own (settings toggles, help, the
// DXF import): its owner registers it as a whole.
inline constexpr std::string_view WholeCommand = "command";

class WindowCommands;
using StateWriter = void (*)(WindowCommands& commands, ShellContext& shell);

struct WindowCommandRow {
  std::string_view item;                   // the menu item (or button) the row is named after
  std::vector<std::string_view> triggers;  // every item, button and panel that runs it
  int caption = 0;
  std::string_view window2D;
  std::string_view window3D;  // SameWindow: the 2D class
  std::vector<CommandStep> steps;
  std::string_view npgPlot;  // the plot command of NpgPlot
  unsigned adjust2D = AdjustNone;
  unsigned adjust3D = AdjustNone;
  InstanceRule instance = InstanceRule::ClosesFirst;
  bool clearsJobSaved = true;  // as the row's last step
  StateWriter writeState = nullptr;
  StateWriter writeLateState = nullptr;
  bool swallowed = false;  // an exception goes silent; else 4466
};

// Own texts of the table.
inline constexpr int WindowNotAvailableTextNo = 9322;
inline constexpr int CommandNotAvailableTextNo = 9324;

class WindowCommands {
 public:
  // The program's flags, at their start values.
  explicit WindowCommands(ShellContext& shell) : shell_(shell) { flags_ = {}; }

  // Every row, in the order of the menus.
  static const std::vector<WindowCommandRow>& Rows();
  // The row that `trigger` runs; null for a name of no row.
  static const WindowCommandRow* RowOf(std::string_view trigger);
  // Every trigger the main window connects to Run (the shell's own rows left out).
  static std::vector<std::string_view> ConnectedTriggers();

  // A window class (the name of the window column) and its opener.
  void RegisterWindow(std::string className, WindowOpener opener);
  // A command that runs its own checks and window, for an item or button;
  // several may serve one item, each for its job kinds, in the order given.
  void RegisterItemCommand(std::string trigger, JobKinds kinds, std::function<void()> command);

  // Runs the command of `trigger`; false when no row has that trigger. A
  // command already running is not started a second time.
  bool Run(std::string_view trigger);

  WindowCommandFlags& Flags() { return flags_; }

  // Creates a registered window outside its row (a window that opens
  // another); false, after the "not available" answer, when none is registered.
  bool OpenWindow(std::string_view className);
  void CloseWindow(std::string_view className);

  // Whether a registered window of that class is open.
  bool WindowOpen(std::string_view className) const;
  // The window class a row opens for the current job kind, or a column value.
  std::string_view WindowFor(const WindowCommandRow& row) const;

  // ---- What the table cannot do without the windows ----------------------------
  // Applies the plot-window adjustments (PlotAdjust bits).
  std::function<void(unsigned adjust)> adjustPlotWindow;
  std::function<void()> allChildrenNormalSize;
  std::function<void()> closeHidden3DWindow;
  std::function<bool()> grillageWizardOpen;
  // Whether a trigger is a disabled item (a disabled item runs nothing).
  std::function<bool(std::string_view trigger)> triggerEnabled;

 private:
  bool RunRow(const WindowCommandRow& row, std::string_view trigger);
  bool RunSteps(const WindowCommandRow& row);
  bool Guard(const WindowCommandRow& row, CommandStep step);
  void CreateWindow(const WindowCommandRow& row);

  ShellContext& shell_;
  WindowCommandFlags& flags_ = AppWindowCommandFlags();
  std::map<std::string, WindowOpener, std::less<>> windows_;
  struct ItemCommand {
    JobKinds kinds;
    std::function<void()> command;
  };
  std::map<std::string, std::vector<ItemCommand>, std::less<>> commands_;
  std::set<std::string, std::less<>> running_;
};

// The Close all Windows command: every child window closed from the last to
// the first, then the load-plot items enabled where the job allows them and
// plot Geometry enabled.
void CloseAllWindowsCommand(ShellContext& shell);

}  // namespace quorv
