// What the generation windows of 2D and 3D beam properties share on the
// screen: the range panel, the description box, the tool and closing
// buttons with their handlers, the steel-grade lists, the blinking
// standard-sections button, the section picker shown over the table read,
// and the closing that lets a user library ask about its changes first. The
// 2D and 3D windows lay out their value fields and add what their jobs make
// different.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <cstddef>
#include <string>
#include <vector>

#include "model/help_topics.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace quorv {

struct Job;
class GenerationWindowBase;
class SectionPickerSource;

// The desktop's browser through the program's one safe opener `Desktop`,
// behind the window model's opener interface `Opener`: the address must
// parse strictly, and the opener takes only http and https.
template <class Opener, class Desktop>
class DesktopWebPageOpener : public Opener {
 public:
  bool Open(const std::string& url) override {
    Desktop desktop;
    return desktop.Open(QUrl(QString::fromStdString(url), QUrl::StrictMode));
  }
};

// A button with its caption, hint (none when empty) and object name.
QPushButton* GenerationButton(QWidget* parent, const QString& text, const QString& hint,
                              const char* name);

// What shows a section picker over a model's table (a hook that the
// picker's room installs; empty until then).
using GenerationPickerShow = std::function<QWidget*(Job&, SectionPickerSource&, QWidget* owner)>;

class GenerationFormBase : public QWidget {
  Q_OBJECT

 public:
  GenerationFormBase(Job& job, QWidget* owner);

  // Copies the model's field texts and state to the controls.
  void SyncFromModel();

  void GenerateProperties();  // Generation
  void LoadSectionFile();     // standard steel sections
  // A new picker over the table the model read (none while the picker's
  // room has not installed it).
  void ShowPicker();
  void OpenSteelSectionsWebPage();  // steel sections on the web

  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
  QLabel* TotalLabel = nullptr;
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
  std::array<QPushButton*, 8> Buttons{};  // BitBtn1 .. BitBtn8
  QTimer* Timer1 = nullptr;

 protected:
  // ---- What a window's job makes its own -----------------------------------------
  virtual GenerationWindowBase& SharedModel() = 0;
  // The model's text of value field `i` (the index in the window's list of
  // fields handed to ConnectControls).
  virtual std::string& FieldText(int i) = 0;
  // What the window shows beyond the fields, the range and the description.
  virtual void ShownFromModel() {}
  // The model's Generation, with what the window refreshes around it.
  virtual void Generate() = 0;
  // The standard-sections dialog and the read; true when a table was read.
  virtual bool ChooseSectionTable() = 0;
  virtual void OpenWebPage() = 0;
  // The model's own answer to a change of the range or description, and to
  // one of value field `i` (the index in the window's list of fields).
  virtual void RangeOrDescriptionEdited() = 0;
  virtual void FieldEdited(int i) = 0;
  virtual const GenerationPickerShow& PickerShow() const = 0;
  virtual HelpTopic Help() const = 0;
  // Closing goes on (a library let it): what the window does then.
  virtual void Closing() {}

  // ---- The pieces a window builds from ------------------------------------------------
  // Panel2: the range box, the total and the example below.
  QGroupBox* MakeRangePanel(const QString& title, const QString& total, const QString& example);
  // The description box of at most 50 characters.
  QLineEdit* MakeDescription(QWidget* parent);
  // ComboBox1 (`tension`) or ComboBox2, the steel-grade list beside its
  // stress field (made after the field, so that Tab reaches it next).
  QComboBox* MakeGradeList(QWidget* parent, bool tension);
  // BitBtn4 .. BitBtn8, parented by `parent`; the window lays them out.
  void MakeToolButtons(QWidget* parent, const QString& libraryHint, const QString& calculatorHint);
  // BitBtn1 .. BitBtn3 right-aligned in one row.
  QLayout* MakeClosingButtons(const QString& generationHint);
  // The handlers of every button, the range and description boxes, the
  // value fields `fields` (FieldEdited by their index), the lists and the
  // timer; Enter in any box presses Generation. Called once the controls
  // exist.
  template <std::size_t N>
  void ConnectControls(const std::array<QLineEdit*, N>& fields) {
    ConnectControls(fields.data(), N);
  }
  void SyncToModel();
  // A box shows `text`, left as it is when it shows it already (so that its
  // cursor stays).
  static void ShowText(QLineEdit* box, const std::string& text);
  // The picker shown last goes first, while this window can still hear of it.
  void DeletePicker();
  void closeEvent(QCloseEvent* event) override;

  Job& job_;
  bool syncing_ = false;

 private:
  void ConnectControls(QLineEdit* const* fields, std::size_t count);
  void Blink();
  // The model's source handler between the two syncs.
  void RunSource(const std::function<void()>& handler);
  QPointer<QWidget> picker_;
  std::vector<QLineEdit*> fields_;
};

// Opens a generation window (an open one closed first); with
// `standardSections` its standard-section import starts at once.
template <class Window, class... Args>
Window* ReopenGenerationWindow(QPointer<Window>& current, bool standardSections, Args&&... args) {
  if (current) {
    current->close();
    delete current.data();
  }
  current = new Window(std::forward<Args>(args)...);
  current->show();
  if (standardSections) current->LoadSectionFile();
  return current;
}

}  // namespace quorv
