/*
 * Connects the options for starting a calculation to the widgets of an MDI sub-window and passes
 * them to the run on OK or Enter. The constructor derives fields_ from the job, builds the widgets
 * to the height found there and then fills them. After that ShowFields carries fields_ to the
 * widgets and TakeFields carries the widgets back, so a handler that redraws has to take the
 * widgets first. StartBerekening refers to the open dialog and is cleared as soon as a close is
 * accepted, before the object itself is deleted.
 */
#include "runcontrol/ui/start_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSettings>
#include <QValidator>
#include <algorithm>
#include <string_view>

#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/range_lists.h"
#include "model/ui/progress_notice.h"
#include "model/ui/window_placement.h"

namespace quorv {

QPointer<TStartBerekening> StartBerekening;

namespace {

// The constructor reads and closeEvent writes under this one key; a changed key loses the kept
// placement.
const QString StartPlaceKey = QStringLiteral("startCalculation/geometry");

// Accepts a text only when every character belongs to the field's set: the
// numeric-entry filter of the input grids, applied to a single field.
class CharSetValidator : public QValidator {
 public:
  // The set is held as a view and not copied, so the characters must outlive the validator.
  CharSetValidator(std::string_view chars, QObject* parent) : QValidator(parent), chars_(chars) {}

  // Answers Invalid or Acceptable and never Intermediate, so the edit refuses a wrong character at
  // once. Empty text passes, and whether the characters together form a number is not checked
  // here.
  State validate(QString& input, int&) const override {
    for (const QChar c : input) {
      // The range test must come before the cast: U+0131 cut to eight bits would be 0x31, the
      // digit 1, and would pass.
      if (c.unicode() > 127 || !InCharSet(chars_, static_cast<char>(c.unicode()))) return Invalid;
    }
    return Acceptable;
  }

 private:
  std::string_view chars_;
};

QLineEdit* NumberField(QWidget* parent, std::string_view chars, QRect where) {
  auto* edit = new QLineEdit(parent);
  // setValidator takes no ownership; the edit as parent is what deletes the validator.
  edit->setValidator(new CharSetValidator(chars, edit));
  edit->setAlignment(Qt::AlignRight);
  edit->setGeometry(where);
  return edit;
}

QLabel* Caption(QWidget* parent, QRect where) {
  auto* label = new QLabel(parent);
  label->setGeometry(where);
  return label;
}

// The button rule: OK and Cancel stand 31 pixels above the bottom of the
// client area, the help button 64 pixels above it.
constexpr int ButtonRowOffset = 31;
// In a client area 125 high the help button runs from y = 61 to 86 and the lower row starts at 94,
// which leaves 8 pixels between them.
constexpr int HelpRowOffset = 64;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 25;

}  // namespace

TStartBerekening::TStartBerekening(QMdiArea* area, Job& job, ProgramState& state, UserInterface& ui,
                                   RunServices& services, const QString& placeFile)
    : QMdiSubWindow(nullptr),
      job_(job),
      state_(state),
      ui_(ui),
      services_(services),
      placeFile_(placeFile.isEmpty() ? ProgressNotice::DefaultPlaceFile() : placeFile) {
  // close() leads to deletion, so a pointer kept beyond a close has to be a QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  // Must come before BuildControls, which takes the client height and the base case items from
  // fields_.
  fields_ = PrepareStartDialog(job_, state_);
  BuildControls();
  ShowFields();

  setWidget(Client);
  if (area) area->addSubWindow(this);

  const QSettings place(placeFile_, QSettings::IniFormat);
  const QRect kept = place.value(StartPlaceKey).toRect();
  // The frame can only be measured on a shown window, so this comes before the size is fixed.
  show();
  // The frame around the client area, as the window has it once shown.
  const QSize frame = size() - Client->size();
  setFixedSize(Client->size() + frame);
  // A missing key gives a null rectangle, which is not valid and leads to centring. Only the
  // corner of a kept rectangle is used, since the size follows from the client area.
  if (kept.isValid()) {
    move(kept.topLeft());
    KeepSubWindowInArea(*this);
  } else if (area) {
    const QRect room = area->viewport()->rect();
    // The limit of 0 keeps the title bar's left end in sight: a window 608 wide in an area of 500
    // would otherwise start at -54.
    move(std::max(0, (room.width() - width()) / 2), std::max(0, (room.height() - height()) / 2));
  }
}

// Covers a dialog destroyed without being closed. The comparison leaves the pointer alone when a
// newer dialog has already taken it.
TStartBerekening::~TStartBerekening() {
  if (StartBerekening == this) StartBerekening = nullptr;
}

// Creates every widget, also the non-linear group for jobs that do not use it, so no widget
// pointer is null afterwards. Most texts and all visibility come from ShowFields.
void TStartBerekening::BuildControls() {
  const int height = fields_.ClientHeight;
  Client = new QWidget;
  Client->setFixedSize(ClientWidth, height);

  // The part every job shows.
  Label1 = Caption(Client, QRect(16, 8, ClientWidth - 32, 18));
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Label2 = Caption(Client, QRect(16, 28, ClientWidth - 32, 18));
  CheckBox1 = new QCheckBox(Client);
  CheckBox1->setGeometry(16, 52, 400, 20);
  Label9 = Caption(Client, QRect(16, 82, 336, 18));
  MaskEdit4 = NumberField(Client, DigitOrBlankChars, QRect(356, 80, 60, 22));

  // The non-linear group, below the short window's client area.
  Bevel2 = new QFrame(Client);
  Bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel2->setGeometry(8, 114, 408, 166);
  Label3 = Caption(Client, QRect(16, 118, 392, 34));
  Label3->setWordWrap(true);
  Label4 = Caption(Client, QRect(16, 158, 278, 18));
  ComboBox1 = new QComboBox(Client);
  ComboBox1->setEditable(true);
  // Typed text stays in the edit line and never becomes an item, so item indexes keep matching
  // BaseCaseItems.
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setGeometry(296, 155, 56, 22);
  Label7 = Caption(Client, QRect(356, 158, 58, 18));
  CheckBox2 = new QCheckBox(Client);
  CheckBox2->setGeometry(16, 182, 300, 20);
  Label5 = Caption(Client, QRect(16, 208, 280, 18));
  MaskEdit3 = NumberField(Client, RealNumberChars, QRect(300, 205, 84, 22));
  Label6 = Caption(Client, QRect(16, 232, 280, 18));
  MaskEdit1 = NumberField(Client, RealNumberChars, QRect(300, 229, 84, 22));
  Label8 = Caption(Client, QRect(16, 256, 280, 18));
  MaskEdit2 = NumberField(Client, RealNumberChars, QRect(300, 253, 84, 22));

  // The buttons, right of both parts.
  const int right = ClientWidth - 8 - ButtonWidth;
  BitBtn1 = new QPushButton(QStringLiteral("OK"), Client);
  // With right = 600 - 8 - 80 = 512 the OK button starts at x = 424, clear of the group frame that
  // ends at 416.
  BitBtn1->setGeometry(right - ButtonWidth - 8, height - ButtonRowOffset, ButtonWidth,
                       ButtonHeight);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Client);
  BitBtn2->setGeometry(right, height - ButtonRowOffset, ButtonWidth, ButtonHeight);
  BitBtn3 = new QPushButton(Client);
  BitBtn3->setGeometry(right, height - HelpRowOffset, ButtonWidth, ButtonHeight);

