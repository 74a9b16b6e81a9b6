// The generation window of beam properties of a 2D job (TForm14): the
// widgets over the generation model, owned by the central beam-properties
// window or by a code-data window of it, closing with its owner.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "beamprops2d/generation_window.h"
#include "propcalc/item_list.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QGroupBox;

namespace quorv {

class TForm12;
class UserInterface;
struct Job;

struct PolygonGeneration2D;
struct LibraryTransfer2D;

class TForm14 : public QWidget {
  Q_OBJECT

 public:
  // `central` is the beam-properties window whose grids the generated rows
  // go into; `owner` the window that opened this one (central or a
  // code-data window).
  TForm14(Job& job, UserInterface& ui, TForm12& central, GenerationRefresh& refresh,
          QWidget* owner);
  ~TForm14() override;

  GenerationWindow& Model() { return model_; }
  // Copies the model's field texts and state to the controls.
  void SyncFromModel();

  void BitBtn1Click();  // Generation
  void BitBtn4Click();  // standard steel sections
  // A new picker over the table the model read (an open one closes first;
  // none while the picker's room has not installed it).
  void ShowPicker();
  void BitBtn8Click();  // steel sections on the web
  // An item of the section calculator: its fields, the central window's
  // section name, the modulus fields shown, and the calculator's mark.
  void TakeCalculatorItem(const GenerationItem2D& item);
  // The user library's "To generation window".
  void TakeLibrarySection(const LibraryTransfer2D& section);
  // The polygon section calculator's copy.
  void TakePolygonSection(const PolygonGeneration2D& section);

  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
  // MaskEdit3 .. MaskEdit11: density, E, Vi, Vj, above, under, tension,
  // compression, ratio.
  std::array<QLineEdit*, 9> MaskEdits{};
  std::array<QLabel*, 9> FieldLabels{};
  QLabel* TotalLabel = nullptr;
  QGroupBox* Panel1 = nullptr;
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
  std::array<QPushButton*, 8> Buttons{};  // BitBtn1 .. BitBtn8
  QTimer* Timer1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void SyncToModel();
  std::string* FieldOf(int i);
  void Blink();

  Job& job_;
  UserInterface& ui_;
  TForm12& central_;
  GenerationWindow model_;
  // The section picker shown last, while it is open.
  QPointer<QWidget> picker_;
  bool syncing_ = false;
};

extern QPointer<TForm14> Form14;

// Opens the generation window owned by `owner`, an open one being closed
// first; `central` is the open central window. With `standardSections` the
// standard-sections command runs at once (the code-data windows' buttons).
TForm14* OpenGenerationWindow(Job& job, UserInterface& ui, TForm12& central,
                              GenerationRefresh& refresh, QWidget* owner, bool standardSections);

}  // namespace quorv
