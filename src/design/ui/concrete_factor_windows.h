// The two concrete factor windows: the NEN 6720 constants
// (TWapeningsFactoren) and the EN 1992-1-1 constants
// (TWapeningsFactorenEurocode), over their models in design/. Child windows
// of fixed size owned by the window that opens them, one instance each.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "design/concrete_factors.h"

class QLineEdit;
class QPushButton;

namespace quorv {

struct Job;
class UserInterface;

class TWapeningsFactoren : public QWidget {
  Q_OBJECT

 public:
  TWapeningsFactoren(Job& job, UserInterface& ui, QWidget* opener);
  ~TWapeningsFactoren() override;
  NenConcreteFactorsModel& Model() { return model_; }
  // Field i in the model's order (C1 .. C7, shear angle, diagonal angle).
  QLineEdit* Field(int i) const { return fields_[static_cast<std::size_t>(i)]; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* DefaultButton() const { return defaults_; }

 private:
  void Show();
  NenConcreteFactorsModel model_;
  std::array<QLineEdit*, NenConcreteFactorsModel::FieldCount> fields_{};
  QPushButton *ok_ = nullptr, *cancel_ = nullptr, *defaults_ = nullptr;
};

class TWapeningsFactorenEurocode : public QWidget {
  Q_OBJECT

 public:
  TWapeningsFactorenEurocode(Job& job, UserInterface& ui, QWidget* opener);
  ~TWapeningsFactorenEurocode() override;
  EnConcreteFactorsModel& Model() { return model_; }
  // Field i in the model's order (C1 .. C6, shear angle, diagonal angle).
  QLineEdit* Field(int i) const { return fields_[static_cast<std::size_t>(i)]; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* DefaultButton() const { return defaults_; }

 private:
  void Show();
  EnConcreteFactorsModel model_;
  std::array<QLineEdit*, EnConcreteFactorsModel::FieldCount> fields_{};
  QPushButton *ok_ = nullptr, *cancel_ = nullptr, *defaults_ = nullptr;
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
