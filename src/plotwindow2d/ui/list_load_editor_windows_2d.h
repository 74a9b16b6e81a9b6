// The load editors of the 2D load window (loadResult2D) for distributed (distributedLoadEditor2D),
// block (blockLoadEditor2D), triangular (triangularLoadEditor2D) and point loads
// (pointLoadEditor2D) on a clicked beam, and the nodal-load editor (nodalLoadEditor2D) of a
// double-clicked node. They stay on top, belong to the window and close with it; their logic is in
// plotwindow2d/list_load_editors_2d.h.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "plotwindow2d/ui/load_editor_windows_2d.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace quorv {

class DistributedLoadEditor;
class ListLoadEditor;
class NodalLoadEditor;

// The shared window of the four list editors: the tabs, the value table,
// "Delete beam load" and "GLOBAL axes".
class ListLoadEditorWindow : public LoadEditorWindow {
  Q_OBJECT
 public:
  ListLoadEditorWindow(LoadResultWindow2D& owner, int kind, int caption, int hint, int helpTopic);
  ~ListLoadEditorWindow() override;
  ListLoadEditor& Model() { return *model_; }
  void ShowCase(int caseNo) override;
  QTabBar* TabSet1() const { return tabs_; }
  InputGridView* StringGrid1() const;

 protected:
  bool Store() override;
  // The cells and boxes into the model.
  void ReadCells();
  void Show();
  void ShowCells();
  std::unique_ptr<ListLoadEditor> model_;

 private:
  QTabBar* tabs_ = nullptr;
  std::unique_ptr<EditorValueGrid> grid_;
  QCheckBox* delete_ = nullptr;
  QCheckBox* global_ = nullptr;
  bool showing_ = false;
};

class DistributedLoadEditorWindow2D : public ListLoadEditorWindow {
  Q_OBJECT
 public:
  explicit DistributedLoadEditorWindow2D(LoadResultWindow2D& owner);
  ~DistributedLoadEditorWindow2D() override;
  DistributedLoadEditor& Distributed();
  void CopyLoadToBeams();      // copy to beams
  void RemoveLoadFromBeams();  // remove from beams

 private:
  QLineEdit* range_ = nullptr;
};

class BlockLoadEditorWindow2D : public ListLoadEditorWindow {
  Q_OBJECT
 public:
  explicit BlockLoadEditorWindow2D(LoadResultWindow2D& owner);
  ~BlockLoadEditorWindow2D() override;
};

class TriangularLoadEditorWindow2D : public ListLoadEditorWindow {
  Q_OBJECT
 public:
  explicit TriangularLoadEditorWindow2D(LoadResultWindow2D& owner);
  ~TriangularLoadEditorWindow2D() override;
};

class PointLoadEditorWindow2D : public ListLoadEditorWindow {
  Q_OBJECT
 public:
  explicit PointLoadEditorWindow2D(LoadResultWindow2D& owner);
  ~PointLoadEditorWindow2D() override;
};

// The editor of one nodal component of the node double-clicked.
class NodalLoadEditorWindow2D : public QWidget {
  Q_OBJECT
 public:
  explicit NodalLoadEditorWindow2D(LoadResultWindow2D& owner);
  ~NodalLoadEditorWindow2D() override;
  NodalLoadEditor& Model() { return *model_; }
  void AcceptNodalLoad();      // OK
  void CopyLoadToNodes();      // copy to nodes
  void RemoveLoadFromNodes();  // remove from nodes

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ReadBoxes();
  QPointer<LoadResultWindow2D> owner_;
  std::unique_ptr<NodalLoadEditor> model_;
  QLineEdit* value_ = nullptr;
  QLineEdit* nodes_ = nullptr;
  QCheckBox* delete_ = nullptr;
};

extern QPointer<NodalLoadEditorWindow2D> nodalLoadEditor2D;
extern QPointer<DistributedLoadEditorWindow2D> distributedLoadEditor2D;
extern QPointer<BlockLoadEditorWindow2D> blockLoadEditor2D;
extern QPointer<TriangularLoadEditorWindow2D> triangularLoadEditor2D;
extern QPointer<PointLoadEditorWindow2D> pointLoadEditor2D;

// The openers of these editors in the window's editor registry (kinds 0..4).
void RegisterListLoadEditors2D();
void CloseListLoadEditors2D();
// The open list editors show base case `caseNo` (1-based).
void ShowListLoadEditorsCase2D(int caseNo);

}  // namespace quorv
