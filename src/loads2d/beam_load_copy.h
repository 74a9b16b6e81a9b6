// Copying the beam loads of one beam onto a list of beams, in the current
// base case, for every open load window that takes part: the 2D arbitrary
// loads, the 3D distributed loads and the 3D temperature loads.
//
// A taking part window implements BeamLoadCopyOwner and registers itself
// while it is open (SetOpenCopyOwner); the copy reaches it only through
// that interface.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/user_interface.h"

namespace quorv {

struct Job;

class BeamLoadCopyOwner {
 public:
  enum class Kind { Arbitrary2D = 0, Distributed3D = 1, Temperature3D = 2 };
  virtual ~BeamLoadCopyOwner() = default;
  virtual Kind CopyKind() const = 0;
  // Writes what the window's grid shows into the job.
  virtual void StoreGridIntoJob() = 0;
  // Shows the job's loads again after a copy.
  virtual void RefillGrid() = 0;
};

// The open window of each kind (null: closed).
void SetOpenCopyOwner(BeamLoadCopyOwner::Kind kind, BeamLoadCopyOwner* owner);
// Clears the entry only when it still names `owner`.
void ClearOpenCopyOwner(BeamLoadCopyOwner* owner);
// The open windows in the order 2D arbitrary, 3D distributed, 3D temperature.
std::vector<BeamLoadCopyOwner*> OpenCopyOwners();

// Copies the loads of `source` in case `caseIndex` (0-based) onto each of
// `targets` in turn. The 3D distributed loads keep their shear-centre
// distances. Throws std::out_of_range for a beam or case the job lacks.
void CopyBeamLoads(Job& job, BeamLoadCopyOwner::Kind kind, int caseIndex, int source,
                   const std::vector<std::int32_t>& targets);

// The copy window (KopieerBelastingen) without its widgets.
class BeamLoadCopyModel {
 public:
  BeamLoadCopyModel(Job& job, UserInterface& ui);

  std::vector<std::string> SourceItems() const;  // "1" .. BeamCount
  std::string CaseLabel() const;                 // text 377, two blanks, the case in 3
  std::string BeamCountLabel() const;            // text 1097 and BeamCount
  int Source() const { return source_; }

  // The combo box's text changed.
  void SourceChanged(const std::string& text);
  // "Copying": true when loads were copied.
  bool Copy(const std::string& targetText);

  // The open windows taking part; the program's registry by default.
  std::function<std::vector<BeamLoadCopyOwner*>()> owners = OpenCopyOwners;
  // The 3D window repaints after a 3D copy.
  std::function<void()> repaint3D;

 private:
  Job& job_;
  UserInterface& ui_;
  int source_ = 1;
};

}  // namespace quorv
