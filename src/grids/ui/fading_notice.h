// The fading notice: a borderless orange strip that tells the user where the
// results are, changes the colour of its first line each second while it
// fades out, and closes itself after four seconds.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "model/job.h"

class QCloseEvent;
class QLabel;
class QTimer;

namespace quorv {

class TVluchtigeInformatie : public QWidget {
 public:
  // Shown at once, opaque, centred on `mainWindow` (on the screen without
  // one). The second line only for a 3D job with reinforcement calculated.
  TVluchtigeInformatie(const Job& job, QWidget* mainWindow);
  // The same notice owned by `owner` (it goes with it) with text
  // `firstLineText` as its first line: the output text window's "please
  // wait" while it pastes plots.
  TVluchtigeInformatie(const Job& job, QWidget* mainWindow, QWidget* owner,
                       std::int32_t firstLineText);

  // The timer handlers; the timers call them, tests may call them directly.
  void CloseNotice();          // closes the notice
  void FadeOneStep();          // one fading step
  void StepFirstLineColour();  // colour steps of the first line

  std::uint8_t Opacity() const { return opacity_; }
  int ElapsedMs() const { return elapsedMs_; }

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;
  QTimer* Timer3 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetFirstLineColour(const QColor& colour);

  // A byte, as the window's alpha value: it wraps below 0.
  std::uint8_t opacity_ = 255;
  int elapsedMs_ = 0;
};

// The open notice, nil while none is shown.
extern QPointer<TVluchtigeInformatie> VluchtigeInformatie;

// Opens a new notice for the job on `mainWindow` and keeps it in
// VluchtigeInformatie.
TVluchtigeInformatie* ShowFadingNotice(const Job& job, QWidget* mainWindow);
// Closes an open notice, then opens a new one owned by `owner` with the first
// line `firstLineText`, kept in VluchtigeInformatie.
TVluchtigeInformatie* ShowOwnedFadingNotice(const Job& job, QWidget* mainWindow, QWidget* owner,
                                            std::int32_t firstLineText);

}  // namespace quorv
