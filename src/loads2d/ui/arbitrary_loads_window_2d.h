// The arbitrary-load window of a 2D job (Form89), opened by the beam-load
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

class TForm89 : public QWidget {
  Q_OBJECT
 public:
  TForm89(const LoadWindowsContext& c, BeamLoadChooserLink* chooser, QWidget* parent = nullptr);
  ~TForm89() override;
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

extern QPointer<TForm89> Form89;

// Creates the window of chooser kind 7 owned by the chooser; false for
// another kind.
bool OpenArbitraryLoadWindow2D(int kind, const LoadWindowsContext& c,
                               BeamLoadChooserModel& chooser);
void CloseArbitraryLoadWindow2D();

}  // namespace quorv
