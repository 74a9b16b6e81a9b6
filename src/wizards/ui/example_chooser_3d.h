// The chooser of the three 3D calculation examples (the arch bridge built in
// code, the industrial workshop and the power pylon read from the examples
// folder), and the program's example builders behind the main window's
// example command.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <string>

#include "wizards/example_builders.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QFrame;

namespace quorv {

class TRekenVoorbeelden3D : public QWidget {
 public:
  // `folder` is the examples folder; `pictures` the folder of the three
  // pictures (the program's own by default); `placeFile` the INI file of
  // the window's placement.
  TRekenVoorbeelden3D(ExampleContext shell, LoadExampleServices services, std::string folder,
                      QString pictures = {}, QString placeFile = {}, QWidget* parent = nullptr);
  ~TRekenVoorbeelden3D() override;

  QGroupBox* RadioGroup1 = nullptr;
  std::array<QRadioButton*, 3> Items{};
  QFrame* Panel1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Help (hidden)
  QPushButton* BitBtn3 = nullptr;  // Cancel

  int ItemIndex() const;
  void SetItemIndex(int index);

  // The picture of the chosen example only.
  void ShowChosenExamplePicture();
  // Builds or reads the chosen example; the window closes either way.
  void OpenChosenExample();

  // Where the window was left last time (invalid when never).
  QRect KeptPlacement() const;

  // The file names of the examples read from the examples folder.
  static constexpr const char* WorkshopFile = "IndustrialWorkshop.q3i";
  static constexpr const char* PylonFile = "PowerPylon.q3i";

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void EnterExampleState();

  ExampleContext shell_;
  LoadExampleServices services_;
  std::string folder_;
  QString placeFile_;
};

extern QPointer<TRekenVoorbeelden3D> RekenVoorbeelden3D;

// The program's example builders on the main window's job and state.
class ProgramExamples : public ExampleBuilders {
 public:
  ProgramExamples(ExampleContext shell, LoadExampleServices services)
      : shell_(shell), services_(std::move(services)) {}
  bool BuildStaticExample2D(Job& job) override;
  bool BuildInfluenceLineExample2D(Job& job) override;
  bool BuildEigenExample2D(Job& job) override;
  bool Open3DChooser(const std::string& examplesFolder) override;

 private:
  ExampleContext shell_;
  LoadExampleServices services_;
};

}  // namespace quorv
