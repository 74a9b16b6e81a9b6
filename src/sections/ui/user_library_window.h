// The user section library windows of 2D and 3D jobs (TQV2ProfielenDoorGebruiker,
// TDrieD_Gebruikersprofielen): one window over the library model with the
// layout of its dimension. The tree shows the model; a section dragged out
// of it carries its record to the beam-properties grids.
#pragma once

#include <QPointer>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sections/section_drag_record.h"
#include "sections/user_section_library.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorv {

struct Job;
class FileChooser;
class UserInterface;

// The tree of a library: a drag of a section carries its record in its
// data, under our own MIME type; drops on the tree are not taken.
class LibraryTreeWidget : public QTreeWidget {
  Q_OBJECT

 public:
  LibraryTreeWidget(bool is3D, QWidget* parent);
  // The record a drag carries (set by the window's click; empty: no drag).
  std::optional<LibraryRecord> dragRecord;
  int dragId = 0;  // the node of the record
  // The data a drag of the current record carries.
  QMimeData* DragData() const;

 protected:
  void startDrag(Qt::DropActions actions) override;

 private:
  bool is3D_;
};

class UserLibraryWindow : public QWidget {
  Q_OBJECT

 public:
  UserLibraryWindow(bool is3D, Job& job, UserInterface& ui, FileChooser& chooser, QWidget* owner);
  ~UserLibraryWindow() override;

  UserSectionLibrary& Library() { return library_; }
  // The tree shown again from the model, the selection kept.
  void ShowTree();

  void SelectLibraryNode(int id);
  void AddCategory();          // New category
  void AddSection();           // New section
  void CopySelectedSection();  // Copy
  void DeleteSelectedItem();   // Delete
  void OpenLibraryFile();      // Open library
  void SaveLibraryFile();      // Save into library
  void TransferSelected();     // To generation window / To make up design list
  void FieldEdited(int field, const QString& text);

  // The input boxes (a test answers them): the answer, nullopt when cancelled.
  std::function<std::optional<std::string>(int titleNo, int promptNo)> askText;

  LibraryTreeWidget* TreeView1 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label5 = nullptr,
         *LabelEffect1 = nullptr, *LabelEffect2 = nullptr;
  QPushButton *Button5 = nullptr, *Button1 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
              *BitBtn4 = nullptr, *BitBtn5 = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr,
              *BitBtn3 = nullptr;
  std::vector<QLineEdit*> Fields;
  std::vector<QLabel*> FieldLabels;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void ShowFields();
  void ApplyButtons(const LibraryButtons& b);
  bool Sound() const;
  std::string StartFolder() const;

  bool is3D_;
  Job& job_;
  UserInterface& ui_;
  FileChooser& chooser_;
  UserSectionLibrary library_;
  bool closing_ = false;
  bool filling_ = false;
};

class TQV2ProfielenDoorGebruiker : public UserLibraryWindow {
  Q_OBJECT

 public:
  TQV2ProfielenDoorGebruiker(Job& job, UserInterface& ui, FileChooser& chooser, QWidget* owner)
      : UserLibraryWindow(false, job, ui, chooser, owner) {}
};

class TDrieD_Gebruikersprofielen : public UserLibraryWindow {
  Q_OBJECT

 public:
  TDrieD_Gebruikersprofielen(Job& job, UserInterface& ui, FileChooser& chooser, QWidget* owner)
      : UserLibraryWindow(true, job, ui, chooser, owner) {}
};

extern QPointer<TQV2ProfielenDoorGebruiker> QV2ProfielenDoorGebruiker;
extern QPointer<TDrieD_Gebruikersprofielen> DrieD_Gebruikersprofielen;

// Closes every library window under `owner` (also those of windows it
// owns), each asking about its changes; false when one stays open.
bool CloseUserLibraryWindowsOf(QWidget* owner);

// The library window of a dimension owned by `owner`; an open one is closed first.
UserLibraryWindow* OpenUserLibraryWindow(bool is3D, Job& job, UserInterface& ui,
                                         FileChooser& chooser, QWidget* owner);

}  // namespace quorv
