// The beam-load chooser without its widgets: a tab per base case that sets
// the current case, one choice per kind of beam load that opens its grid
// window, and the colours of the kinds present in the current case.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "loads2d/load_window_services.h"
#include "model/user_interface.h"

namespace quorv {

class LoadGridWindowModel;
class ShellWindow;
class SpreadsheetLink;
struct Job;
struct ProgramState;

class BeamLoadChooserModel : public BeamLoadChooserLink {
 public:
  static constexpr int KindCount = 7;

  BeamLoadChooserModel(Job& job, ProgramState& state, UserInterface& ui, ShellWindow& items,
                       LoadPlotWindow& plot, SpreadsheetLink& link);

  // ---- State --------------------------------------------------------------------------
  std::vector<std::string> Tabs() const;
  int SelectedTab() const;
  std::string CaseLabel() const;
  int OpenLoadKind() const { return openLoadKind_; }
  int SelectedKind() const { return selectedKind_; }
  void SetSelectedKind(int kind) { selectedKind_ = kind; }
  bool KindPresent(int kind) const { return present_[static_cast<std::size_t>(kind)]; }
  bool KindButtonEnabled(int kind) const { return enabled_[static_cast<std::size_t>(kind)]; }
  // The hint of a kind's choice: 2562 present, 2563 absent.
  int KindHintText(int kind) const { return KindPresent(kind) ? 2562 : 2563; }
  static int KindCaptionText(int kind);
  bool Closed() const { return closed_; }

  // The open grid window of each kind (null while closed); the window side
  // registers them.
  void SetWindow(int kind, ChooserLoadWindow* window);
  ChooserLoadWindow* Window(int kind) const { return windows_[static_cast<std::size_t>(kind)]; }

  // ---- What the chooser does -------------------------------------------------------------
  void SelectTab(int index);
  void FormActivate();
  std::string TabHint() const;
  // Opens kind `kind`: an open window of that kind is closed through its
  // close handling first (false when it refuses); `openWindow` creates the
  // new one.
  bool OpenKind(int kind);
  // "Open": the selected kind, then the menu item's check mark.
  bool OpenSelected();
  // The Close button and the title bar: every open load window is closed
  // through its own handling first; when one refuses the chooser stays.
  bool RequestClose();

  std::function<void(int kind)> openWindow;
  std::function<void()> onClose;

  // BeamLoadChooserLink
  bool CaseSwitching() const override { return caseSwitching_; }
  void SetKindButtonEnabled(int kind, bool enabled) override;
  void UpdateLoadKindColours() override;
  void ClearOpenLoadKind() override { openLoadKind_ = 0; }
  void SelectCase(int caseIndex) override { SelectTab(caseIndex); }

 private:
  void Close();

  // The neighbours every 2D load window model keeps; what the chooser does with them is its own.
  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  ShellWindow& items_;
  LoadPlotWindow& plot_;
  SpreadsheetLink& link_;
  std::array<ChooserLoadWindow*, KindCount + 1> windows_{};
  std::array<bool, KindCount + 1> present_{};
  std::array<bool, KindCount + 1> enabled_{};
  int openLoadKind_ = 0;
  int selectedKind_ = 1;
  bool caseSwitching_ = false;
  bool closed_ = false;
};

}  // namespace quorv
