// The Eurocode 3 extra-data window (TEurocode3ExtraData) and the
// out-of-plane inertia window of the 2D design list
// (TQV2KnikAanvullendOntwerpoptie): the widgets over their window models in
// design/. Both are child windows owned by the window that opens them, one
// instance each.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "beamprops2d/beam_props_window.h"
#include "beamprops2d/generation_window.h"
#include "design/ec3_extra_data.h"
#include "design/out_of_plane_list.h"
#include "grids/ui/code_data_grid_view.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/widget_declarations.h"

class QScrollArea;
class QWidget;

namespace quorv {

struct Job;
class UserInterface;

class TEurocode3ExtraData : public QWidget {
  Q_OBJECT

 public:
  // `opener` owns the window; `designList` fixes the mode.
  TEurocode3ExtraData(Job& job, UserInterface& ui, bool designList, QWidget* opener);
  ~TEurocode3ExtraData() override;

  Eurocode3ExtraDataModel& Model() { return model_; }
  CodeDataGridView* View(int grid) const { return views_[static_cast<std::size_t>(grid)]; }
  QTabWidget* Notebook() const { return notebook_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* StandardSectionsButton() const { return standard_; }
  QCheckBox* OutOfPlaneBox() const { return outOfPlane_; }
  QCheckBox* TorsionalBox() const { return torsional_; }
  QWidget* BucklingPanel() const { return bucklingPanel_; }
  QLineEdit* GammaEdit(int i) const { return gammas_[static_cast<std::size_t>(i)]; }
  // The "Equal ^" button by its name (Button1 .. Button36).
  QPushButton* EqualButton(const QString& name) const;
  QPushButton* UndoButton(int grid) const { return undo_[static_cast<std::size_t>(grid)]; }
  QPushButton* RedoButton(int grid) const { return redo_[static_cast<std::size_t>(grid)]; }

  void FillEurocode3Grids();
  // The window as large as its content wants, within `area` (the part of
  // its screen a window may take), and moved into it; smaller than its
  // content, the content scrolls.
  void FitInto(const QRect& area);
  QScrollArea* ScrollBox() const { return scroll_; }
  void AcceptEurocode3Data();   // OK
  void CancelChanges();         // Cancel
  void OpenStandardSections();  // standard steel sections

  // What the standard-sections button opens (the generation window of the
  // job kind); empty: the button stays disabled.
  static std::function<void(TEurocode3ExtraData&)>& StandardSections();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build();
  void Sync();
  void FitBucklingGrid();
  void UndoButtons();
  void Paint(int grid);
  CodeDataGridView* MakeGrid(int grid, QWidget* parent);

  Job& job_;
  Eurocode3ExtraDataModel model_;
  std::array<CodeDataGridView*, 7> views_{};
  QTabWidget* notebook_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QWidget* bucklingPanel_ = nullptr;
  QWidget* factorsPanel_ = nullptr;
  QWidget* standardPanel_ = nullptr;
  QCheckBox *outOfPlane_ = nullptr, *torsional_ = nullptr;
  QButtonGroup* interaction_ = nullptr;
  std::array<QLineEdit*, 3> gammas_{};
  std::array<QPushButton*, 6> undo_{}, redo_{};
  QPushButton *ok_ = nullptr, *cancel_ = nullptr, *help_ = nullptr, *standard_ = nullptr;
  QLabel* designListLabel_ = nullptr;
  bool syncing_ = false;
};

extern QPointer<TEurocode3ExtraData> Eurocode3ExtraData;

// Opens the window for `opener` (an open one is closed first).
TEurocode3ExtraData* OpenEurocode3ExtraData(Job& job, UserInterface& ui, bool designList,
                                            QWidget* opener,
                                            const std::function<void(QWidget*)>& place = {});
// Reloads the open window from the job (nothing while it is closed): the
// generation and copy windows call it after they wrote beam data.
void FillEurocode3Grids();

// The code-data windows of the 2D beam-properties window `owner`: the
// Eurocode 3 window per beam and the design list's out-of-plane window
// open here; the others are not available yet.
std::unique_ptr<OwnedWindows> MakeCodeDataWindows(Job& job, UserInterface& ui, QWidget* owner);
// What the generation window refreshes: the open Eurocode 3 window.
GenerationRefresh& Eurocode3GenerationRefresh();
// Connects the code-data windows to the 2D and 3D beam-properties windows
// that open them (their hooks).
void InstallCodeDataWindows();

class TQV2KnikAanvullendOntwerpoptie : public QWidget {
  Q_OBJECT

 public:
  TQV2KnikAanvullendOntwerpoptie(Job& job, UserInterface& ui, QWidget* opener);
  ~TQV2KnikAanvullendOntwerpoptie() override;

  OutOfPlaneListModel& Model() { return model_; }
  CodeDataGridView* View() const { return view_; }
  void AcceptOutOfPlaneInertias();  // OK
  void CancelAndClose();            // Cancel

 private:
  OutOfPlaneListModel model_;
  CodeDataGridView* view_ = nullptr;
};

extern QPointer<TQV2KnikAanvullendOntwerpoptie> QV2KnikAanvullendOntwerpoptie;

TQV2KnikAanvullendOntwerpoptie* OpenOutOfPlaneList(Job& job, UserInterface& ui, QWidget* opener,
                                                   const std::function<void(QWidget*)>& place = {});

}  // namespace quorv
