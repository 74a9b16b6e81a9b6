// The window that copies every load component of one node to a list of
// nodes, within the load case its owner shows. It serves the 2D and the 3D
// nodal-load window alike through NodalLoadCopyOwner.
#pragma once

#include <string>
#include <vector>

namespace quorv {

class UserInterface;
struct Job;

// What the copy window needs of the nodal-load window that owns it.
class NodalLoadCopyOwner {
 public:
  virtual ~NodalLoadCopyOwner() = default;
  // The grid shown goes into the loads of the current case; the copy then
  // works on the returned row (ValuesPerNode() values per node).
  virtual std::vector<double>& CurrentCaseLoadsForCopy() = 0;
  // After a copy: the owner initialises again and refills its grid.
  virtual void CopyDone() = 0;
  // 3 in a 2D job (force X, force Y, moment), 6 in a 3D job.
  virtual int ValuesPerNode() const { return 3; }
  // The current base case, 1-based.
  virtual int CaseNumber() const = 0;
};

class NodalLoadCopyModel {
 public:
  NodalLoadCopyModel(const Job& job, UserInterface& ui, NodalLoadCopyOwner& owner);

  // "BASE load no.:" and the current case, as the case panel shows it.
  std::string CaseText() const;
  // The node numbers the source box lists ("1" .. NodeCount).
  std::vector<std::string> SourceItems() const;
  // The source box changed: a number outside 1..NodeCount is warned about.
  void SourceChanged(const std::string& text);
  int Source() const { return source_; }

  // The target list as the user typed it (filtered to range characters).
  std::string targets;

  // Copying: the question, the owner's grid into its loads, the target list
  // parsed, the source's values copied to every listed node, the owner
  // initialised again, and the message. True when loads were copied.
  bool Copy();

 private:
  bool SourceInRange() const;
  void WarnSource();

  const Job& job_;
  UserInterface& ui_;
  NodalLoadCopyOwner& owner_;
  int source_ = 1;
};

}  // namespace quorv
