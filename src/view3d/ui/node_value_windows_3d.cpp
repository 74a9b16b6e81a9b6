/*
 * Builds the two small edit windows of the 3D picture, one that moves or deletes a node and one
 * that changes a single load value. The fields are filled once in the constructor, and OK passes
 * their raw text to ApplyNodeWindow3D or WriteValue3D. The result of that call selects an error
 * message or the refresh callbacks in the links that each window holds. OK and Cancel both end in
 * close(), whose event stores the placement that the next window of the same kind restores from
 * the same ini key.
 */
#include "view3d/ui/node_value_windows_3d.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/qt_text.h"
#include "model/settings_store.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

constexpr Qt::WindowFlags SmallWindowFlags = Qt::Dialog | Qt::WindowStaysOnTopHint |
                                             Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                             Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;

// With no file given, the placements go to an ini file in the folder of the default settings file,
// so both windows share one file and differ by key.
QString PlaceFileOf(const QString& given) {
  if (!given.isEmpty()) return given;
  return QFileInfo(DefaultSettingsFilePath()).absolutePath() + QStringLiteral("/SettingsQuorvel.ini");
}

void RestorePlace(QWidget* w, const QString& file, const char* key) {
  const QSettings place(PlaceFileOf(file), QSettings::IniFormat);
  const QByteArray g = place.value(QLatin1String(key)).toByteArray();
  // A key that was not stored yet gives an empty array, and the window then keeps its default
  // position.
  if (!g.isEmpty()) w->restoreGeometry(g);
}

void KeepPlace(QWidget* w, const QString& file, const char* key) {
  QSettings place(PlaceFileOf(file), QSettings::IniFormat);
  // QSettings writes its pending changes at the latest in its destructor, so the local object is
  // enough to get the value to disk.
  place.setValue(QLatin1String(key), w->saveGeometry());
}

// Calling an empty std::function throws std::bad_function_call; this test is what lets an owner
// leave links unset.
void Call(const std::function<void()>& f) {
  if (f) f();
}

// The OK and Cancel buttons at the bottom right of a small window.
void AddButtons(QDialog* d, int y, const std::function<void()>& ok, const std::function<void()>& cancel) {
  auto* okButton = new QPushButton(QStringLiteral("&OK"), d);
  okButton->setObjectName("BitBtn1");
  okButton->setDefault(true);
  // The x positions come from the current width, so the caller must set the fixed size first. At
  // width 360, OK starts at 164 and Cancel at 260, which leaves 12 pixels at the right edge.
  okButton->setGeometry(d->width() - 196, y, 88, 28);
  auto* cancelButton = new QPushButton(T(383), d);
  cancelButton->setObjectName("BitBtn2");
  cancelButton->setGeometry(d->width() - 100, y, 88, 28);
  // The dialog is the context object of both connections, so they end with it and the lambdas
  // cannot run on a deleted window.
  QObject::connect(okButton, &QPushButton::clicked, d, ok);
  QObject::connect(cancelButton, &QPushButton::clicked, d, cancel);
}

}  // namespace

// ---- The node window ----------------------------------------------------------------------------

NodeWindow3D::NodeWindow3D(SmallWindowLinks3D links, std::int32_t node, QWidget* owner)
    : QDialog(owner, SmallWindowFlags), links_(std::move(links)), node_(node) {
  setObjectName("clickedNode3D");
  // The window deletes itself after closing, so it has to be created with new, and a pointer kept
  // to it goes stale once it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(360, 200);
  setWindowTitle(T(3347));
  // Read from the member, because the parameter `links` was already moved from in the initializer
  // list. The job pointer is used without a test and must be set.
  const Job& job = *links_.job;
  const QString unit = Q(UnitTextsOf3D(job.UnitSystem).Length);
  const int texts[3] = {1003, 1004, 3348};
  for (int k = 0; k < 3; ++k) {
    labels_[k] = new QLabel(T(texts[k]) + unit, this);
    labels_[k]->setObjectName(QStringLiteral("Label%1").arg(k + 1));
    labels_[k]->setGeometry(12, 12 + 30 * k, 200, 24);
    edits_[k] = new QLineEdit(this);
    edits_[k]->setObjectName(QStringLiteral("Edit%1").arg(k + 1));
    edits_[k]->setGeometry(216, 12 + 30 * k, 132, 24);
  }
  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setGeometry(12, 104, 200, 30);
  labels_[3] = new QLabel(T(3226), panel);
  labels_[3]->setObjectName("Label4");
  labels_[3]->setGeometry(6, 3, 130, 24);
  labels_[4] = new QLabel(panel);
  labels_[4]->setObjectName("Label5");
  labels_[4]->setGeometry(140, 3, 56, 24);
  check_ = new QCheckBox(T(1970), this);
  check_->setObjectName("CheckBox1");
  check_->setGeometry(216, 108, 140, 24);
  AddButtons(
      this, 160, [this] { AcceptNodeEdit(); }, [this] { CancelAndClose(); });
  // Node numbers are 1-based and the coordinates 0-based, so node 5 reads NodeCoords[4]. Both the
  // count and the vector size are checked; a number outside them still opens the window, with
  // empty fields and no node number.
  if (node_ > 0 && node_ <= job.NodeCount && static_cast<std::size_t>(node_ - 1) < job.NodeCoords.size()) {
    const auto& c = job.NodeCoords[static_cast<std::size_t>(node_ - 1)];
    for (int k = 0; k < 3; ++k) edits_[k]->setText(Q(FormatFixed(c[static_cast<std::size_t>(k)], 8, 3)));
    labels_[4]->setText(QString::number(node_));
  }
  RestorePlace(this, links_.placeFile, "clickedNode3D/Geometry");
}

NodeWindow3D::~NodeWindow3D() = default;

