// The generation window of 3D beam properties (TForm103): the widgets over
// the generation model of beamprops3d, owned by the 3D beam-properties
// window or by one of its code-data windows, closing with its owner.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "beamprops3d/generation_window_3d.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace quorv {

class UserInterface;
struct Job;

class TForm103 : public QWidget {
  Q_OBJECT

 public:
  TForm103(Job& job, UserInterface& ui, QWidget* owner);
  ~TForm103() override;

  GenerationWindow3D& Model() { return model_; }
  void SyncFromModel();

  void BitBtn1Click();  // Generation
  void BitBtn4Click();  // standard steel sections
  // A new 3D picker over the table the model read.
  void ShowPicker();
  void BitBtn8Click();  // steel sections on the web
  void TakeCalculatorItem(const GenerationItem3D& item);
  void TakePolygonSection(const PolygonGeneration3D& section);
  void TakeUserLibrarySection(const UserLibrarySection3D& section);

  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
  std::array<QLineEdit*, GenerationFieldCount3D> MaskEdits{};
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
  std::array<QPushButton*, 8> Buttons{};  // BitBtn1 .. BitBtn8
  QTimer* Timer1 = nullptr;

  // The file that keeps the placement; empty: the program's "SettingsQuorvel.ini".
  static QString placeFile;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void SyncToModel();
  void Blink();
  // The model's links to the windows open now.
  void Connect();

  Job& job_;
  UserInterface& ui_;
  GenerationWindow3D model_;
  QPointer<QWidget> picker_;
  bool syncing_ = false;
};

extern QPointer<TForm103> Form103;

// Opens the generation window owned by `owner` (an open one closed first);
// with `standardSections` its standard-section import starts at once.
TForm103* OpenGenerationWindow3D(Job& job, UserInterface& ui, QWidget* owner,
                                 bool standardSections);
// The four generation buttons of the beam-properties window: the pressed one
// disabled, the window opened by `central`; closing it enables all four.
void ConnectGenerationButtons3D(QWidget& central, Job& job, UserInterface& ui);
// The hooks of the generation window's openers and sources.
void InstallGenerationWindow3D(Job& job, UserInterface& ui);

}  // namespace quorv
