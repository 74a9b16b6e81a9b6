// The concentrated masses window of a 2D frame (ConcentratedMassesWindow2D): per node a mass
// and a mass moment of inertia, for the eigenfrequency analysis. Two header
// rows (texts, units); node n in row n + 1. Every edit writes the whole grid
// into NodeMasses and marks masses as present; OK checks for negative values
// and decides MassesPresent from the values; Cancel writes the snapshot back.
#pragma once

#include <QPointer>
#include <array>
#include <vector>

#include "grids/input_grid.h"
#include "grids/ui/input_window.h"

class QPushButton;

namespace quorv {

class InputGridView;

class ConcentratedMassesWindow2D : public InputWindow {
  Q_OBJECT

 public:
  ConcentratedMassesWindow2D(Job& job, ProgramState& state, UserInterface& ui,
                             InputWindowHost& host, QWidget* parent = nullptr);
  ~ConcentratedMassesWindow2D() override;

  // Rebuilds the grid from NodeMasses (headers and unit row included).
  void RefreshGrid();
  // The close-others rule, once the window is among the child windows.
  void CloseOthers();
  void AcceptMasses();   // OK
  void CancelChanges();  // Cancel

  InputGrid& Grid() { return grid_; }
  InputGridView* StringGrid1() const { return view_; }
  const std::vector<std::array<double, 4>>& Snapshot() const { return snapshot_; }

 protected:
  void FormClose() override;

 private:
  void WriteBackAll();
  // Grid row n + 1 into node n (cells still showing the model's value keep it).
  void ReadRow(int n);

  InputGrid grid_;
  std::vector<std::array<double, 4>> snapshot_;
  InputGridView* view_ = nullptr;
};

extern QPointer<ConcentratedMassesWindow2D> concentratedMasses2D;

}  // namespace quorv
