/*
 * Supplies the common controls of the generation forms and moves their text between the boxes and
 * the model. A form first creates its controls with the Make functions, then calls
 * ConnectControls, which needs them all and fills them from the model. From then on an action
 * typically copies the boxes to the model, does its work and copies the model back; RunSource
 * wraps that sequence. A picker opened after a section table is loaded leads back to SyncFromModel
 * when it is destroyed.
 */
#include "grids/ui/generation_parts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "sections/generation_window_base.h"
#include "sections/section_library_links.h"

namespace quorv {

QPushButton* GenerationButton(QWidget* parent, const QString& text, const QString& hint,
                              const char* name) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QLatin1String(name));
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

GenerationFormBase::GenerationFormBase(Job& job, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), job_(job) {
  setAttribute(Qt::WA_DeleteOnClose);
}

QGroupBox* GenerationFormBase::MakeRangePanel(const QString& title, const QString& total,
                                              const QString& example) {
  auto* panel = new QGroupBox(title, this);
  panel->setObjectName(QStringLiteral("Panel2"));
  auto* grid = new QGridLayout(panel);
  Edit2 = new QLineEdit(panel);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  TotalLabel = new QLabel(total, panel);
  grid->addWidget(Edit2, 0, 0);
  grid->addWidget(TotalLabel, 0, 1);
  // The example line spans both columns, under the range box and the total.
  grid->addWidget(new QLabel(example, panel), 1, 0, 1, 2);
  return panel;
}

QLineEdit* GenerationFormBase::MakeDescription(QWidget* parent) {
  Edit1 = new QLineEdit(parent);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaxLength(50);
  return Edit1;
}

// The reference selects which member receives the new box. Both lists must be made, since
// ConnectControls and SyncFromModel use both without testing for null.
QComboBox* GenerationFormBase::MakeGradeList(QWidget* parent, bool tension) {
  QComboBox*& box = tension ? ComboBox1 : ComboBox2;
  box = new QComboBox(parent);
  box->setObjectName(tension ? QStringLiteral("ComboBox1") : QStringLiteral("ComboBox2"));
  return box;
}

// BitBtn4 sits at index 3 and so on, one below the number in the name; ConnectControls relies on
// these positions. The buttons are not put in a layout here.
void GenerationFormBase::MakeToolButtons(QWidget* parent, const QString& libraryHint,
                                         const QString& calculatorHint) {
  Buttons[3] = GenerationButton(parent, TextQ(1087), TextQ(1088), "BitBtn4");
  Buttons[4] = GenerationButton(parent, TextQ(1090), libraryHint, "BitBtn5");
  Buttons[5] = GenerationButton(parent, QStringLiteral("&Properties calculator"), calculatorHint, "BitBtn6");
  Buttons[6] = GenerationButton(parent, TextQ(1020), TextQ(1021), "BitBtn7");
  Buttons[7] = GenerationButton(parent, TextQ(1093), TextQ(1094), "BitBtn8");
}

QLayout* GenerationFormBase::MakeClosingButtons(const QString& generationHint) {
  auto* row = new QHBoxLayout;
  Buttons[0] = GenerationButton(this, TextQ(429), generationHint, "BitBtn1");
  // A default button answers Enter only in a QDialog. This form is a plain QWidget, so
  // ConnectControls connects returnPressed as well.
  Buttons[0]->setDefault(true);
  Buttons[1] = GenerationButton(this, TextQ(364), QString(), "BitBtn2");
  Buttons[2] = GenerationButton(this, TextQ(363), QString(), "BitBtn3");
  row->addStretch(1);
  for (int i = 0; i < 3; ++i) row->addWidget(Buttons[static_cast<std::size_t>(i)]);
  return row;
}

// Without the first copy the handler would work on old text; without the second its changes would
// not be shown.
void GenerationFormBase::RunSource(const std::function<void()>& handler) {
  SyncToModel();
  handler();
  SyncFromModel();
}

// Call it once, when the controls exist; a second call would double the handlers. The order of
// `fields` sets the index passed to FieldEdited and FieldText.
void GenerationFormBase::ConnectControls(QLineEdit* const* fields, std::size_t count) {
  connect(Buttons[0], &QPushButton::clicked, this, [this] { GenerateProperties(); });
  connect(Buttons[1], &QPushButton::clicked, this, [this] { close(); });
  connect(Buttons[2], &QPushButton::clicked, this, [this] { ShowHelp(Help()); });
  connect(Buttons[3], &QPushButton::clicked, this, [this] { LoadSectionFile(); });
  connect(Buttons[4], &QPushButton::clicked, this,
          [this] { RunSource([this] { SharedModel().ShowUserLibrary(this); }); });
  connect(Buttons[5], &QPushButton::clicked, this,
          [this] { RunSource([this] { SharedModel().ShowPropertyCalculator(this); }); });
  connect(Buttons[6], &QPushButton::clicked, this,
          [this] { RunSource([this] { SharedModel().ShowPolygonCalculator(this); }); });
  connect(Buttons[7], &QPushButton::clicked, this, [this] { OpenSteelSectionsWebPage(); });
  for (QLineEdit* e : {Edit1, Edit2}) {
    connect(e, &QLineEdit::textEdited, this, [this] {
      // syncing_ is set while SyncFromModel fills the boxes, so a change made then is not sent
      // back to the model.
      if (!syncing_) RunSource([this] { RangeOrDescriptionEdited(); });
    });
  }
  // The pointers are copied, so the caller's array need not outlive this call. They must be in
  // place before the SyncFromModel below, which loops over them.
  fields_.assign(fields, fields + count);
  for (std::size_t i = 0; i < count; ++i) {
    const int index = static_cast<int>(i);
    connect(fields[i], &QLineEdit::textEdited, this, [this, index] {
      if (!syncing_) RunSource([this, index] { FieldEdited(index); });
    });
  }
  // Enter presses "&Generation", as in a dialog of which it is the default.
  for (std::size_t i = 0; i < count; ++i)
    connect(fields[i], &QLineEdit::returnPressed, this, [this] { GenerateProperties(); });
  for (QLineEdit* e : {Edit1, Edit2})
    connect(e, &QLineEdit::returnPressed, this, [this] { GenerateProperties(); });
  for (QComboBox* box : {ComboBox1, ComboBox2}) {
    connect(box, &QComboBox::activated, this, [this, box](int index) {
      // The first item, index 0, chooses nothing; grades are taken from index 1 on.
      if (index <= 0) return;
      // Copied now, because SyncFromModel clears and refills the box, after which its first item
      // is current again.
      const std::string item = box->itemText(index).toStdString();
      if (box == ComboBox1)
        SharedModel().ChooseTensionGrade(item);
      else
        SharedModel().ChooseCompressionGrade(item);
      SyncFromModel();
    });
  }
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Blink(); });
  Timer1->start();
  SyncFromModel();
  // Gives the button its colour now instead of after the first second.
  Blink();
}

