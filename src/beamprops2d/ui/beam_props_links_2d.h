// How the 2D beam-properties window (the central window) and the windows it
// owns reach each other without one including the other. The central window
// calls out through the hooks, which the other rooms fill in when they
// install; a hook left empty is a window that is closed and not available.
// The owned windows ask the central window through CentralWindow2D(), which
// answers as a closed window while none is open.
#pragma once

#include <functional>
#include <memory>

#include "beamprops2d/beam_props_window.h"
#include "beamprops2d/generation_window.h"

class QWidget;

namespace quorv {

class PropertyPages;
class SectionPickerSource;
class UserInterface;
struct Job;

class CentralBeamProps2D {
 public:
  virtual ~CentralBeamProps2D() = default;
  virtual bool IsOpen() const = 0;
  // The pages the Eurocode 3 window's strong-axis change writes through;
  // null while the central window is closed.
  virtual PropertyPages* Pages() = 0;
  // The code data were asked for from the design-list page.
  virtual bool CodeDataForDesignList() const = 0;
  // Opens the generation window owned by `owner` and runs its
  // standard-sections command at once; nothing while closed.
  virtual void OpenStandardSections(Job& job, UserInterface& ui, GenerationRefresh& refresh,
                                    QWidget* owner) = 0;
  // Another window writes beams into the job: first what the grids hold
  // goes into the job, afterwards the grids show beam `beam` (1-based; 0
  // every beam) as `job` has it. Nothing while closed.
  virtual void StoreGrids() {}
  virtual void ShowBeamAgain(const Job&, int) {}
};

// The open central window of the program.
CentralBeamProps2D& CentralWindow2D();

struct BeamPropsHooks2D {
  // The code-data windows the central window `owner` opens and owns.
  std::function<std::unique_ptr<OwnedWindows>(Job&, UserInterface&, QWidget* owner)>
      codeDataWindows;
  // What a generation window refreshes after it wrote beam data: the open
  // code-data windows.
  std::function<GenerationRefresh&()> generationRefresh;
  // Shows the section picker over `source` as a window of `owner` (an open
  // picker is closed first) and returns it.
  std::function<QWidget*(Job&, SectionPickerSource&, QWidget* owner)> showSectionPicker;
};

// The program's hooks; empty until the other rooms install theirs.
BeamPropsHooks2D& BeamPropsWindowHooks2D();

}  // namespace quorv
