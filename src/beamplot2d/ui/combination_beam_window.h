// The definition window of the combination beam (combinationBeamWindow): the chain of a
// 2D job's beams typed as a range text ("3,4,7-10,2"), opened in a new
// per-beam window that draws the chain as one beam. The combination-beam
// mode of the per-beam plots lasts exactly as long as this window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "beamplot2d/ui/per_beam_window_2d.h"

class QLabel;
class QLineEdit;

namespace quorv {

class WindowHost;

class CombinationBeamWindow : public QWidget {
  Q_OBJECT

 public:
  // The per-beam window it opens gets `services`.
  explicit CombinationBeamWindow(PerBeamWindowServices services, QWidget* parent = nullptr);
  ~CombinationBeamWindow() override;

  void FormActivate();
  void FilterTypedBeamNumbers();
  void OpenCombinationBeam();     // Open
  void CloseWithPerBeamWindow();  // Close

  QLineEdit* Edit1() const { return edit1_; }
  QLabel* Label4() const { return label4_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  PerBeamWindowServices services_;
  QLineEdit* edit1_ = nullptr;
  QLabel* label4_ = nullptr;
  bool closed_ = false;
};

// The window, null while it is closed.
extern QPointer<CombinationBeamWindow> combinationBeamWindow;

// Closes an open window and opens a new one.
CombinationBeamWindow* OpenCombinationBeamWindow2D(const PerBeamWindowServices& services);

// Registers the window of "Combination beam" with the main window's table.
void InstallCombinationBeamWindow2D(WindowHost& main, Job& job, ProgramState& state,
                                    UserInterface& ui);

}  // namespace quorv
