// The load editors of the 2D load window for the count-based list kinds
// (distributed, block, triangular and point loads on a clicked beam) and
// for one component of a nodal load, without their widgets.
//
// The list editors share one design on the editor frame: a tab per load of
// the kind on the beam in the shown case, then "Add"; one value row per
// value of the kind in the kind's own column order; OK deletes, adds or
// changes the selected load where the loads live (the open grid window's
// working copy, else the job) and records additions and changes for undo.
#pragma once

#include <string>
#include <vector>

#include "plotwindow2d/load_editors_2d.h"

namespace quorv {

class ListLoadEditor : public LoadEditorFrame {
 public:
  // Kind 1 distributed, 2 block, 3 triangular, 4 point; the tabs are text
  // `tabText` with the list position + 1.
  ListLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui, bool sounds, int kind,
                 int tabText, int beam, int caseIndex);
  int Kind() const { return kind_; }
  // The titles of the value rows for the job's unit system, the angle last.
  std::vector<std::string> RowTitles;
  std::vector<std::string> Tabs;
  // The list positions of the tabs; the Add tab's entry is -1000.
  std::vector<int> LoadPositions;
  int CurrentTab = 0;
  // The value cells (10:3) in the kind's column order; CheckBox1, CheckBox2.
  std::vector<std::string> Cells;
  bool DeleteLoad = false;
  bool Global = true;

  void ShowCase(int caseIndex) override;
  void ShowLoadOfTab(int tab);
  bool AddTabSelected() const;
  // OK: true when the editor closes (stored, deleted or nothing to do);
  // false when a position check refused the values (its messages shown).
  bool Ok();

 protected:
  // The cells as numbers: what a cell still shows of the selected load keeps
  // that load's value; what does not convert reads 0.
  std::vector<double> CellValues() const;
  // The position checks of the kind, each failure with its message.
  virtual bool CheckPositions(const std::vector<double>&) { return true; }
  // The value columns that must not all be 0 for OK to act.
  virtual std::vector<int> SizeColumns() const = 0;
  void Refuse(int textNo, const std::string& text);

  int kind_;
  int tabText_;
};

class DistributedLoadEditor : public ListLoadEditor {
 public:
  DistributedLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui, bool sounds,
                        int beam, int caseIndex);
  // MaskEdit1: the beams to copy to or remove from ("1-" + BeamCount at first).
  std::string RangeText;
  // The shown load goes to the clicked beam and every listed beam other than
  // it, in list order, where the loads live (the open grid window's working
  // copy, else the job); false when nothing was copied. The editor then shows
  // the clicked beam's new load on its tab: OK changes it, adds nothing.
  bool CopyToBeams();
  // Every distributed load of the case on a listed beam other than the
  // clicked one goes; the others keep their order, and the editor's tabs
  // follow them.
  bool RemoveFromBeams();

 protected:
  std::vector<int> SizeColumns() const override { return {0, 1}; }

 private:
  // The tabs built again, the one of list position `position` selected,
  // with the values the copy stored.
  void ShowLoadAt(int position, const std::vector<double>& values);
};

class BlockLoadEditor : public ListLoadEditor {
 public:
  BlockLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui, bool sounds, int beam,
                  int caseIndex);
  // All three checks run: Xi and Xj inside [0, L), Xj not before Xi.
  bool CheckBlockPositions(double xi, double xj);

 protected:
  bool CheckPositions(const std::vector<double>& values) override {
    return CheckBlockPositions(values[0], values[2]);
  }
  std::vector<int> SizeColumns() const override { return {1, 3}; }
};

class TriangularLoadEditor : public ListLoadEditor {
 public:
  TriangularLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui, bool sounds,
                       int beam, int caseIndex);
  bool CheckTriangularPosition(double xp);

 protected:
  bool CheckPositions(const std::vector<double>& values) override {
    return CheckTriangularPosition(values[0]);
  }
  std::vector<int> SizeColumns() const override { return {1}; }
};

class PointLoadEditor : public ListLoadEditor {
 public:
  PointLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui, bool sounds, int beam,
                  int caseIndex);
  bool CheckPointPosition(double xp);

 protected:
  bool CheckPositions(const std::vector<double>& values) override {
    return CheckPointPosition(values[0]);
  }
  std::vector<int> SizeColumns() const override { return {1}; }
};

// The caption and labels of a nodal component (0 X, 1 Y, 2 moment) and its
// unit label for the job's unit system (" [KN]", "[lb]", " [KN.m]" ...).
int NodalComponentCaption(int component);
int NodalComponentLabel(int component);
std::string NodalComponentUnit(const Job& job, int component);

// The nodal-load editor: one component of the picked node in the input
// case. The component acts only while nodal input and a direction are armed
// on the window, read again at OK, copy and remove.
class NodalLoadEditor {
 public:
  NodalLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui, bool sounds);
  int Node() const { return node_; }     // 0-based
  int CaseIndex() const { return case_; }  // 0-based
  int Component() const { return component_; }  // at opening; -1 none
  int CaptionText = 2015, ValueLabelText = 0;
  std::string UnitLabel;
  std::string ValueText;  // MaskEdit1 (10:3)
  bool DeleteLoad = false;
  std::string NodeList;   // MaskEdit2
  // Always closes; writes only while a component is armed.
  bool Ok();
  // False when nothing was copied or removed.
  bool CopyToNodes();
  bool RemoveFromNodes();

 private:
  double Value(int component) const;
  bool ParseList(std::vector<int>& nodes);

  Job& job_;
  GraphicalLoadInput& input_;
  UserInterface& ui_;
  bool sounds_;
  int node_ = 0, case_ = 0, component_ = -1;
};

}  // namespace quorv
