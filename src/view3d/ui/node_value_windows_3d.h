// The two small windows a double click on the 3D picture opens: the node
// window that moves or deletes the node under the cursor, and the value
// window that edits one nodal force or one beam-load value. Both stay on
// top of the 3D window, change the job at OK and close.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "view3d/double_click_edits_3d.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorv {

class UserInterface;

// What the windows reach round them; every function may be empty.
struct SmallWindowLinks3D {
  Job* job = nullptr;
  UserInterface* ui = nullptr;
  CancelJournal3D* journal = nullptr;
  std::function<void()> repaint;
  std::function<void()> jobChanged;      // the job counts as not saved
  std::function<void()> nodesChanged;    // the 3D coordinates window refreshes
  std::function<void()> nodeCountChanged;  // "New node: " + (NodeCount + 1)
  std::function<void()> nodalLoadsChanged;  // the 3D nodal-load window refreshes
  std::function<void()> distLoadsChanged;   // the 3D distributed-load window refreshes
  QString placeFile;  // keeps the placement; empty: the program's "SettingsQuorvel.ini"
};

class NodeWindow3D : public QDialog {
  Q_OBJECT

 public:
  NodeWindow3D(SmallWindowLinks3D links, std::int32_t node, QWidget* owner);
  ~NodeWindow3D() override;
  void AcceptNodeEdit();  // OK
  void CancelAndClose();  // Cancel
  std::int32_t Node() const { return node_; }
  QLineEdit* Edit(int n) const;
  QCheckBox* CheckBox1() const { return check_; }
  QLabel* Label(int n) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  SmallWindowLinks3D links_;
  std::int32_t node_ = 0;
  QLineEdit* edits_[3]{};
  QLabel* labels_[5]{};
  QCheckBox* check_ = nullptr;
};

class ValueWindow3D : public QDialog {
  Q_OBJECT

 public:
  ValueWindow3D(SmallWindowLinks3D links, const ValueTarget3D& target, const ValueWindowTexts3D& texts,
                QWidget* owner);
  ~ValueWindow3D() override;
  void AcceptValue();
  void CancelAndClose();
  const ValueTarget3D& Target() const { return target_; }
  QLineEdit* Edit1() const { return edit_; }
  QLabel* Label(int n) const;  // 1, 2, 4, 5; 0 the axes note

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  SmallWindowLinks3D links_;
  ValueTarget3D target_;
  QLineEdit* edit_ = nullptr;
  QLabel* labels_[6]{};
};

}  // namespace quorv
