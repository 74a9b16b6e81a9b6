// The small load editors of the 2D load window (loadResult2D), opened by a click
// on a beam while graphical input of their kind is armed: the moment
// (momentLoadEditor2D), temperature (temperatureLoadEditor2D) and arbitrary-load
// (arbitraryLoadEditor2D) editors. They stay on top, belong to the window and close with it; their
// logic is in plotwindow2d/load_editors_2d.h.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QPushButton;
class QLabel;
class QLineEdit;
class QTabBar;

namespace quorv {

class EditorValueGrid;
class GraphicalLoadInput;
class InputGridView;
class LoadEditorFrame;
class ArbitraryLoadEditor;
class MomentLoadEditor;
class TemperatureLoadEditor;
class LoadResultWindow2D;
class UserInterface;
struct Job;

// The frame the editors share: the beam's header fields, the body box for
// the editor's own controls, OK, Cancel and Help.
class LoadEditorWindow : public QWidget {
  Q_OBJECT
 public:
  LoadEditorWindow(LoadResultWindow2D& owner, int caption, int hint, int helpTopic);
  // The window's case tab changed: the editor shows case `caseNo` (1-based).
  virtual void ShowCase(int caseNo) = 0;

 protected:
  // OK: true when the editor closes.
  virtual bool Store() = 0;
  // Enter presses OK, Esc Cancel.
  void keyPressEvent(QKeyEvent* event) override;
  void ShowFrame(const LoadEditorFrame& frame, const std::string& lengthLabel);
  GraphicalLoadInput& Input();
  Job& OwnerJob();
  UserInterface& OwnerUi();
  bool Sounds();
  int OwnerCase();

  QPointer<LoadResultWindow2D> owner_;
  QGroupBox* body_ = nullptr;

 private:
  std::array<QLineEdit*, 5> edits_{};
  QLabel* label1_ = nullptr;
  QPushButton* ok_ = nullptr;
};

class MomentLoadEditorWindow2D : public LoadEditorWindow {
  Q_OBJECT
 public:
  explicit MomentLoadEditorWindow2D(LoadResultWindow2D& owner);
  ~MomentLoadEditorWindow2D() override;
  MomentLoadEditor& Model() { return *model_; }
  void ShowCase(int caseNo) override;

 protected:
  bool Store() override;

 private:
  void Show();
  void ShowCells();
  std::unique_ptr<MomentLoadEditor> model_;
  QTabBar* tabs_ = nullptr;
  std::unique_ptr<EditorValueGrid> grid_;
  QCheckBox* delete_ = nullptr;
  bool showing_ = false;
};

class TemperatureLoadEditorWindow2D : public LoadEditorWindow {
  Q_OBJECT
 public:
  explicit TemperatureLoadEditorWindow2D(LoadResultWindow2D& owner);
  ~TemperatureLoadEditorWindow2D() override;
  TemperatureLoadEditor& Model() { return *model_; }
  void ShowCase(int caseNo) override;

 protected:
  bool Store() override;

 private:
  void Show();
  void ReadCells();
  std::unique_ptr<TemperatureLoadEditor> model_;
  std::unique_ptr<EditorValueGrid> grid_;
  QCheckBox* delete_ = nullptr;
  QLabel* beamLabel_ = nullptr;
  QLineEdit* range_ = nullptr;
};

class ArbitraryLoadEditorWindow2D : public LoadEditorWindow {
  Q_OBJECT
 public:
  explicit ArbitraryLoadEditorWindow2D(LoadResultWindow2D& owner);
  ~ArbitraryLoadEditorWindow2D() override;
  ArbitraryLoadEditor& Model() { return *model_; }
  void ShowCase(int caseNo) override;
  void ClearArbitraryLoad();

 protected:
  bool Store() override;

 private:
  void Show();
  std::unique_ptr<ArbitraryLoadEditor> model_;
  std::unique_ptr<EditorValueGrid> grid_;
  QLineEdit* angle_ = nullptr;
  QCheckBox* global_ = nullptr;
  bool showing_ = false;
};

extern QPointer<MomentLoadEditorWindow2D> momentLoadEditor2D;
extern QPointer<TemperatureLoadEditorWindow2D> temperatureLoadEditor2D;
extern QPointer<ArbitraryLoadEditorWindow2D> arbitraryLoadEditor2D;

// The open editors show base case `caseNo` (1-based).
void ShowLoadEditorsCase2D(int caseNo);

}  // namespace quorv
