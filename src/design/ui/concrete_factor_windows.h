// The two concrete factor windows: the NEN 6720 constants
// (TWapeningsFactoren) and the EN 1992-1-1 constants
// (TWapeningsFactorenEurocode), over their models in design/. Child windows
// of fixed size owned by the window that opens them, one instance each.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "design/concrete_factors.h"

class QLineEdit;
class QPushButton;

namespace quorv {

struct Job;
class UserInterface;

// What the two windows share: the fields in their model's order, the
// Default, OK and Cancel buttons and how they reach the model.
class ConcreteFactorWindow : public QWidget {
  Q_OBJECT

 public:
  QLineEdit* Field(int i) const { return fields_[static_cast<std::size_t>(i)]; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* DefaultButton() const { return defaults_; }

 protected:
  ConcreteFactorWindow(QWidget* opener, int fieldCount);
  // The model's steps.
  virtual std::string FieldText(int i) const = 0;
  virtual void DefaultValues() = 0;
  virtual bool Accept() = 0;  // OK: true when the values were taken
  virtual void FormCreate() = 0;
  // Connects Default, OK and Cancel to the steps above, then fills the
  // fields; the derived constructor calls it last.
  void Finish();
  void Show();

  std::vector<QLineEdit*> fields_;
  QPushButton *ok_ = nullptr, *cancel_ = nullptr, *defaults_ = nullptr;
};

class TWapeningsFactoren : public ConcreteFactorWindow {
  Q_OBJECT

 public:
  TWapeningsFactoren(Job& job, UserInterface& ui, QWidget* opener);
  ~TWapeningsFactoren() override;
  NenConcreteFactorsModel& Model() { return model_; }
  // Its fields (Field(i)) in the model's order: C1 .. C7, shear angle, diagonal angle.

 private:
  std::string FieldText(int i) const override { return model_.Field(i); }
  void DefaultValues() override { model_.DefaultValues(); }
  bool Accept() override { return model_.AcceptConcreteFactors(); }
  void FormCreate() override { model_.FormCreate(); }
  NenConcreteFactorsModel model_;
};

class TWapeningsFactorenEurocode : public ConcreteFactorWindow {
  Q_OBJECT

 public:
  TWapeningsFactorenEurocode(Job& job, UserInterface& ui, QWidget* opener);
  ~TWapeningsFactorenEurocode() override;
  EnConcreteFactorsModel& Model() { return model_; }
  // Its fields (Field(i)) in the model's order: C1 .. C6, shear angle, diagonal angle.

 private:
  std::string FieldText(int i) const override { return model_.Field(i); }
  void DefaultValues() override { model_.DefaultValues(); }
  bool Accept() override { return model_.AcceptConcreteFactors(); }
  void FormCreate() override { model_.FormCreate(); }
  EnConcreteFactorsModel model_;
};

extern QPointer<TWapeningsFactoren> WapeningsFactoren;
extern QPointer<TWapeningsFactorenEurocode> WapeningsFactorenEurocode;

// The material-factors button of the 2D beam-properties window: item 0 of
// its applied-code group opens the EN 1992-1-1 window, item 1 the NEN 6720
// window; nothing happens while that window is open. Returns the window
// opened, null when none was.
QWidget* OpenConcreteFactorWindow(Job& job, UserInterface& ui, int appliedCode, QWidget* opener,
                                  const std::function<void(QWidget*)>& place = {});

}  // namespace quorv
