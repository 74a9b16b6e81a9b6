// The Qt window every count-based 2D beam-load kind shares: the grid over
// the shared controller, the count box, insert and delete lists, the Equal
// buttons, all-global and all-local, the conversion option, undo, redo, the
// spreadsheet buttons, OK, Cancel and Generation. A kind's window gives its
// texts and widths and adds its own buttons and generation window.
#pragma once

#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <vector>

#include "grids/ui/load_window_parts.h"
#include "loads2d/load_grid_window_model.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;

namespace quorv {

class CountBox;
class InputGridView;
class InputWindowHost;
struct LoadWindowsContext;

// The Undo, Redo and spreadsheet buttons of a load window, wired to its model.
struct EditButtons {
  QPushButton* undo;
  QPushButton* redo;
  QPushButton* toSheet;
  QPushButton* paste;
};
EditButtons MakeEditButtons(QWidget* w, std::function<void()> undo, std::function<void()> redo,
                            std::function<void()> toSheet, std::function<void()> paste,
                            std::function<void()> refresh);
template <class Model>
EditButtons MakeEditButtons(QWidget* w, Model& model, std::function<void()> refresh) {
  return MakeEditButtons(
      w, [&model] { model.Undo(); }, [&model] { model.Redo(); },
      [&model] { model.CopyToSpreadsheet(); }, [&model] { model.PasteFromSpreadsheet(); }, refresh);
}
QPushButton* LoadWindowButton(QWidget* parent, const char* name, const QString& text);
// OK (BitBtn1: the model's OK, the window refreshed unless it closed),
// Cancel (BitBtn2) and Help (BitBtn3) of a beam-load window.
template <class Model>
DialogButtons BeamLoadDialogButtons(QWidget* w, Model& model, std::function<void()> refresh) {
  return MakeDialogButtons(
      w, "BitBtn1", "BitBtn2", "BitBtn3",
      [&model, refresh] {
        model.Ok();
        if (!model.Closed()) refresh();
      },
      [&model] { model.Cancel(); });
}
// Ctrl+Z and Ctrl+Y in the grid: the model's Undo or Redo, then `refresh`.
template <class View, class Model>
void UndoRedoKeys(View& view, Model& model, std::function<void()> refresh) {
  view.onUndoKey = [&model, refresh] {
    model.Undo();
    refresh();
  };
  view.onRedoKey = [&model, refresh] {
    model.Redo();
    refresh();
  };
}

// The event a load window in the document area gets when its frame there
// becomes the active document window (true) or stops being it (false).
QEvent::Type FrameActivationEvent(bool active);
// From the moment `window` sits in a frame of the document area, the
// frame's activation reaches it as FrameActivationEvent.
void WatchFrameActivation(QWidget* window);
// The window sits in the document area behind another document window.
bool BehindAnotherDocumentWindow(const QWidget* window);

// A load window follows its activation, unless its model is closing (a case
// change during the close must not rebuild a grid that is going away): on
// activation the model's FormActivate, then `refresh`; on deactivation the
// model's FormDeactivate, where the model reads its grid back then. In the
// document area a window is activated when it comes in front of the others
// there; the main window's own activation, which every document window
// hears, activates only the one in front (a dialog closing over the load
// plot must not rebuild a grid window beside it).
template <class Model>
void FollowActivation(QWidget* window, QEvent* e, Model* model,
                      const std::function<void()>& refresh) {
  if (e->type() == QEvent::ParentChange) WatchFrameActivation(window);
  if (!model || model->Closed()) return;
  const QEvent::Type type = e->type();
  if ((type == QEvent::WindowActivate && !BehindAnotherDocumentWindow(window)) ||
      type == FrameActivationEvent(true)) {
    model->FormActivate();
    refresh();
  } else if constexpr (requires { model->FormDeactivate(); }) {
    if (type == QEvent::WindowDeactivate || type == FrameActivationEvent(false))
      model->FormDeactivate();
  }
}

struct LoadGridWindowTexts {
  const char* objectName;
  std::vector<int> widths;
  int windowHint;
  int caseLabel;
  int countLabel;
  int countHint;
  int allGlobal;
  int allLocal;
  std::vector<const char*> equalNames;
  int axesLabel = 0;  // Label10 under the grid, when the kind has one
};

class LoadGridWindow : public QWidget {
  Q_OBJECT
 public:
  explicit LoadGridWindow(QWidget* parent = nullptr);
  ~LoadGridWindow() override;
  LoadGridWindowModel& GridModel() { return *grid_; }
  InputGridView* View() const { return view_; }
  virtual void Refresh();

 protected:
  // Builds the controls over `model`, which the kind's window owns.
  void Build(LoadGridWindowModel& model, const LoadGridWindowTexts& texts);
  // The generation window is open.
  virtual bool GenerationOpen() const = 0;
  virtual void OpenGeneration() = 0;
  // Closes the windows this one owns (the generation window).
  virtual void CloseOwned() = 0;
  // Clears the form variable.
  virtual void Forget() = 0;

  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  // The row of OK, Cancel, Generation and Help, where a kind adds its own.
  QHBoxLayout* buttons_ = nullptr;
  QPushButton* generation_ = nullptr;

 private:
  LoadGridWindowModel* grid_ = nullptr;
  InputGridView* view_ = nullptr;
  CountBox* count_ = nullptr;
  QLabel* caseLabel_ = nullptr;
  QLabel* beamsLabel_ = nullptr;
  QComboBox* insert_ = nullptr;
  QComboBox* delete_ = nullptr;
  QRadioButton* allGlobal_ = nullptr;
  QRadioButton* allLocal_ = nullptr;
  QCheckBox* conversion_ = nullptr;
  std::vector<QPushButton*> equal_;
  QPushButton* undo_ = nullptr;
  QPushButton* redo_ = nullptr;
  QPushButton* paste_ = nullptr;
};

}  // namespace quorv