  // Filled before the signals are connected: the first item added becomes current and sets the
  // edit text, which would count as a choice because filling_ is not set here.
  for (const std::string& item : fields_.BaseCaseItems) ComboBox1->addItem(Q(item));
  ComboBox1->setMaxVisibleItems(std::max(1, job_.BaseCaseCount));

  connect(BitBtn1, &QPushButton::clicked, this, [this] { StartCalculation(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { CancelAndClose(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] {
    ShowHelp(HelpContext);
  });
  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
    if (!filling_) fields_.OptimiseNumbering = on;
  });
  // clicked comes from the user only and not from setChecked, so this needs no filling_ test.
  connect(CheckBox2, &QCheckBox::clicked, this, [this] { ToggleUltimateLoad(); });
  // A chosen item and every edit of the text count as a change of the choice.
  connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
    if (filling_) return;
    fields_.BaseCaseText = ComboBox1->itemText(index).toStdString();
    // Picking another item first changes the edit text, whose handler sets the item to -1; this
    // signal follows and puts the index in place.
    fields_.BaseCaseItem = index;
    CheckBaseCaseChoice(job_, ui_, fields_);
  });
  connect(ComboBox1, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (filling_) return;
    fields_.BaseCaseText = text.toStdString();
    fields_.BaseCaseItem = -1;
    ChooseBaseCase();
  });
}

