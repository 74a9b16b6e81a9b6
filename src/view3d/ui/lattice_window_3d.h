// "Setups of the lattice": the plane of the 3D window's node lattice (XY, XZ
// or YZ at a coordinate), its rectangle and steps. Apply draws the lattice
// in the 3D window (and removes the free nodes of the plane when asked);
// Copy copies the nodes, and the beams when asked, of one plane to a
// parallel plane. The window belongs to the 3D window; closing it ends the
// lattice there.
#pragma once

#include <QPointer>
#include <QWidget>

#include "view3d/lattice_planes_3d.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace quorv {

class UserInterface;
class Window3D;
struct Job;
struct ProgramState;
struct Settings;
struct View3DState;

struct LatticeWindowServices {
  Job* job = nullptr;
  ProgramState* state = nullptr;
  UserInterface* ui = nullptr;
  Settings* settings = nullptr;  // AppSettings() when null
  View3DState* view = nullptr;   // AppView3DState() when null
};

class TWaardeCoordinaat : public QWidget {
  Q_OBJECT

 public:
  // On the plane kind of the state's Plot3D.
  TWaardeCoordinaat(LatticeWindowServices services, Window3D* owner);
  ~TWaardeCoordinaat() override;

  QLineEdit* Edit(int n) const;  // 1 plane, 2 copy from, 3 copy to
  QTableWidget* StringGrid1() const { return grid_; }
  QCheckBox* CheckBox1() const { return removeNodes_; }
  QCheckBox* CheckBox2() const { return copyBeams_; }
  QLabel* Label8() const { return label8_; }
  QLabel* Label11() const { return label11_; }
  QPushButton* BitBtn1() const { return apply_; }
  QPushButton* BitBtn4() const { return copy_; }
  QPushButton* BitBtn2() const { return close_; }

  void ApplyLattice();
  void CopyPlane();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  LatticeValues3D GridValues() const;
  void StoreFields(bool copy);
  void ShowPlaneInWindow(std::int32_t kind);
  std::int32_t Kind() const;

  LatticeWindowServices services_;
  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  Settings& settings_;
  View3DState& view_;
  QPointer<Window3D> window_;
  bool closed_ = false;
  QLineEdit* edit1_ = nullptr;
  QLineEdit* edit2_ = nullptr;
  QLineEdit* edit3_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QCheckBox* removeNodes_ = nullptr;
  QCheckBox* copyBeams_ = nullptr;
  QLabel* label8_ = nullptr;
  QLabel* label11_ = nullptr;
  QPushButton* apply_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* close_ = nullptr;
};

// A text of the lattice boxes as a number: what is not a finite number reads 0.
double LatticeValueFromText(const QString& text);

}  // namespace quorv
