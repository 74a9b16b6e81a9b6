// The run sequence of one calculation: what the start dialog's OK and the
// windowless calculation both do, from the envelope arrays and the echo to
// the engines, the ultimate-load search, the eigenfrequency roads and the
// closing steps.
#pragma once

#include <cstdint>
#include <string>

#include "dynamics/eigen_runs.h"
#include "engine2d/calculate_2d.h"
#include "engine3d/calculate_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"
#include "runcontrol/error_message_sink.h"
#include "runcontrol/input_echo_2d.h"
#include "runcontrol/start_options.h"

namespace quorv {

// Text shown by a service that this version of the program does not have.
inline constexpr int TextCalculationNotAvailable = 9024;

// The menu state a finished calculation leaves.
enum class CalculationMenuKind { Static, Eigenfrequencies };

// Everything the sequence calls outside the run control: the engines, the
// echo writers and the window-side steps. Engines take the calculation's
// copy of the job and report a failure through `failed`; the window-side
// steps do nothing unless a shell fills them in.
class RunServices {
 public:
  virtual ~RunServices() = default;
  // Where the repeated input checks put their findings.
  virtual ErrorMessageSink& ErrorSink() = 0;

  // ---- Engines and echo writers (true = go on) ------------------------------
  virtual bool WriteInputEcho2D(Job& job, ProgramState& state, UserInterface& ui,
                                const std::string& outputFile) = 0;
  virtual bool WriteInputEcho3D(Job& job, ProgramState& state, UserInterface& ui,
                                const std::string& outputFile) = 0;
  // The input check run again before an eigenfrequency calculation: true
  // when it found an error.
  virtual bool CheckInputAgain2D(Job& job, ProgramState& state, UserInterface& ui) = 0;
  virtual bool CheckInputAgain3D(Job& job, ProgramState& state, UserInterface& ui) = 0;
  virtual bool PrepareInfluenceLines(Job& job, ProgramState& state, UserInterface& ui) = 0;
  virtual bool RenumberWallMeshNodes(Job& job, ProgramState& state, UserInterface& ui) = 0;
  virtual bool BuildLoadVectors2D(Job& job, ProgramState& state, UserInterface& ui, bool log) = 0;
  // `finalPass`: the last pass of the design option (the ultimate-load
  // search's last run is told by the engine state's FinalUltimateStep).
  virtual void Calculate2D(Job& job, ProgramState& state, UserInterface& ui,
                           std::string& outputFile, bool& failed, bool finalPass) = 0;
  // The tied-node solver, in place of Calculate2D for a job with tyings.
  virtual void SolveTied2D(Job& job, ProgramState& state, UserInterface& ui,
                           std::string& outputFile, bool& failed) = 0;
  // The design option's passes: sections redesigned and recalculated, or
  // only designed.
  virtual void OptimiseSections2D(Job& job, ProgramState& state, UserInterface& ui,
                                  std::string& outputFile, bool& failed) = 0;
  virtual void DesignSections2D(Job& job, ProgramState& state, UserInterface& ui,
                                std::string& outputFile, bool& failed) = 0;
  virtual void Calculate3D(Job& job, ProgramState& state, UserInterface& ui,
                           const std::string& outputFile, bool& failed) = 0;
  // The eigenfrequency roads and the 3D earthquake road: true when they ran.
  virtual bool PrepareEigenfrequencies2D(Job& job, ProgramState& state, UserInterface& ui) = 0;
  virtual bool RunEigenfrequencies3D(Job& job, ProgramState& state, UserInterface& ui) = 0;
  virtual bool RunEarthquake3D(Job& job, ProgramState& state, UserInterface& ui) = 0;

  // Whether the last failure was a service this version does not have.
  bool NotAvailableReported() const { return notAvailableReported_; }
  void ClearNotAvailable() { notAvailableReported_ = false; }

  // ---- Window-side steps ------------------------------------------------------
  virtual void CloseGeometryWindow2D() {}
  virtual void CloseWindow3D() {}
  // Forgets the 3D window before the 3D engine runs.
  virtual void ClearWindow3D() {}
  virtual void SetMenusForCalculationType(CalculationMenuKind) {}
  // Main-menu items by number (104, 108, 110, 114, 116; an eigenfrequency
  // run also 100, 102, 118).
  virtual void EnableMenuItem(int) {}
  virtual void DisableMenuItem(int) {}
  // Hides a main-menu item by number (the earthquake road hides 120).
  virtual void HideMenuItem(int) {}
  // Closes every child window of the main window.
  virtual void CloseAllChildWindows() {}
  virtual void DisableLoadPlotButtons() {}
  // After a tied calculation: the start-calculation button and menu item
  // and the geometry-plot button are disabled.
  virtual void DisableCalculationStart() {}
  // Plots are drawn off the screen while the design option runs.
  virtual void SetDrawOffscreen(bool) {}
  // The output file on top of the text editor's recent-file list.
  virtual void MRUUpdate(const std::string&) {}
  virtual void ShowFadingNotice() {}
  // After the wall meshes were merged into the calculation's copy: the
  // geometry is shown again and the merge is reported.
  virtual void ShowMergedWallMesh(UserInterface&) {}

