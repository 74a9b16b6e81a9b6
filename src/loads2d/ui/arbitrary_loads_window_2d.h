// The arbitrary-load window of a 2D job (arbitraryLoads2D), opened by the beam-load
// chooser.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "loads2d/arbitrary_loads.h"
#include "loads2d/ui/load_windows_2d.h"

class QRadioButton;

namespace quorv {

class InputGridView;
class InputWindowHost;

class ArbitraryLoadsWindow2D : public QWidget {
  Q_OBJECT
 public:
  ArbitraryLoadsWindow2D(const LoadWindowsContext& c, BeamLoadChooserLink* chooser,
                         QWidget* parent = nullptr);
  ~ArbitraryLoadsWindow2D() override;
  ArbitraryLoadsWindowModel& Model() { return *model_; }
  InputGridView* View() const { return view_; }
  void Refresh();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  LoadWindowsContext c_;
  std::unique_ptr<ArbitraryLoadsWindowModel> model_;
  InputGridView* view_ = nullptr;
  QLabel* caseLabel_ = nullptr;
  QRadioButton* allGlobal_ = nullptr;
  QRadioButton* allLocal_ = nullptr;
  QPushButton* undo_ = nullptr;
  QPushButton* redo_ = nullptr;
  QPushButton* paste_ = nullptr;
};

extern QPointer<ArbitraryLoadsWindow2D> arbitraryLoads2D;

// Creates the window of chooser kind 7 owned by the chooser; false for
// another kind.
bool OpenArbitraryLoadWindow2D(int kind, const LoadWindowsContext& c,
                               BeamLoadChooserModel& chooser);
void CloseArbitraryLoadWindow2D();

}  // namespace quorv
