// The settings windows of the Options menu: the external programs of the
// interface, the built-in looks (skins) and the language of the program.
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "model/localized_texts.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quorv {

class MainWindow;
struct Job;
struct Settings;
class UserInterface;

// ---- External programs -------------------------------------------------------------
class InterfaceProgramsWindow : public QWidget {
 public:
  explicit InterfaceProgramsWindow(MainWindow& main, QWidget* parent = nullptr);
  ~InterfaceProgramsWindow() override;

  QGroupBox* RadioGroup1 = nullptr;
  std::vector<QRadioButton*> TextEditors;  // built-in, Word, Writer
  QGroupBox* RadioGroup2 = nullptr;
  std::vector<QRadioButton*> Spreadsheets;  // Excel, Calc
  QCheckBox* CheckBox1 = nullptr;
  QPushButton* OkButton = nullptr;
  QPushButton* HelpButton = nullptr;

 private:
  void Ok();
  MainWindow& main_;
};
extern QPointer<InterfaceProgramsWindow> interfacePrograms;

// Widens a child window so that its frame's title bar shows the whole
// caption (the frame is otherwise only as wide as the controls, and a long
// caption in another language is cut off).
void KeepCaptionReadable(QWidget& window);

// ---- Skins -------------------------------------------------------------------------
inline constexpr int BuiltInSkinCount = 10;
// Applies built-in look `number` (0-based) to the application.
void ApplyBuiltInSkin(int number);
// The platform's own style and palette.
void ApplyPlatformLook();
// The skin settings at start: the stored built-in look (a negative number
// becomes 0), the platform's look when skins are off, and for a stored skin
// file (which this program does not read) warning 350 and the default look.
void LoadSkins(MainWindow& main, UserInterface& ui);

class TSkinForm : public QWidget {
 public:
  explicit TSkinForm(MainWindow& main, QWidget* parent = nullptr);
  ~TSkinForm() override;

  QCheckBox* CheckBox1 = nullptr;  // don't use skins
  QComboBox* ComboBox1 = nullptr;
  QPushButton* CloseButton = nullptr;

 private:
  void ToggleSkins();
  void ChooseSkin(int index);
  void SkinsOff();
  MainWindow& main_;
};
extern QPointer<TSkinForm> SkinForm;

// ---- Language ----------------------------------------------------------------------
class TTaalKeuzeQuorvel : public QWidget {
 public:
  TTaalKeuzeQuorvel(MainWindow& main, Job& job, UserInterface& ui, QWidget* parent = nullptr);
  ~TTaalKeuzeQuorvel() override;

  QGroupBox* LanguagesRadioGroup = nullptr;
  std::vector<QRadioButton*> Languages;
  std::vector<QLabel*> Flags;  // Image1, Image2, Image3
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* HelpButton = nullptr;

  // Selecting a language previews its texts at once.
  void Select(int item);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Ok();
  void Localize();

  MainWindow& main_;
  Job& job_;
  UserInterface& ui_;
  std::vector<std::pair<std::string, std::int32_t>> list_;
  // The language in force when the window opened: Cancel and the close box
  // put it back, so that a preview never outlives the window.
  LanguageState atCreation_;
  bool accepted_ = false;
};
extern QPointer<TTaalKeuzeQuorvel> TaalKeuzeQuorvel;

// Registers the three windows' commands and applies the skins of the settings.
void InstallSettingsWindows(MainWindow& main, Job& job, UserInterface& ui);

}  // namespace quorv
