// The load editors of the 2D load window (Form44) for distributed (Form62),
// block (Form63), triangular (Form64) and point loads (Form65) on a clicked
// beam, and the nodal-load editor (Form61) of a double-clicked node. They
// stay on top, belong to the window and close with it; their logic is in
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
  ListLoadEditorWindow(TForm44& owner, int kind, int caption, int hint, int helpTopic);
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

class TForm62 : public ListLoadEditorWindow {
  Q_OBJECT
 public:
  explicit TForm62(TForm44& owner);
  ~TForm62() override;
  DistributedLoadEditor& Distributed();
  void BitBtn4Click();  // copy to beams
  void BitBtn5Click();  // remove from beams

 private:
  QLineEdit* range_ = nullptr;
};

class TForm63 : public ListLoadEditorWindow {
  Q_OBJECT
 public:
  explicit TForm63(TForm44& owner);
  ~TForm63() override;
};

class TForm64 : public ListLoadEditorWindow {
  Q_OBJECT
 public:
  explicit TForm64(TForm44& owner);
  ~TForm64() override;
};

class TForm65 : public ListLoadEditorWindow {
  Q_OBJECT
 public:
  explicit TForm65(TForm44& owner);
  ~TForm65() override;
};

// The editor of one nodal component of the node double-clicked.
class TForm61 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm61(TForm44& owner);
  ~TForm61() override;
  NodalLoadEditor& Model() { return *model_; }
  void BitBtn1Click();  // OK
  void BitBtn4Click();  // copy to nodes
  void BitBtn5Click();  // remove from nodes

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ReadBoxes();
  QPointer<TForm44> owner_;
  std::unique_ptr<NodalLoadEditor> model_;
  QLineEdit* value_ = nullptr;
  QLineEdit* nodes_ = nullptr;
  QCheckBox* delete_ = nullptr;
};

extern QPointer<TForm61> Form61;
extern QPointer<TForm62> Form62;
extern QPointer<TForm63> Form63;
extern QPointer<TForm64> Form64;
extern QPointer<TForm65> Form65;

// The openers of these editors in the window's editor registry (kinds 0..4).
void RegisterListLoadEditors2D();
void CloseListLoadEditors2D();
// The open list editors show base case `caseNo` (1-based).
void ShowListLoadEditorsCase2D(int caseNo);

}  // namespace quorv