QLineEdit* NodeWindow3D::Edit(int n) const {
  // `n` follows the object names, Edit1 to Edit3, so Edit(1) is edits_[0]. Any other number gives
  // null.
  return n >= 1 && n <= 3 ? edits_[n - 1] : nullptr;
}

QLabel* NodeWindow3D::Label(int n) const {
  return n >= 1 && n <= 5 ? labels_[n - 1] : nullptr;
}

// Sends the three texts and the delete box to ApplyNodeWindow3D, then reports or refreshes by its
// result. The window closes after a refusal too, so the typed coordinates are gone and the user
// has to open it again.
void NodeWindow3D::AcceptNodeEdit() {
  Job& job = *links_.job;
  // Used when the links carry no journal; whatever is recorded in it is dropped when this method
  // returns.
  CancelJournal3D none;
  const NodeWindowResult3D r =
      ApplyNodeWindow3D(job, node_, check_->isChecked(), edits_[0]->text().toStdString(),
                        edits_[1]->text().toStdString(), edits_[2]->text().toStdString(),
                        links_.journal != nullptr ? *links_.journal : none);
  switch (r) {
    case NodeWindowResult3D::UsedByBeam:
      if (links_.ui != nullptr) links_.ui->Show(MessageKind::Error, 522, Text(522));
      break;
    case NodeWindowResult3D::NodeGone:
      if (links_.ui != nullptr) links_.ui->Show(MessageKind::Error, 9744, Text(9744));
      break;
    case NodeWindowResult3D::Deleted:
      // The job is marked as changed first and the picture is repainted last, after the other
      // windows have refreshed. A deletion also changes the node count, which a move does not,
      // hence the extra call here.
      Call(links_.jobChanged);
      Call(links_.nodeCountChanged);
      Call(links_.nodesChanged);
      Call(links_.repaint);
      break;
    case NodeWindowResult3D::Moved:
      Call(links_.jobChanged);
      Call(links_.nodesChanged);
      Call(links_.repaint);
      break;
  }
  // With WA_DeleteOnClose, Qt defers the deletion to the event loop, so the object still exists
  // while this click handler returns.
  close();
}

void NodeWindow3D::CancelAndClose() {
  close();
}

void NodeWindow3D::closeEvent(QCloseEvent* event) {
  // Both buttons arrive here through close(), so the placement is kept after Cancel as well as
  // after OK.
  KeepPlace(this, links_.placeFile, "clickedNode3D/Geometry");
  event->accept();
}

// ---- The value window ------------------------------------------------------------------------------

ValueWindow3D::ValueWindow3D(SmallWindowLinks3D links, const ValueTarget3D& target,
                             const ValueWindowTexts3D& texts, QWidget* owner)
    : QDialog(owner, SmallWindowFlags), links_(std::move(links)), target_(target) {
  setObjectName("clickedValue3D");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(460, 170);
  setWindowTitle(Q(texts.Caption));
  // The slot is the number in the object name, with 0 for LabelEffect1. Slot 3 is not filled and
  // stays null, so Label(3) returns null although it is within the range test.
  const auto label = [this](int slot, const char* name, const std::string& text, QRect at, QWidget* parent) {
    labels_[slot] = new QLabel(Q(text), parent);
    labels_[slot]->setObjectName(name);
    labels_[slot]->setGeometry(at);
  };
  label(1, "Label1", texts.Label1, QRect(12, 12, 436, 22), this);
  label(2, "Label2", texts.Label2, QRect(12, 36, 250, 22), this);
  // Starts at the same point as Label2, so the two are readable only when one of the texts is
  // empty.
  label(0, "LabelEffect1", texts.LabelEffect1, QRect(12, 36, 300, 22), this);
  edit_ = new QLineEdit(Q(texts.Edit1), this);
  edit_->setObjectName("Edit1");
  edit_->setGeometry(316, 64, 132, 24);
  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setGeometry(12, 62, 220, 30);
  // Positions of labels 4 and 5 are relative to the panel, their parent, not to the window.
  label(4, "Label4", texts.Label4, QRect(6, 3, 140, 24), panel);
  label(5, "Label5", texts.Label5, QRect(150, 3, 64, 24), panel);
  AddButtons(
      this, 130, [this] { AcceptValue(); }, [this] { CancelAndClose(); });
  RestorePlace(this, links_.placeFile, "clickedValue3D/Geometry");
}

ValueWindow3D::~ValueWindow3D() = default;

QLabel* ValueWindow3D::Label(int n) const {
  return n >= 0 && n <= 5 ? labels_[n] : nullptr;
}

// Writes the typed text to the target and refreshes only after a real write. A vanished item gives
// message 9745, any other result closes without a word.
void ValueWindow3D::AcceptValue() {
  CancelJournal3D none;
  const ValueWrite3D r = WriteValue3D(*links_.job, target_, edit_->text().toStdString(),
                                      links_.journal != nullptr ? *links_.journal : none);
  if (r == ValueWrite3D::ItemGone && links_.ui != nullptr) links_.ui->Show(MessageKind::Error, 9745, Text(9745));
  if (r == ValueWrite3D::Written) {
    Call(links_.jobChanged);
    // The nodal-load refresh depends on the target's kind; the two calls after it run for every
    // successful write.
    if (target_.Kind == ValueKind3D::Nodal) Call(links_.nodalLoadsChanged);
    Call(links_.distLoadsChanged);
    Call(links_.repaint);
  }
  close();
}

void ValueWindow3D::CancelAndClose() {
  close();
}

void ValueWindow3D::closeEvent(QCloseEvent* event) {
  KeepPlace(this, links_.placeFile, "clickedValue3D/Geometry");
  event->accept();
}

}  // namespace quorv