void GenerationFormBase::SyncToModel() {
  GenerationWindowBase& m = SharedModel();
  m.range = Edit2->text().toStdString();
  m.description = Edit1->text().toStdString();
  for (std::size_t i = 0; i < fields_.size(); ++i)
    FieldText(static_cast<int>(i)) = fields_[i]->text().toStdString();
}

void GenerationFormBase::ShowText(QLineEdit* box, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  // setText moves the cursor to the end and clears the undo history, so text that already matches
  // is left alone and typing in the middle of a box is not disturbed.
  if (box->text() != shown) box->setText(shown);
}

void GenerationFormBase::SyncFromModel() {
  syncing_ = true;
  GenerationWindowBase& m = SharedModel();
  ShowText(Edit2, m.range);
  ShowText(Edit1, m.description);
  for (std::size_t i = 0; i < fields_.size(); ++i) ShowText(fields_[i], FieldText(static_cast<int>(i)));
  ShownFromModel();
  const bool grades = m.SteelGradeListsVisible();
  for (auto [box, items] : {std::pair{ComboBox1, &m.TensionGrades()},
                            std::pair{ComboBox2, &m.CompressionGrades()}}) {
    box->setVisible(grades);
    // Emptied before filling, or each sync would add the grades once more.
    box->clear();
    for (const std::string& item : *items) box->addItem(Q(item));
  }
  syncing_ = false;
}

// The model keeps the blink state and the form only draws it: blue and right to left, or red and
// left to right.
void GenerationFormBase::Blink() {
  GenerationWindowBase& m = SharedModel();
  m.BlinkSectionsButton();
  QPushButton* b = Buttons[3];
  b->setLayoutDirection(m.BlinkRight() ? Qt::RightToLeft : Qt::LeftToRight);
  QPalette p = b->palette();
  p.setColor(QPalette::ButtonText, m.BlinkRight() ? QColor(Qt::blue) : QColor(Qt::red));
  b->setPalette(p);
}

void GenerationFormBase::GenerateProperties() {
  SyncToModel();
  Buttons[0]->setFocus();
  Generate();
  SyncFromModel();
  // The message box belongs to the main window, which comes to the front
  // when it closes: the window stays open for the next range, so it comes
  // back in front of the main window.
  raise();
  activateWindow();
}

// The boxes are refreshed whether or not a table was loaded; the picker opens only if one was.
void GenerationFormBase::LoadSectionFile() {
  SyncToModel();
  const bool loaded = ChooseSectionTable();
  SyncFromModel();
  if (loaded) ShowPicker();
}

void GenerationFormBase::ShowPicker() {
  const GenerationPickerShow& show = PickerShow();
  // Cleared first, so no earlier picker stays recorded when there is no function to show one or it
  // returns null.
  picker_ = nullptr;
  if (!show) return;
  QWidget* picker = show(job_, SharedModel(), this);
  if (picker == nullptr) return;
  QObject::connect(picker, &QObject::destroyed, this, [this] { SyncFromModel(); });
  picker->show();
  picker_ = picker;
}

void GenerationFormBase::OpenSteelSectionsWebPage() {
  RunSource([this] { OpenWebPage(); });
}

void GenerationFormBase::DeletePicker() {
  // Only a picker that still has this form as its parent is deleted; one that was given another
  // parent is left to that parent.
  if (picker_ && picker_->parent() == this) {
    // Otherwise the deletion would emit destroyed and run SyncFromModel in the middle of it.
    disconnect(picker_, nullptr, this, nullptr);
    delete picker_.data();
  }
}

void GenerationFormBase::closeEvent(QCloseEvent* event) {
  // A library opened from here asks about its changes before it goes along.
  if (!CloseUserLibrariesOf(this)) {
    // A refusal ends here: Closing has not run, and the form stays open and is not deleted.
    event->ignore();
    return;
  }
  Closing();
  QWidget::closeEvent(event);
}

}  // namespace quorv
