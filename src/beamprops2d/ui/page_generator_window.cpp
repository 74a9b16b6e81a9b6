/*
 * Shows a small tool window that generates values for a range on one page of the beam-properties
 * window. There are three kinds, each with its own global pointer, chosen by FormOf. Showing the
 * form loads the boxes from the model; generating copies them back and runs the model. The model
 * answers through two callbacks, one that refreshes the owner's page and one that closes the form.
 */
#include "beamprops2d/ui/page_generator_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "beamprops2d/ui/beam_props_window_2d.h"
#include "grids/ui/input_grid_view.h"
#include "model/qt_text.h"

namespace quorv {

QPointer<PageGeneratorForm> stressesGeneration;
QPointer<PageGeneratorForm> shearDeformationGeneration;
QPointer<PageGeneratorForm> reinforcementGeneration;

namespace {

// Returns a reference so that callers can replace or clear the pointer itself. A kind other than
// the first two falls to the reinforcement form.
QPointer<PageGeneratorForm>& FormOf(PageGeneratorKind kind) {
  switch (kind) {
    case PageGeneratorKind::SectionModulus:
      return stressesGeneration;
    case PageGeneratorKind::Shear:
      return shearDeformationGeneration;
    default:
      return reinforcementGeneration;
  }
}

}  // namespace

PageGeneratorForm::PageGeneratorForm(PageGeneratorKind kind, Job& job, UserInterface& ui,
                                     BeamPropertiesWindow2D& owner)
    : QWidget(&owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      owner_(owner),
      model_(kind, job, ui) {
  // Closing also deletes the form, but Qt defers that to the event loop, so a model method that
  // calls onClose can still finish.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kind == PageGeneratorKind::SectionModulus ? "stressesGeneration"
                : kind == PageGeneratorKind::Shear        ? "shearDeformationGeneration"
                                                          : "reinforcementGeneration");
  model_.FormCreate();
  setWindowTitle(Q(model_.Title));
  setToolTip(Q(model_.Hint));
  auto* grid = new QGridLayout(this);
  FirstEdit = new QLineEdit(this);
  FirstEdit->setObjectName("Edit1");
  LastEdit = new QLineEdit(this);
  LastEdit->setObjectName("Edit2");
  for (QLineEdit* e : {FirstEdit, LastEdit}) e->setAlignment(Qt::AlignRight);
  grid->addWidget(new QLabel(Q(model_.FirstLabel), this), 0, 0);
  grid->addWidget(FirstEdit, 0, 1);
  grid->addWidget(new QLabel(Q(model_.LastLabel), this), 1, 0);
  grid->addWidget(LastEdit, 1, 1);
  for (int i = 0; i < model_.FieldCount(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    FieldLabels[k] = new QLabel(Q(model_.Labels[k]), this);
    UnitLabels[k] = new QLabel(Q(model_.Units[k]), this);
    QWidget* field = nullptr;
    // The first two reinforcement fields are editable lists that also accept typed text. They get
    // no entry in Fields, which is why later loops test the pointer and handle both lists apart.
    if (kind == PageGeneratorKind::Reinforcement && i < 2) {
      auto* box = new QComboBox(this);
      box->setEditable(true);
      for (const std::string& s : i == 0 ? model_.ConcreteItems : model_.SteelItems) box->addItem(Q(s));
      (i == 0 ? ConcreteBox : SteelBox) = box;
      field = box;
    } else {
      Fields[k] = new QLineEdit(this);
      Fields[k]->setObjectName(QStringLiteral("MaskEdit%1").arg(i + 1));
      field = Fields[k];
    }
    grid->addWidget(FieldLabels[k], i + 2, 0);
    grid->addWidget(field, i + 2, 1);
    grid->addWidget(UnitLabels[k], i + 2, 2);
  }
  auto* generate = new QPushButton(Q(model_.GenerateText), this);
  generate->setObjectName("BitBtn1");
  generate->setDefault(true);
  auto* closeButton = new QPushButton(Q(model_.CloseText), this);
  closeButton->setObjectName("BitBtn2");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(generate);
  buttons->addWidget(closeButton);
  // The range takes rows 0 and 1 and field i takes row i + 2, so buttons in row 6 leave room for
  // four fields, in rows 2 to 5.
  grid->addLayout(buttons, 6, 0, 1, 3);
  connect(generate, &QPushButton::clicked, this, [this] { GenerateForRange(); });
  connect(closeButton, &QPushButton::clicked, this, [this] { CloseGenerator(); });
  // The page is set before its rules are applied, as the owner requires; the focus then moves to
  // that page's grid if it has one.
  model_.onRefresh = [this](int page) {
    owner_.SetPage(page);
    owner_.ApplyPageRules();
    if (QWidget* g = owner_.Grid(page)) g->setFocus();
  };
  model_.onClose = [this] { close(); };
}

// The comparison leaves the pointer alone when it already refers to another form of this kind.
PageGeneratorForm::~PageGeneratorForm() {
  QPointer<PageGeneratorForm>& form = FormOf(model_.Kind());
  if (form == this) form = nullptr;
}

void PageGeneratorForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A spontaneous show comes from the window system, for example on restoring a minimized window.
  // Reloading then would overwrite what the user has typed.
  if (event->spontaneous()) return;
  model_.FormActivate(owner_.Model().PageGrid(model_.Page()));
  FirstEdit->setText(Q(model_.First));
  LastEdit->setText(Q(model_.Last));
  for (int i = 0; i < model_.FieldCount(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (Fields[k]) Fields[k]->setText(Q(model_.Values[k]));
  }
  if (ConcreteBox) ConcreteBox->setCurrentText(Q(model_.Values[0]).trimmed());
  if (SteelBox) SteelBox->setCurrentText(Q(model_.Values[1]).trimmed());
}

// The reverse of the loading in showEvent, and the only place where typed text reaches the model,
// so it has to run before generating.
void PageGeneratorForm::ToModel() {
  model_.First = FirstEdit->text().toStdString();
  model_.Last = LastEdit->text().toStdString();
  for (int i = 0; i < model_.FieldCount(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (Fields[k]) model_.Values[k] = Fields[k]->text().toStdString();
  }
  if (ConcreteBox) model_.Values[0] = ConcreteBox->currentText().toStdString();
  if (SteelBox) model_.Values[1] = SteelBox->currentText().toStdString();
}

void PageGeneratorForm::GenerateForRange() {
  ToModel();
  model_.GenerateForRange();
}

// The boxes are not copied first, so text typed since the last generation does not reach the
// model.
void PageGeneratorForm::CloseGenerator() {
  model_.CloseGenerator();
}

PageGeneratorForm* OpenPageGenerator(PageGeneratorKind kind, Job& job, UserInterface& ui,
                                     BeamPropertiesWindow2D& owner) {
  QPointer<PageGeneratorForm>& form = FormOf(kind);
  if (form) {
    form->close();
    // close() only schedules the deletion, so the old form is deleted at once, before the new one
    // takes over the pointer. If it is already gone, the pointer is null and the delete does
    // nothing.
    delete form.data();
  }
  form = new PageGeneratorForm(kind, job, ui, owner);
  form->show();
  return form;
}

}  // namespace quorv
