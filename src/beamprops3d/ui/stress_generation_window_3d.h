// The generation of allowable stresses for a run of 3D beams
// (TGenMaxMinSpanningen3D): four boxes, Generation and Close. It is owned by
// the beam-properties window and writes into its stress grid.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QLineEdit;

namespace quorv {

class InputGrid;
class UserInterface;
struct Job;

class TGenMaxMinSpanningen3D : public QWidget {
 public:
  // `stressGrid` is the owner's grid of allowable stresses; `written` runs
  // after a generation that wrote.
  TGenMaxMinSpanningen3D(Job& job, UserInterface& ui, InputGrid& stressGrid, std::function<void()> written,
                         QWidget* owner);
  void GenerateForRange();
  // First beam, last beam, maximum, minimum.
  QLineEdit* Box(int i) const { return boxes_[static_cast<std::size_t>(i)]; }

 private:
  Job& job_;
  UserInterface& ui_;
  InputGrid& grid_;
  std::function<void()> written_;
  std::array<QLineEdit*, 4> boxes_{};
};

extern QPointer<TGenMaxMinSpanningen3D> GenMaxMinSpanningen3D;

// Closes an open generation window and opens a new one owned by `owner`.
TGenMaxMinSpanningen3D* OpenStressGeneration3D(Job& job, UserInterface& ui, InputGrid& stressGrid,
                                               std::function<void()> written, QWidget* owner);

}  // namespace quorv
