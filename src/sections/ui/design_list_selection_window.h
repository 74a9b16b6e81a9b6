// The design-list selection windows of 2D and 3D jobs (TQV2_2DInlezenOntwerp,
// TQV2_3DInlezenOntwerp): one window over the selection model with the
// layout of its dimension. It takes rows from section tables, the user
// library and the two calculators, and copies the ticked ones into the
// design list of the beam-properties window that owns it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "sections/design_list_selection.h"
#include "sections/user_section_library.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorv {

struct Job;
class FileChooser;
class InputGridView;
class UserInterface;

class DesignListSelectionWindow : public QWidget {
  Q_OBJECT

 public:
  DesignListSelectionWindow(bool is3D, Job& job, UserInterface& ui, FileChooser& chooser,
                            QWidget* owner);
  ~DesignListSelectionWindow() override;

  DesignListSelection& Model() { return model_; }
  // The grid shown again after the model changed it; the buttons as it says.
  void Refresh();

  void CopyToDesignList();       // Copy to design list
  void LoadStandardSections();   // Standard steel sections
  void OpenUserLibrary();        // User database sections
  void OpenArbitrarySection();   // Arbitrary section
  void OpenSectionCalculator();  // Properties calculator
  void AllClick();      // Button25 (2D) / Button24 (3D)
  // "To make up design list" of the user library.
  void TakeLibraryRows(const std::vector<LibraryDesignRow>& rows);

  InputGridView* Grid = nullptr;  // StringGrid1 (2D) / StringGrid9 (3D)
  QLabel *Heading = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label29 = nullptr,
         *Label5 = nullptr;
  QCheckBox* CheckBox1 = nullptr;  // 2D only
  QLineEdit* Edit1 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn4 = nullptr, *BitBtn8 = nullptr, *BitBtn5 = nullptr,
              *BitBtn6 = nullptr, *BitBtn3 = nullptr, *BitBtn2 = nullptr, *All = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void InstallTargets();

  bool is3D_;
  Job& job_;
  UserInterface& ui_;
  FileChooser& chooser_;
  DesignListSelection model_;
};

class TQV2_2DInlezenOntwerp : public DesignListSelectionWindow {
  Q_OBJECT

 public:
  TQV2_2DInlezenOntwerp(Job& job, UserInterface& ui, FileChooser& chooser, QWidget* owner)
      : DesignListSelectionWindow(false, job, ui, chooser, owner) {}
};

class TQV2_3DInlezenOntwerp : public DesignListSelectionWindow {
  Q_OBJECT

 public:
  TQV2_3DInlezenOntwerp(Job& job, UserInterface& ui, FileChooser& chooser, QWidget* owner)
      : DesignListSelectionWindow(true, job, ui, chooser, owner) {}
};

extern QPointer<TQV2_2DInlezenOntwerp> QV2_2DInlezenOntwerp;
extern QPointer<TQV2_3DInlezenOntwerp> QV2_3DInlezenOntwerp;

// The open selection window of a dimension, null when it is closed.
DesignListSelectionWindow* ShownSelectionWindow(bool is3D);
// A new selection window owned by `owner` (an open one is closed first).
DesignListSelectionWindow* OpenSelectionWindow(bool is3D, Job& job, UserInterface& ui,
                                               FileChooser& chooser, QWidget* owner);

// Installs the openers of the library, selection and ratio windows.
void InstallSectionLibraryWindows(Job& job, UserInterface& ui, FileChooser& chooser);

}  // namespace quorv