 protected:
  // Shows text 9024 and marks the failure as "not available".
  void ReportNotAvailable(UserInterface& ui);

 private:
  bool notAvailableReported_ = false;
};

// The program's 2D result stages: the engine's own, with the member checks'
// stresses for the influence-line report.
ResultStages2D EngineStages2D();

// The services of the program's own engines and echo writers; the services
// this version does not have report "not available", and the window-side
// steps do nothing (a shell derives from it and fills them in).
class EngineRunServices : public RunServices {
 public:
  explicit EngineRunServices(ErrorMessageSink& sink,
                             InputEchoEnvironment echo = DefaultInputEchoEnvironment())
      : sink_(sink), echo_(std::move(echo)) {}

  ErrorMessageSink& ErrorSink() override { return sink_; }
  bool WriteInputEcho2D(Job& job, ProgramState& state, UserInterface& ui,
                        const std::string& outputFile) override;
  bool WriteInputEcho3D(Job& job, ProgramState& state, UserInterface& ui,
                        const std::string& outputFile) override;
  bool CheckInputAgain2D(Job& job, ProgramState& state, UserInterface& ui) override;
  bool CheckInputAgain3D(Job& job, ProgramState& state, UserInterface& ui) override;
  bool PrepareInfluenceLines(Job& job, ProgramState& state, UserInterface& ui) override;
  bool RenumberWallMeshNodes(Job& job, ProgramState& state, UserInterface& ui) override;
  bool BuildLoadVectors2D(Job& job, ProgramState& state, UserInterface& ui, bool log) override;
  void Calculate2D(Job& job, ProgramState& state, UserInterface& ui, std::string& outputFile,
                   bool& failed, bool finalPass) override;
  void SolveTied2D(Job& job, ProgramState& state, UserInterface& ui, std::string& outputFile,
                   bool& failed) override;
  void OptimiseSections2D(Job& job, ProgramState& state, UserInterface& ui, std::string& outputFile,
                          bool& failed) override;
  void DesignSections2D(Job& job, ProgramState& state, UserInterface& ui, std::string& outputFile,
                        bool& failed) override;
  void Calculate3D(Job& job, ProgramState& state, UserInterface& ui, const std::string& outputFile,
                   bool& failed) override;
  bool PrepareEigenfrequencies2D(Job& job, ProgramState& state, UserInterface& ui) override;
  bool RunEigenfrequencies3D(Job& job, ProgramState& state, UserInterface& ui) override;
  bool RunEarthquake3D(Job& job, ProgramState& state, UserInterface& ui) override;

  // The engines' result stages; the windowless road sets ShowOutputFile to
  // a step that shows nothing.
  ResultStages2D Stages2D = EngineStages2D();
  ResultStages3D Stages3D;
  // Stages2D with the report choices of the settings as they stand now.
  ResultStages2D RunStages2D() const;

  // The main-window steps of an eigenfrequency run on these services: the
  // output shown through the stage of its job kind (the program's output
  // viewer when that is empty), the menu items and child windows through
  // the window-side steps.
  EigenRunSteps EigenSteps(bool threeD);

 private:
  ErrorMessageSink& sink_;
  InputEchoEnvironment echo_;
};

// How a run ended, and whether the start dialog closes.
enum class RunEnd { Completed, Failed, Refused, NotAvailable, Stopped };
struct RunResult {
  RunEnd End = RunEnd::Completed;
  bool CloseDialog = true;
};

// Whether the run works on a copy of the user's job or takes the job
// itself: only a caller that never reads the job again may let it be taken
// (the windowless road), which spares the copy of a large frame's tables.
enum class RunJob { Copy, Take };

// The sequence for the options in `fields` (OK's reading included). `job`
// is the user's job: OK's option writes land on it; the run works on a copy,
// which a completed static run leaves in state.results.CalculatedJob. The
// output file is state.OutputFileName. With RunJob::Take the run works on
// `job` itself (moved from it; the design option's sections are not written
// back) and `job` is left empty.
RunResult RunCalculation(Job& job, ProgramState& state, UserInterface& ui, RunServices& services,
                         StartDialogFields& fields, RunJob use = RunJob::Copy);

// Sizes and zeroes the support-reaction arrays of the envelopes for the job
// (2D or 3D): [case][node] and [combination][node].
void AllocEnvelopeReactions(const Job& job, Results& results);

}  // namespace quorv
