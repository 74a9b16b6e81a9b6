// "Snap distance on beams": beam snapping on or off, the kind of snap size
// and the size. Every valid change goes to the settings store at once, so
// the window has only Close; an invalid size is said once until the box is
// edited again, and the store keeps the last valid one. The 3D window's
// beam input and the 2D geometry window's beam input open it.
#pragma once

#include <QPointer>
#include <QWidget>

#include "model/job.h"
#include "view3d/beam_snap_3d.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorv {

class SettingsStore;
class UserInterface;
struct JobDisplayState;
struct Settings;

struct BeamSnapServices {
  JobDisplayState* display = nullptr;  // the snap record
  UserInterface* ui = nullptr;
  Settings* settings = nullptr;    // AppSettings() when null
  SettingsStore* store = nullptr;  // AppSettingsStore() when null
};

class TSnapGrootteStaaf : public QWidget {
  Q_OBJECT

 public:
  TSnapGrootteStaaf(BeamSnapServices services, TUnitSystem units, QWidget* owner);
  ~TSnapGrootteStaaf() override;

  QCheckBox* CheckBox1() const { return checkBox1_; }
  QButtonGroup* RadioGroup1() const { return kinds_; }
  QWidget* Panel2() const { return panel2_; }
  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QLineEdit* MaskEdit1() const { return maskEdit1_; }
  QPushButton* BitBtn2() const { return close_; }
  bool ErrorShown() const { return errorShown_; }

  void ChooseSnapKind();
  void ToggleBeamSnap();
  void TakeSnapSize(const QString& text);
  // A mouse move over the window: the size typed is checked and stored.
  void PanelMouseMove();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  SnapKind3D Kind() const;
  void ShowSnapSize();
  void ValidateAndStoreSnap();
  void ColourCheckBox();

  BeamSnapServices services_;
  JobDisplayState& display_;
  UserInterface& ui_;
  Settings& settings_;
  SettingsStore& store_;
  TUnitSystem units_;
  bool errorShown_ = false;
  QCheckBox* checkBox1_ = nullptr;
  QButtonGroup* kinds_ = nullptr;
  QWidget* panel2_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLineEdit* maskEdit1_ = nullptr;
  QPushButton* close_ = nullptr;
};

// The window, null while it is closed.
extern QPointer<TSnapGrootteStaaf> SnapGrootteStaaf;

// Closes an open window and opens a new one owned by `owner`.
TSnapGrootteStaaf* OpenBeamSnapWindow(const BeamSnapServices& services, TUnitSystem units,
                                      QWidget* owner);
void CloseBeamSnapWindow();

}  // namespace quorv
