// The small load editors that a click on a beam opens in the 2D load
// window, without their widgets. They share one frame: the clicked beam and
// the window's case, the header fields, where the loads live (the open grid
// window's working copy or the job, through GraphicalLoadInput), the undo
// record and the repaint. Each editor adds its own cells and its OK.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace quorv {

struct Job;
class GraphicalLoadInput;
class UserInterface;

// What every editor shows of its beam and case.
class LoadEditorFrame {
 public:
  LoadEditorFrame(Job& job, GraphicalLoadInput& input, UserInterface& ui, bool sounds, int beam,
                  int caseIndex);
  virtual ~LoadEditorFrame() = default;

  int EditBeam() const { return beam_; }  // 0-based
  int CaseIndex() const { return case_; }  // 0-based
  double EditBeamLength() const { return length_; }  // node to node
  // Edit1 beam number (3), Edit2 length (8:3), Edit3/Edit4 nodes (4), Edit5 case (4).
  std::string Edit1, Edit2, Edit3, Edit4, Edit5;
  // The editor shows case `caseIndex` (0-based) again.
  virtual void ShowCase(int caseIndex);

 protected:
  void Error(int textNo, const std::string& text);

  Job& job_;
  GraphicalLoadInput& input_;
  UserInterface& ui_;
  bool sounds_;
  int beam_;
  int case_;
  double length_ = 0.0;
};

// The moment editor: one tab per moment load of the beam ("Pos nr. " and the
// list position + 1), then "Add".
class MomentLoadEditor : public LoadEditorFrame {
 public:
  MomentLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui, bool sounds, int beam,
                   int caseIndex);
  std::vector<std::string> Tabs;
  std::vector<int> LoadPositions;  // list positions, ended by -1000 (the Add tab)
  int CurrentTab = 0;
  std::string XmCell, MomentCell;
  bool DeleteLoad = false;
  void ShowCase(int caseIndex) override;
  void ShowLoadOfTab(int tab);
  // True when the editor closes (stored or nothing to do); false: refused,
  // with the message shown.
  bool Ok();
};

// The temperature editor: the beam's first temperature load of the case,
// and the copy to and removal from a range of beams.
class TemperatureLoadEditor : public LoadEditorFrame {
 public:
  TemperatureLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui, bool sounds,
                        int beam, int caseIndex);
  std::vector<int> LoadPositions;
  bool LoadFound = false;
  std::string Cells[3];  // mean value, gradient, expansion coefficient
  bool DeleteLoad = false;
  std::string RangeText;
  void ShowCase(int caseIndex) override;
  bool Ok();
  // False when nothing was copied or removed.
  bool CopyToBeams();
  bool RemoveFromBeams();

 private:
  double Cell(int row) const;
};

// The arbitrary-load editor: the beam's ten points, angle and global flag
// of the case, checked before they go into the job.
class ArbitraryLoadEditor : public LoadEditorFrame {
 public:
  ArbitraryLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui, bool sounds,
                      int beam, int caseIndex);
  std::string X[10], Value[10];
  std::string Angle;
  bool Global = true;
  void ShowCase(int caseIndex) override;
  // "Delete load": every point and the angle read 0; nothing is stored.
  void ClearArbitraryLoad();
  // False, with the first failing check's message, when the points are refused.
  bool Ok();
};

}  // namespace quorv
