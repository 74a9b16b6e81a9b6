// The load dialogs of the 3D window: the four beam-load dialogs and the
// nodal-force dialog that a pick on the picture opens. They are modeless,
// stay on top, belong to the 3D window and close with it; their logic is
// in view3d/load_dialogs_3d.h. A dialog reads its beam or node once, when
// it opens; its buttons read the window's case, direction and component
// when they are pressed.
#pragma once

#include <QDialog>
#include <memory>

#include "view3d/load_dialogs_3d.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace quorv {

// The kinds of the picks (view3d/click_input_3d.h); declared only, so that
// the moc's unity file meets no second definition of a kind enum.
enum class BeamLoadDialogKind3D;

// What a dialog reaches of its 3D window.
class LoadDialogHost3D {
 public:
  virtual ~LoadDialogHost3D() = default;
  virtual LoadDialogContext3D Context() = 0;
  virtual int CaseIndex() const = 0;  // the base case the window shows, 0-based
  virtual int Direction() const = 0;  // RadioGroup1: 0 X, 1 Y, 2 Z, 3 all
  virtual int Component() const = 0;  // the nodal-load component button down, 0..5
  virtual void Paint() = 0;
  // The numeric window of the kind refills from the job.
  virtual void LoadWindowChanged(BeamLoadDialogKind3D kind) = 0;
  virtual void NodalWindowChanged() = 0;
  // The case tab to the next case (or the previous one) and back.
  virtual void BounceCaseTab() = 0;
  // A dialog closed: the window forgets its pick and repaints.
  virtual void BeamDialogClosed(BeamLoadDialogKind3D kind) = 0;
  virtual void NodalDialogClosed() = 0;
};

// The frame of the four beam-load dialogs: the beam's fields, the grid in
// the load box with "Delete beam load", the copy panel where the kind has
// one, the information panel, OK, Cancel and Help.
class BeamLoadDialogWindow3D : public QDialog {
  Q_OBJECT

 public:
  BeamLoadDialogWindow3D(QWidget* owner, LoadDialogHost3D& host, BeamLoadDialogKind3D kind);
  BeamLoadDialogKind3D Kind() const { return kind_; }
  // The 3D window's tab and direction moved (Edit5, Label6).
  void ShowCase(int caseIndex, int direction);

  void AcceptBeamLoad();   // OK
  void CopyToBeams();      // copy to beams
  void RemoveFromBeams();  // remove from beams

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Builds the controls round `grid` for `frame`; `copyTitle` 0: no copy panel.
  void Build(BeamLoadDialog3D& frame, int caption, int hint, QTableWidget* grid, QWidget* axes,
             bool directionLabel, int copyTitle);
  // The cells and boxes into the model, then its OK; true when it closes.
  virtual bool Store(LoadDialogContext3D& x) = 0;
  virtual bool Copy(LoadDialogContext3D&) { return false; }
  virtual bool Remove(LoadDialogContext3D&) { return false; }
  std::string MaskText() const;
  // False, with 4913, while the window draws all directions (not for temperature).
  bool OneDirectionShown(LoadDialogContext3D& x) const;

  LoadDialogHost3D& host_;
  BeamLoadDialogKind3D kind_;
  BeamLoadDialog3D* frame_ = nullptr;
  QCheckBox* delete_ = nullptr;  // CheckBox1
  QLineEdit* mask_ = nullptr;    // MaskEdit1
  QLineEdit* edit5_ = nullptr;
  QLabel* label6_ = nullptr;
};

class TGrafischeInvoer3DVerdeeldeStaafbelasting : public BeamLoadDialogWindow3D {
  Q_OBJECT
 public:
  TGrafischeInvoer3DVerdeeldeStaafbelasting(QWidget* owner, LoadDialogHost3D& host, int beamIndex);
  ~TGrafischeInvoer3DVerdeeldeStaafbelasting() override;
  DistLoadDialog3D& Model() { return *model_; }

 protected:
  bool Store(LoadDialogContext3D& x) override;
  bool Copy(LoadDialogContext3D& x) override;
  bool Remove(LoadDialogContext3D& x) override;

 private:
  void ReadControls();
  std::unique_ptr<DistLoadDialog3D> model_;
  QTableWidget* grid_ = nullptr;
  QCheckBox* global_ = nullptr;
};

class TGrafischeInvoer3DPuntlastStaafbelasting : public BeamLoadDialogWindow3D {
  Q_OBJECT
 public:
  TGrafischeInvoer3DPuntlastStaafbelasting(QWidget* owner, LoadDialogHost3D& host, int beamIndex);
  ~TGrafischeInvoer3DPuntlastStaafbelasting() override;
  PointLoadDialog3D& Model() { return *model_; }

 protected:
  bool Store(LoadDialogContext3D& x) override;

 private:
  std::unique_ptr<PointLoadDialog3D> model_;
  QTableWidget* grid_ = nullptr;
  QCheckBox* global_ = nullptr;
};

class TGrafischeInvoer3DTempStaafbelasting : public BeamLoadDialogWindow3D {
  Q_OBJECT
 public:
  TGrafischeInvoer3DTempStaafbelasting(QWidget* owner, LoadDialogHost3D& host, int beamIndex);
  ~TGrafischeInvoer3DTempStaafbelasting() override;
  TempLoadDialog3D& Model() { return *model_; }

 protected:
  bool Store(LoadDialogContext3D& x) override;
  bool Copy(LoadDialogContext3D& x) override;
  bool Remove(LoadDialogContext3D& x) override;

 private:
  void ReadControls();
  std::unique_ptr<TempLoadDialog3D> model_;
  QTableWidget* grid_ = nullptr;
};

class TQv2_3DGrafischeInvoerWillekurigeStaafBelasting : public BeamLoadDialogWindow3D {
  Q_OBJECT
 public:
  TQv2_3DGrafischeInvoerWillekurigeStaafBelasting(QWidget* owner, LoadDialogHost3D& host, int beamIndex);
  ~TQv2_3DGrafischeInvoerWillekurigeStaafBelasting() override;
  ArbitraryLoadDialog3D& Model() { return *model_; }

 protected:
  bool Store(LoadDialogContext3D& x) override;

 private:
  std::unique_ptr<ArbitraryLoadDialog3D> model_;
  QTableWidget* grid_ = nullptr;
};

// The nodal-force dialog: one component of one node in the window's case.
class TQv2_3DGRafischPuntlasten : public QDialog {
  Q_OBJECT

 public:
  // `caption` and `value`: what the pick prepared for the component.
  TQv2_3DGRafischPuntlasten(QWidget* owner, LoadDialogHost3D& host, int node, const std::string& caption,
                            double value);
  ~TQv2_3DGRafischPuntlasten() override;
  NodalForceDialog3D& Model() { return *model_; }
  void ShowCase(int caseIndex);  // Label13

  void AcceptNodalLoad();  // OK
  void CopyToNodes();      // copy to nodes
  void RemoveFromNodes();  // remove from nodes

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ReadControls();
  LoadDialogHost3D& host_;
  std::unique_ptr<NodalForceDialog3D> model_;
  QLineEdit* edit1_ = nullptr;
  QLineEdit* mask_ = nullptr;
  QLabel* label13_ = nullptr;
};

}  // namespace quorv
