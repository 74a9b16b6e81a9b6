// "Draw in 2D; copy to 3D": a plane part drawn in the 2D geometry window
// placed into the 3D frame by three rotations and a translation, copied,
// moved and removed by generation number (input3d/plane_drawing_session_3d.h).
// Owned by the 3D window.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "input3d/plane_drawing_session_3d.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace quorv {

class InputWindowHost;
struct GeometrySession;
struct ProgramState;
class UserInterface;
class WindowHost;

// Help context of the tool (its own page).
inline constexpr int PlaneDrawingToolHelp = 9736;

struct PlaneDrawingContext {
  Job& job;
  ProgramState& state;
  UserInterface& ui;
  InputWindowHost& host;
  GenerationStore3D& store;
  GeometrySession& session;
};

class TQv2_3D_2Dschermen : public QWidget {
  Q_OBJECT

 public:
  explicit TQv2_3D_2Dschermen(PlaneDrawingContext c, QWidget* parent = nullptr);
  ~TQv2_3D_2Dschermen() override;

  void StartPlaneDrawing();  // Open 2D window
  void PlaceDrawingIn3D();   // To 3D window / Copy to 3D
  void CloseTool();          // Close
  void ChangeGeneration();   // Change
  void RemoveGeneration();
  void ShowGeneration();
  void BlinkPlaceButton();
  void ReleaseGenerator();

  const PlaneDrawingSession3D& Session() const { return session_; }
  QLineEdit* PlacementEdit(int k) const { return edits_[k]; }  // TX TY TZ AX AY AZ

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Placement3D ReadPlacement() const;
  void ShowPlacement(const Placement3D& p);
  void ShowCounts();
  void FillNumberBoxes(int count, int shown);
  int ChosenNumber(QComboBox* box, bool lower);
  void Redraw3D();

  PlaneDrawingContext c_;
  PlaneDrawingSession3D session_;
  bool closed_ = false;
  bool red_ = false;
  int highest_ = 0;
  QLineEdit* edits_[6] = {};
  QLineEdit* nodes_ = nullptr;
  QLineEdit* beams_ = nullptr;
  QLineEdit* number_ = nullptr;
  QComboBox* remove_ = nullptr;
  QComboBox* change_ = nullptr;
  QLabel* label11_ = nullptr;
  QLabel* label12_ = nullptr;
  QLabel* label13_ = nullptr;
  QPushButton* place_ = nullptr;
  QPushButton* changeButton_ = nullptr;
  QTimer* timer_ = nullptr;
};

extern QPointer<TQv2_3D_2Dschermen> Qv2_3D_2Dschermen;

// The 3D window's "draw in a 2D plane": an open tool closed, a new one owned
// by `owner` (the 3D window; null: a window by itself).
void OpenPlaneDrawingTool3D(QWidget* owner);
TQv2_3D_2Dschermen* OpenPlaneDrawingTool3D(const PlaneDrawingContext& c, QWidget* owner);

void InstallPlaneDrawingTool3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
