// "3D generation via 2D portals": a portal drawn in the 2D geometry window
// repeated along X, Y or Z into the 3D frame (wizards/portal_generation.h).
// A child window of the main window, opened from the 3D window.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "wizards/portal_generation.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorv {

class InputWindowHost;
struct GeometrySession;
struct ProgramState;
class UserInterface;
class WindowHost;

inline constexpr int PortalGeneratorHelp = 3950;

struct PortalGeneratorContext {
  Job& job;
  ProgramState& state;
  UserInterface& ui;
  InputWindowHost& host;
  GenerationStore3D& store;
  GeometrySession& session;
};

class PortalGeneratorWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PortalGeneratorWindow(PortalGeneratorContext c, QWidget* parent = nullptr);
  ~PortalGeneratorWindow() override;

  void OpenPortalDrawing();  // Open 2D portal
  void GeneratePortal();     // Generation
  void CloseGenerator();     // Close
  void ChoosePortalDirection();
  void SetReversedZ();
  void FormActivate();
  // The geometry window closed on a drawn portal.
  void ReleaseGenerator();
  int Direction() const;
  bool PortalInputMode() const { return portalInputMode_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void LockGeometryButtons3D(bool locked);
  PortalGenerationInput ReadBoxes() const;
  void ShowStart(int node, int beam);

  PortalGeneratorContext c_;
  bool portalInputMode_ = false;
  bool closed_ = false;
  QLineEdit* edits_[5] = {};
  QRadioButton* directions_[3] = {};
  QCheckBox* reversedZ_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* generate_ = nullptr;
};

extern QPointer<PortalGeneratorWindow> portalGenerator;

// The 3D window's "3D generation via 2D portals": an open generator and the
// clicked-beam window closed, the beam-properties item enabled, a new
// generator opened.
void OpenPortalGenerator3D();
// The same on a context of its own (tests); `place` puts the window into the
// document area (empty: shown by itself).
PortalGeneratorWindow* OpenPortalGenerator3D(const PortalGeneratorContext& c,
                                             const std::function<void(QWidget*)>& place);

// Installs the generator's hooks and opener for the program.
void InstallPortalGenerator3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
