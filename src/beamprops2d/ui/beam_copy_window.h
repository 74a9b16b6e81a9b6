// The copy window (BeamDataCopyWindow): copies all data of one beam to a list of beams,
// opened from the 2D or the 3D beam-properties window and owned by it. A
// child window of the main window with a fixed border.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "beamprops2d/beam_copy.h"
#include "grids/ui/widget_declarations.h"

namespace quorv {

struct Job;
class UserInterface;

class BeamDataCopyWindow : public QWidget {
  Q_OBJECT

 public:
  BeamDataCopyWindow(Job& job, UserInterface& ui, QWidget* owner);
  ~BeamDataCopyWindow() override;

  BeamCopyWindow& Model() { return model_; }
  void CopyBeamProperties();  // Copying

  QComboBox* ComboBox1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;

 private:
  BeamCopyWindow model_;
};

extern QPointer<BeamDataCopyWindow> beamDataCopy;

// Opens the copy window owned by `owner` when no copy window is open:
// `targetCopied` after each beam written, `copyDone` after the copying.
void OpenCopyWindow(Job& job, UserInterface& ui, QWidget* owner,
                    std::function<void(std::int32_t beam)> targetCopied,
                    std::function<void()> copyDone);
// The copy window owned by the open 2D beam-properties window; the copied
// rows are refreshed in its grids.
void OpenCopyWindow2D(Job& job, UserInterface& ui);
// Lets the 3D beam-properties window open the copy window too.
void InstallCopyWindow3D();

}  // namespace quorv