// Overwrites all widget contents, so typed input that has not gone through TakeFields is lost
// here.
void TStartBerekening::ShowFields() {
  filling_ = true;
  const StartDialogFields& f = fields_;
  setWindowTitle(Q(f.Caption));
  Label1->setText(T(3859));
  Label2->setText(T(3860));
  CheckBox1->setText(T(3861));
  Label9->setText(T(3870));
  Label3->setText(T(3862));
  Label4->setText(T(3863));
  Label7->setText(Q(f.BaseCaseLimitText));
  CheckBox2->setText(T(3864));
  Label5->setText(Q(f.FactorLabel));
  Label6->setText(T(3866));
  Label8->setText(T(3880));
  BitBtn2->setText(T(383));
  BitBtn3->setText(T(363));

  CheckBox1->setChecked(f.OptimiseNumbering);
  CheckBox1->setEnabled(f.NumberingEnabled);
  Label9->setVisible(f.DesignIterationsShown);
  MaskEdit4->setVisible(f.DesignIterationsShown);
  MaskEdit4->setText(Q(f.DesignIterationsText));

  // A widget added to the non-linear group must join this list, or it shows up in the short window
  // as well.
  for (QWidget* w :
       std::initializer_list<QWidget*>{Bevel2, Label3, Label4, ComboBox1, Label7, CheckBox2, Label5,
                                       MaskEdit3, Label6, MaskEdit1, Label8, MaskEdit2}) {
    w->setVisible(f.NonLinearJob);
  }
  // Equal text is not written again, because that would move the cursor to the end while the user
  // is typing.
  if (ComboBox1->currentText() != Q(f.BaseCaseText)) ComboBox1->setEditText(Q(f.BaseCaseText));
  CheckBox2->setChecked(f.UltimateLoad);
  CheckBox2->setEnabled(!f.PlasticSprings);
  Label5->setEnabled(!f.PlasticSprings);
  MaskEdit3->setEnabled(!f.PlasticSprings);
  Label6->setEnabled(f.UpperFactorEnabled);
  MaskEdit1->setEnabled(f.UpperFactorEnabled);
  MaskEdit3->setText(Q(f.FactorText));
  MaskEdit1->setText(Q(f.UpperFactorText));
  MaskEdit2->setText(Q(f.BreakOffText));
  filling_ = false;
}

// Leaves out UltimateLoad, which goes through SetUltimateLoad, and BaseCaseItem, which the combo
// box handlers maintain.
void TStartBerekening::TakeFields() {
  fields_.OptimiseNumbering = CheckBox1->isChecked();
  fields_.BaseCaseText = ComboBox1->currentText().toStdString();
  fields_.FactorText = MaskEdit3->text().toStdString();
  fields_.UpperFactorText = MaskEdit1->text().toStdString();
  fields_.BreakOffText = MaskEdit2->text().toStdString();
  fields_.DesignIterationsText = MaskEdit4->text().toStdString();
}

void TStartBerekening::ChooseBaseCase() {
  CheckBaseCaseChoice(job_, ui_, fields_);
}

// Takes the typed texts first so that they survive ShowFields; the new state of the box is passed
// on separately.
void TStartBerekening::ToggleUltimateLoad() {
  TakeFields();
  SetUltimateLoad(job_, fields_, CheckBox2->isChecked());
  ShowFields();
}

void TStartBerekening::StartCalculation() {
  // The run processes window events; a second press meanwhile is ignored.
  if (running_) return;
  TakeFields();
  QPointer<TStartBerekening> self(this);
  // The run works on its own copy of the fields, so that a dialog closed
  // while it runs takes nothing from under it.
  StartDialogFields fields = fields_;
  running_ = true;
  const RunResult result = run ? run(job_, state_, ui_, services_, fields)
                               : RunCalculation(job_, state_, ui_, services_, fields);
  // The dialog may have been closed and deleted during the run, so no member may be touched before
  // this test.
  if (!self) return;
  running_ = false;
  // The run may have changed its copy. That copy replaces fields_, including edits made in the
  // dialog meanwhile.
  fields_ = std::move(fields);
  ShowFields();
  if (result.CloseDialog) close();
}

void TStartBerekening::CancelAndClose() {
  close();
}

void TStartBerekening::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      CancelAndClose();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      StartCalculation();
      return;
    default:
      QMdiSubWindow::keyPressEvent(event);
  }
}

void TStartBerekening::closeEvent(QCloseEvent* event) {
  QSettings place(placeFile_, QSettings::IniFormat);
  // geometry() is relative to the area, as move() in the constructor expects.
  place.setValue(StartPlaceKey, geometry());
  QMdiSubWindow::closeEvent(event);
  // Deletion comes later, so the pointer is cleared here to make the dialog count as closed at
  // once.
  if (event->isAccepted() && StartBerekening == this) StartBerekening = nullptr;
}

TStartBerekening* ShowStartDialog(QMdiArea* area, Job& job, ProgramState& state, UserInterface& ui,
                                  RunServices& services,
                                  const std::function<void()>& close3DWindow) {
  // Closing the old dialog first also stores its place, which the new one then reads.
  if (StartBerekening) StartBerekening->close();
  StartBerekening = new TStartBerekening(area, job, state, ui, services);
  if (StartBerekening->Fields().Close3DWindow && close3DWindow) close3DWindow();
  return StartBerekening;
}

}  // namespace quorv
