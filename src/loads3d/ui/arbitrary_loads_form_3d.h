// The 3D arbitrary beam-load window (ArbitraryLoadInputWindow3D) over its logic
// (ArbitraryLoadsWindow3D), and its copy window (TKopieerWilBel3D).
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>

#include "grids/ui/grid_window_3d.h"
#include "grids/ui/load_window_parts.h"
#include "grids/ui/row_drag_grid_view_3d.h"
#include "loads3d/arbitrary_loads_window_3d.h"

class QRadioButton;
class QTabWidget;

namespace quorv {

class LoadDropSources;
class SpreadsheetLink;
class TKopieerWilBel3D;

class ArbitraryLoadInputWindow3D : public GridWindow3D {
  Q_OBJECT

 public:
  ArbitraryLoadInputWindow3D(Job& job, ProgramState& state, UserInterface& ui,
                             InputWindowHost& host, SpreadsheetLink& sheet, LoadDropSources& drops,
                             QWidget* parent = nullptr);
  ~ArbitraryLoadInputWindow3D() override;

  // Opening, once the window is among the child windows.
  void FormCreate();
  void FormActivate();
  // The refills the 3D window calls.
  void ChooseCase(int index);
  // The shown case read again from the job, as its tab click does: what the
  // 3D window calls after its graphical edits.
  Q_INVOKABLE void RefreshGrid();
  void ChooseDirection(int page);
  void StoreActivePage();
  void AcceptArbitraryLoads();  // OK
  void CancelChanges();         // Cancel
  void OpenCopyLoadsWindow();   // the copy window

  ArbitraryLoadsWindow3D& Model() { return *model_; }
  QTabBar* TabSet1() const { return tabs_; }
  QTabWidget* TabbedNotebook1() const { return pages_; }
  RowDragGridView3D* StringGrid(int page) const { return grids_[static_cast<std::size_t>(page)]; }
  QRadioButton* AllGlobalButton(int page) const { return allGlobal_[static_cast<std::size_t>(page)]; }
  QRadioButton* AllLocalButton(int page) const { return allLocal_[static_cast<std::size_t>(page)]; }
  // Shows what the model holds in every widget.
  void ShowState();

 protected:
  void Closing() override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  QWidget* BuildPage(int page);
  void ShowColours(int page);

  SpreadsheetLink& sheet_;
  std::unique_ptr<ArbitraryLoadsWindow3D> model_;
  QTabWidget* pages_ = nullptr;
  CaseTabs caseTabs_;
  QTabBar* tabs_ = nullptr;
  QComboBox* cases_ = nullptr;
  std::array<RowDragGridView3D*, 3> grids_{};
  std::array<QLabel*, 3> caseLabels_{};
  std::array<QRadioButton*, 3> allGlobal_{};
  std::array<QRadioButton*, 3> allLocal_{};
  QPushButton* undo_ = nullptr;
  QPushButton* redo_ = nullptr;
  bool refreshing_ = false;
  QPointer<TKopieerWilBel3D> copy_;
};

class TKopieerWilBel3D : public QDialog {
  Q_OBJECT

 public:
  TKopieerWilBel3D(Job& job, UserInterface& ui, ArbitraryLoadInputWindow3D& owner);
  ~TKopieerWilBel3D() override;
  // Panel3 and Panel4: the case and the direction the owner shows.
  void ShowPlace();
  void CopyLoads();  // Copying
  ArbitraryLoadCopy3D& Model() { return model_; }

 private:
  ArbitraryLoadCopy3D model_;
  QComboBox* source_ = nullptr;
  QLineEdit* targets_ = nullptr;
  QLabel* casePanel_ = nullptr;
  QLabel* directionPanel_ = nullptr;
};

extern QPointer<ArbitraryLoadInputWindow3D> arbitraryLoadInput3D;
extern QPointer<TKopieerWilBel3D> KopieerWilBel3D;

struct ArbitraryLoadWindowContext3D {
  Job& job;
  ProgramState& state;
  UserInterface& ui;
  InputWindowHost& host;
  SpreadsheetLink& sheet;
  LoadDropSources& drops;
};

// The arbitrary choice of the 3D beam-load chooser: an open window closed
// for the new one, which closes with `owner` when given.
ArbitraryLoadInputWindow3D* OpenArbitraryLoadWindow3D(const ArbitraryLoadWindowContext3D& context,
                                                      QObject* owner);

}  // namespace quorv
