// The Eurocode 5 extra-data window (TEurocode5ExtraData, 2D and 3D
// layouts), the Euler buckling data window of a 2D job
// (TAanvullendKnikElastisch) and the timber data of the 2D design list
// (TQV2HoutEigenschOntwerp): the widgets over their models in design/.
// Child windows of fixed size owned by the window that opens them, one
// instance each.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "design/ec5_extra_data.h"
#include "design/euler_buckling_data.h"
#include "design/timber_design_list.h"
#include "design/ui/eurocode3_extra_data_window.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QGroupBox;

namespace quorv {

struct Job;
class UserInterface;

class TEurocode5ExtraData : public QWidget {
  Q_OBJECT

 public:
  static constexpr int FixedHeight = 760;
  TEurocode5ExtraData(Job& job, UserInterface& ui, QWidget* opener);
  ~TEurocode5ExtraData() override;

  Eurocode5ExtraDataModel& Model() { return model_; }
  CodeDataGridView* View(int grid) const { return views_[static_cast<std::size_t>(grid)]; }
  QCheckBox* OutOfPlaneBox() const { return outOfPlane_; }
  QGroupBox* BucklingPanel() const { return bucklingPanel_; }
  // The "Equal ^" button under column `col` of `grid`.
  QPushButton* EqualButton(int grid, int col) const;
  QPushButton* UndoButton() const { return undo_; }
  QPushButton* RedoButton() const { return redo_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  void AcceptTimberData();
  void CancelChanges();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  CodeDataGridView* MakeGrid(int grid, QWidget* parent);
  QWidget* EqualRow(int grid, const std::vector<int>& columns, QWidget* parent);
  void Sync();
  void Repaint();

  Eurocode5ExtraDataModel model_;
  std::array<CodeDataGridView*, 4> views_{};
  std::map<std::pair<int, int>, QPushButton*> equals_;
  QGroupBox* bucklingPanel_ = nullptr;
  QCheckBox* outOfPlane_ = nullptr;
  QPushButton *undo_ = nullptr, *redo_ = nullptr, *ok_ = nullptr, *cancel_ = nullptr;
};

class TAanvullendKnikElastisch : public QWidget {
  Q_OBJECT

 public:
  // `designListEntries`: the window edits design-list entries (no check
  // boxes in the by-program column).
  TAanvullendKnikElastisch(Job& job, UserInterface& ui, bool designListEntries, QWidget* opener);
  ~TAanvullendKnikElastisch() override;

  EulerBucklingDataModel& Model() { return model_; }
  CodeDataGridView* View(int grid) const { return views_[static_cast<std::size_t>(grid)]; }
  QCheckBox* OutOfPlaneBox() const { return outOfPlane_; }
  QPushButton* StandardSectionsButton() const { return standard_; }
  QPushButton* EqualButton(int grid, int col) const;
  QPushButton* UndoButton(int grid) const { return undo_[static_cast<std::size_t>(grid)]; }
  QPushButton* RedoButton(int grid) const { return redo_[static_cast<std::size_t>(grid)]; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  void AcceptBucklingData();
  void CancelChanges();
  void OpenStandardSections();  // standard steel sections
  // The generation window stored sections: the inertia column anew.
  void RefreshOutOfPlaneInertia();

 private:
  void Sync();
  Job& job_;
  UserInterface& ui_;
  EulerBucklingDataModel model_;
  std::array<CodeDataGridView*, 2> views_{};
  std::map<std::pair<int, int>, QPushButton*> equals_;
  QCheckBox* outOfPlane_ = nullptr;
  std::array<QPushButton*, 2> undo_{}, redo_{};
  QPushButton *standard_ = nullptr, *ok_ = nullptr, *cancel_ = nullptr;
  bool scrolling_ = false;
};

class TQV2HoutEigenschOntwerp : public QWidget {
  Q_OBJECT

 public:
  TQV2HoutEigenschOntwerp(Job& job, UserInterface& ui, QWidget* opener);
  ~TQV2HoutEigenschOntwerp() override;

  TimberDesignListModel& Model() { return model_; }
  CodeDataGridView* View() const { return view_; }
  QPushButton* EqualButton(int col) const { return equal_[static_cast<std::size_t>(col - 1)]; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  TimberDesignListModel model_;
  CodeDataGridView* view_ = nullptr;
  std::array<QPushButton*, 2> equal_{};
  QPushButton *ok_ = nullptr, *cancel_ = nullptr;
};

extern QPointer<TEurocode5ExtraData> Eurocode5ExtraData;
extern QPointer<TAanvullendKnikElastisch> AanvullendKnikElastisch;
extern QPointer<TQV2HoutEigenschOntwerp> QV2HoutEigenschOntwerp;

// Each closes an open instance first and opens a new one owned by `opener`.
TEurocode5ExtraData* OpenEurocode5ExtraData(Job& job, UserInterface& ui, QWidget* opener,
                                            const std::function<void(QWidget*)>& place = {});
TAanvullendKnikElastisch* OpenEulerBucklingData(Job& job, UserInterface& ui, bool designListEntries,
                                                QWidget* opener,
                                                const std::function<void(QWidget*)>& place = {});
TQV2HoutEigenschOntwerp* OpenTimberDesignList(Job& job, UserInterface& ui, QWidget* opener,
                                              const std::function<void(QWidget*)>& place = {});
// The refresh entry of the generation window: the open Euler window's
// out-of-plane inertia column from the job (nothing while it is closed).
void RefreshEulerOutOfPlaneInertia();

}  // namespace quorv
