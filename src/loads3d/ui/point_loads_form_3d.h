// The 3D point-load window (TDrieDPuntLastInvoer) over its logic
// (PointLoadsWindow3D), its generation window (TQv2_3DPuntlastGeneratie),
// and the opening function that the 3D beam-load chooser calls for its
// point-load choice.
#pragma once

#include <QPointer>
#include <array>
#include <memory>

#include "grids/ui/grid_window_3d.h"
#include "grids/ui/load_window_parts.h"
#include "grids/ui/row_drag_grid_view_3d.h"
#include "loads3d/point_loads_window_3d.h"

class QRadioButton;
class QTabWidget;
class QTimer;

namespace quorv {

class CountBox;
class WindowHost;
class SpreadsheetLink;
class TQv2_3DPuntlastGeneratie;

// One direction's grid: the row drag starts on columns 0-3 and is dropped
// on columns 0-3 of the same grid; a double click toggles the Global cell.
class PointLoadGridView3D : public RowDragGridView3D {
 public:
  PointLoadGridView3D(PointLoadsWindow3D& model, int direction, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  PointLoadsWindow3D& model_;
  int direction_;
};

class TDrieDPuntLastInvoer : public GridWindow3D {
  Q_OBJECT

 public:
  TDrieDPuntLastInvoer(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                       SpreadsheetLink& sheet, QWidget* parent = nullptr);
  ~TDrieDPuntLastInvoer() override;

  // Opening, once the window is among the child windows.
  void FormCreate();
  // The public refreshes that the 3D window and the generation window call.
  void ChooseCase();
  Q_INVOKABLE void ApplyLoadCount();
  Q_INVOKABLE void RefreshXGrid();
  void RefreshYGrid();
  void RefreshZGrid();
  // Activation (also run by the mobile-load generator after it opened the window).
  void FormActivate();
  void AcceptPointLoads();         // OK
  void CancelChanges();            // Cancel
  void OpenPointLoadGeneration();  // Generation

  PointLoadsWindow3D& Model() { return *model_; }
  QTabBar* TabSet1() const { return tabs_; }
  QTabWidget* TabbedNotebook1() const { return pages_; }
  QLineEdit* MaskEdit1() const;
  PointLoadGridView3D* StringGrid(int d) const { return grids_[static_cast<std::size_t>(d)]; }
  // Shows what the model holds in every widget.
  void ShowState();

 protected:
  void Closing() override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void PlaceEqualButtons();
  void ShowCase();
  void ShowDirection();
  void FillPositionBox(QComboBox* box);
  void ChoosePosition(QComboBox* box, const QString& text, bool insertion);

  SpreadsheetLink& sheet_;
  std::unique_ptr<PointLoadsWindow3D> model_;
  std::array<PointLoadGridView3D*, 3> grids_{};
  QTabWidget* pages_ = nullptr;
  CaseTabs caseTabs_;
  QTabBar* tabs_ = nullptr;
  int shownTab_ = 0;   // Qt reports a switch after it happened
  int shownPage_ = 0;
  QComboBox* cases_ = nullptr;
  QLabel* caseLabel_ = nullptr;
  QLabel* directionLabel_ = nullptr;
  CountBox* count_ = nullptr;
  QComboBox* insertBox_ = nullptr;
  QComboBox* deleteBox_ = nullptr;
  QLabel* arrowRight_ = nullptr;
  QLabel* arrowLeft_ = nullptr;
  QTimer* arrowTimer_ = nullptr;
  bool arrowsYellow_ = false;
  QRadioButton* allGlobal_ = nullptr;
  QRadioButton* allLocal_ = nullptr;
  QPushButton* undo_ = nullptr;
  QPushButton* redo_ = nullptr;
  QPushButton* paste_ = nullptr;
  QWidget* equalStrip_ = nullptr;
  std::vector<QPushButton*> equal_;
  QPointer<TQv2_3DPuntlastGeneratie> generator_;
};

extern QPointer<TDrieDPuntLastInvoer> DrieDPuntLastInvoer;

class TQv2_3DPuntlastGeneratie : public QWidget {
  Q_OBJECT

 public:
  TQv2_3DPuntlastGeneratie(Job& job, UserInterface& ui, TDrieDPuntLastInvoer& window,
                           QWidget* parent = nullptr);
  ~TQv2_3DPuntlastGeneratie() override;

  // The case and direction labels from the point-load window.
  void ShowLabels();
  void GenerateForRange();  // Generation
  QLineEdit* MaskEdit(int n) const { return boxes_[static_cast<std::size_t>(n - 1)]; }

 private:
  PointLoadGenerator3D generator_;
  TDrieDPuntLastInvoer& window_;
  std::array<QLineEdit*, 6> boxes_{};
  QLabel* caseLabel_ = nullptr;
  QLabel* directionLabel_ = nullptr;
};

extern QPointer<TQv2_3DPuntlastGeneratie> Qv2_3DPuntlastGeneratie;

// What the window is opened with.
struct PointLoadWindowContext3D {
  Job& job;
  ProgramState& state;
  UserInterface& ui;
  InputWindowHost& host;
  SpreadsheetLink& sheet;
};

// The point-load choice of the 3D beam-load chooser (and the mobile-load
// generator): an open point-load window closed, a new one created, owned by
// `owner` when given (it closes with its owner).
TDrieDPuntLastInvoer* OpenPointLoadWindow3D(const PointLoadWindowContext3D& context,
                                            QObject* owner);
// The same with the program's context (after InstallPointLoadWindow3D).
TDrieDPuntLastInvoer* OpenPointLoadWindow3D(QObject* owner);

// Makes the window known to the window-command table and keeps the
// program's context for the opening function.
void InstallPointLoadWindow3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
