// The window that copies the loads of one beam onto other beams
// (KopieerBelastingen), over BeamLoadCopyModel. The 2D arbitrary-load window
// and the 3D distributed and temperature load windows open it; it belongs to
// the window that opened it and closes with it.
#pragma once

#include <QPointer>
#include <QWidget>

#include "loads2d/beam_load_copy.h"

class QLabel;

namespace quorv {

class InputWindowHost;
class UserInterface;
struct Job;

class TKopieerBelastingen : public QWidget {
  Q_OBJECT
 public:
  TKopieerBelastingen(Job& job, UserInterface& ui, QWidget* owner);
  ~TKopieerBelastingen() override;
  BeamLoadCopyModel& Model() { return model_; }
  QWidget* Owner() const { return owner_; }
  // Panel3 shows the current base case again.
  void RefreshCasePanel();

 private:
  BeamLoadCopyModel model_;
  QPointer<QWidget> owner_;
  QLabel* panel3_ = nullptr;
};

extern QPointer<TKopieerBelastingen> KopieerBelastingen;

// Opens the copy window owned by `owner` when none is open.
void OpenBeamLoadCopyWindow(Job& job, UserInterface& ui, InputWindowHost& host, QWidget* owner);
// Closes the copy window when `owner` owns it.
void CloseBeamLoadCopyWindowOf(QWidget* owner);

}  // namespace quorv
