#include "beamprops2d/ui/generation_window_2d.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "beamprops2d/ui/beam_props_links_2d.h"
#include "sections/section_library_links.h"
#include "beamprops2d/ui/beam_props_window_2d.h"
#include "grids/ui/generation_parts.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/ui/qt_file_chooser.h"
#include "propcalc/calculator_links.h"
#include "sections/polygon_section_links.h"
#include "reports/ui/url_opener.h"

namespace quorv {

QPointer<TForm14> Form14;

TForm14::TForm14(Job& job, UserInterface& ui, TForm12& central, GenerationRefresh& refresh,
                 QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      job_(job),
      ui_(ui),
      central_(central),
      model_(job, ui, central.Model(), AppSettings(), AppSettingsStore(), refresh) {
  setObjectName(QStringLiteral("Form14"));
  setAttribute(Qt::WA_DeleteOnClose);
  model_.FormCreate();
  const GenerationLabels& l = model_.Labels();
  setWindowTitle(Q(l.title));
  setToolTip(Q(l.title));

  auto* layout = new QVBoxLayout(this);
  // Range and description.
  auto* rangePanel = new QGroupBox(Q(l.rangePanel), this);
  rangePanel->setObjectName(QStringLiteral("Panel2"));
  auto* rangeGrid = new QGridLayout(rangePanel);
  Edit2 = new QLineEdit(rangePanel);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  TotalLabel = new QLabel(Q(l.totalBeams), rangePanel);
  rangeGrid->addWidget(Edit2, 0, 0);
  rangeGrid->addWidget(TotalLabel, 0, 1);
  rangeGrid->addWidget(new QLabel(Q(l.example), rangePanel), 1, 0, 1, 2);
  layout->addWidget(rangePanel);

  auto* body = new QHBoxLayout;
  auto* valuesPanel = new QGroupBox(TextQ(1015), this);
  valuesPanel->setObjectName(QStringLiteral("Panel3"));
  auto* grid = new QGridLayout(valuesPanel);
  Edit1 = new QLineEdit(valuesPanel);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaxLength(50);
  grid->addWidget(new QLabel(Q(l.description), valuesPanel), 0, 0);
  grid->addWidget(Edit1, 0, 1, 1, 2);
  const std::string* labelTexts[] = {&l.density, &l.eModulus, &l.vi, &l.vj, &l.above,
                                     &l.under, &l.tension, &l.compression, &l.ratio};
  int row = 1;
  for (int i = 0; i < 9; ++i) {
    if (i == 4) {
      auto* heading = new QLabel(TextQ(1095), valuesPanel);
      QFont f = heading->font();
      f.setBold(true);
      heading->setFont(f);
      heading->setVisible(model_.StressFieldsVisible());
      grid->addWidget(heading, row++, 0, 1, 3);
    }
    FieldLabels[static_cast<std::size_t>(i)] = new QLabel(Q(*labelTexts[i]), valuesPanel);
    auto* edit = new QLineEdit(valuesPanel);
    edit->setObjectName(QStringLiteral("MaskEdit%1").arg(i + 3));
    MaskEdits[static_cast<std::size_t>(i)] = edit;
    grid->addWidget(FieldLabels[static_cast<std::size_t>(i)], row, 0);
    grid->addWidget(edit, row, 1);
    if (i >= 4) {
      const bool on = model_.StressFieldsVisible();
      FieldLabels[static_cast<std::size_t>(i)]->setVisible(on);
      edit->setVisible(on);
    }
    // Every value box shows a value of the longest form whole ("-0.00000E+00").
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0.00000E+00 ")) +
                          2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 12);
    if (i == 6 || i == 7) {
      auto* box = new QComboBox(valuesPanel);
      box->setObjectName(i == 6 ? "ComboBox1" : "ComboBox2");
      // The steel-grade lists keep their room while hidden, so that the value
      // boxes keep their width when the lists appear.
      box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      box->setMinimumContentsLength(8);
      QSizePolicy policy = box->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      box->setSizePolicy(policy);
      grid->addWidget(box, row, 2);
      (i == 6 ? ComboBox1 : ComboBox2) = box;
    }
    ++row;
  }
  grid->setColumnStretch(1, 1);
  // Extra height goes below the fields, not between them.
  grid->setRowStretch(row, 1);
  body->addWidget(valuesPanel, 1);

  auto* right = new QVBoxLayout;
  auto* tools = new QGroupBox(TextQ(1022), this);
  auto* toolsLayout = new QVBoxLayout(tools);
  Buttons[3] = GenerationButton(tools, TextQ(1087), TextQ(1088), "BitBtn4");
  toolsLayout->addWidget(Buttons[3]);
  toolsLayout->addWidget(new QLabel(TextQ(1098), tools));
  Buttons[4] = GenerationButton(tools, TextQ(1090), TextQ(1091), "BitBtn5");
  Buttons[5] = GenerationButton(tools, QStringLiteral("&Properties calculator"), TextQ(1092), "BitBtn6");
  Buttons[6] = GenerationButton(tools, TextQ(1020), TextQ(1021), "BitBtn7");
  Buttons[7] = GenerationButton(tools, TextQ(1093), TextQ(1094), "BitBtn8");
  for (int i = 4; i < 8; ++i) toolsLayout->addWidget(Buttons[static_cast<std::size_t>(i)]);
  right->addWidget(tools);
  Panel1 = new QGroupBox(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setToolTip(TextQ(1018));
  auto* legend = new QVBoxLayout(Panel1);
  for (const std::string* t : {&l.legendArea, &l.legendInertia, &l.legendHeightI, &l.legendHeightJ})
    legend->addWidget(new QLabel(Q(*t), Panel1));
  Panel1->setVisible(l.legendVisible);
  right->addWidget(Panel1);
  right->addStretch(1);
  body->addLayout(right);
  layout->addLayout(body, 1);

  auto* buttons = new QHBoxLayout;
  Buttons[0] = GenerationButton(this, TextQ(429), TextQ(1089), "BitBtn1");
  Buttons[0]->setDefault(true);
  Buttons[1] = GenerationButton(this, TextQ(364), {}, "BitBtn2");
  Buttons[2] = GenerationButton(this, TextQ(363), {}, "BitBtn3");
  buttons->addStretch(1);
  for (int i = 0; i < 3; ++i) buttons->addWidget(Buttons[static_cast<std::size_t>(i)]);
  layout->addLayout(buttons);

  // Events.
  connect(Buttons[0], &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(Buttons[1], &QPushButton::clicked, this, [this] { close(); });
  connect(Buttons[3], &QPushButton::clicked, this, [this] { BitBtn4Click(); });
  connect(Buttons[4], &QPushButton::clicked, this, [this] {
    SyncToModel();
    model_.BitBtn5Click(this);
    SyncFromModel();
  });
  SectionLibraryHooks& library = SectionLibraryLinks();
  library.generation2DOpen = [] { return !Form14.isNull(); };
  library.generation2D = [](const LibraryTransfer2D& section) {
    if (Form14) Form14->TakeLibrarySection(section);
  };
  connect(Buttons[5], &QPushButton::clicked, this, [this] {
    SyncToModel();
    model_.BitBtn6Click(this);
    SyncFromModel();
  });
  CalculatorReceivers& receivers = PropertyCalculatorReceivers();
  receivers.generation2DOpen = [] { return !Form14.isNull(); };
  receivers.generation2D = [](const GenerationItem2D& item) {
    if (Form14) Form14->TakeCalculatorItem(item);
  };
  PolygonCopyTargets& polygon = PolygonSectionCopyTargets();
  polygon.generation2DOpen = [] { return !Form14.isNull(); };
  polygon.generation2D = [](const PolygonGeneration2D& section) {
    if (Form14) Form14->TakePolygonSection(section);
  };
  polygon.beamProps2DOpen = [] { return !Form12.isNull(); };
  polygon.beamProps2DNotApplicable = [&job] {
    if (!Form12) return;
    // A polygon section has no out-of-plane data of its own.
    InputGrid& general = Form12->Model().General();
    for (int r = 2; r <= job.BeamCount + 1 && r < general.RowCount(); ++r)
      general.SetCell(7, r, Text(863));
    Form12->TabbedNotebook1Click();
    Form12->update();
  };
  connect(Buttons[6], &QPushButton::clicked, this, [this] {
    SyncToModel();
    model_.BitBtn7Click(this);
    SyncFromModel();
  });
  connect(Buttons[7], &QPushButton::clicked, this, [this] { BitBtn8Click(); });
  for (QLineEdit* e : {Edit1, Edit2}) {
    connect(e, &QLineEdit::textEdited, this, [this] {
      if (syncing_) return;
      SyncToModel();
      model_.RangeOrDescriptionChanged();
      SyncFromModel();
    });
  }
  for (int i = 0; i < 9; ++i) {
    QLineEdit* e = MaskEdits[static_cast<std::size_t>(i)];
    connect(e, &QLineEdit::textEdited, this, [this, i] {
      if (syncing_) return;
      SyncToModel();
      model_.ValueFieldChanged(*FieldOf(i));
      SyncFromModel();
    });
  }
  MaskEdits[3]->installEventFilter(this);
  connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
    if (index > 0) {
      model_.ComboBox1Change(ComboBox1->itemText(index).toStdString());
      SyncFromModel();
    }
  });
  connect(ComboBox2, &QComboBox::activated, this, [this](int index) {
    if (index > 0) {
      model_.ComboBox2Change(ComboBox2->itemText(index).toStdString());
      SyncFromModel();
    }
  });
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Blink(); });
  Timer1->start();
  SyncFromModel();
  Blink();
}

TForm14::~TForm14() {
  // The picker goes first, while this window can still hear of it.
  if (picker_ && picker_->parent() == this) {
    disconnect(picker_, nullptr, this, nullptr);
    delete picker_.data();
  }
  if (Form14 == this) Form14 = nullptr;
}

void TForm14::closeEvent(QCloseEvent* event) {
  // A library opened from here asks about its changes before it goes along.
  if (!CloseUserLibrariesOf(this)) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

std::string* TForm14::FieldOf(int i) {
  std::string* fields[] = {&model_.density, &model_.eModulus, &model_.vi,
                           &model_.vj,      &model_.above,    &model_.under,
                           &model_.tension, &model_.compression, &model_.ratio};
  return fields[i];
}

void TForm14::SyncToModel() {
  model_.range = Edit2->text().toStdString();
  model_.description = Edit1->text().toStdString();
  for (int i = 0; i < 9; ++i) *FieldOf(i) = MaskEdits[static_cast<std::size_t>(i)]->text().toStdString();
}

void TForm14::SyncFromModel() {
  syncing_ = true;
  const auto set = [](QLineEdit* e, const std::string& s) {
    const QString text = QString::fromStdString(s);
    if (e->text() != text) e->setText(text);
  };
  set(Edit2, model_.range);
  set(Edit1, model_.description);
  for (int i = 0; i < 9; ++i) set(MaskEdits[static_cast<std::size_t>(i)], *FieldOf(i));
  const bool grades = model_.SteelGradeListsVisible();
  for (auto [box, items] : {std::pair{ComboBox1, &model_.TensionGrades()},
                            std::pair{ComboBox2, &model_.CompressionGrades()}}) {
    box->setVisible(grades);
    box->clear();
    for (const std::string& item : *items) box->addItem(Q(item));
  }
  syncing_ = false;
}

bool TForm14::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MaskEdits[3] && event->type() == QEvent::MouseButtonPress) {
    model_.VjClicked();
    SyncFromModel();
  }
  return QWidget::eventFilter(watched, event);
}

void TForm14::Blink() {
  model_.Timer1Timer();
  QPushButton* b = Buttons[3];
  b->setLayoutDirection(model_.BlinkRight() ? Qt::RightToLeft : Qt::LeftToRight);
  QPalette p = b->palette();
  p.setColor(QPalette::ButtonText, model_.BlinkRight() ? QColor(Qt::blue) : QColor(Qt::red));
  b->setPalette(p);
}

void TForm14::BitBtn1Click() {
  SyncToModel();
  Buttons[0]->setFocus();
  model_.BitBtn1Click();
  SyncFromModel();
  for (int page : {PageGeneral, PageStresses})
    if (InputGridView* view = central_.Grid(page)) view->RefreshAll();
  // The message box belongs to the main window, which comes to the front
  // when it closes: the window stays open for the next range, so it comes
  // back in front of the main window.
  raise();
  activateWindow();
}

void TForm14::BitBtn4Click() {
  SyncToModel();
  QtFileChooser chooser(ui_, this);
  const bool loaded = model_.BitBtn4Click(chooser);
  SyncFromModel();
  if (loaded) ShowPicker();
}

void TForm14::ShowPicker() {
  picker_ = ShowGenerationPicker(BeamPropsWindowHooks2D().showSectionPicker, job_, model_, this, [this] { SyncFromModel(); });
}

void TForm14::BitBtn8Click() {
  SyncToModel();
  DesktopWebPageOpener<WebPageOpener, DesktopUrlOpener> opener;
  model_.BitBtn8Click(opener);
  SyncFromModel();
}

void TForm14::TakePolygonSection(const PolygonGeneration2D& section) {
  SyncToModel();
  model_.TakePolygonSection(section.area, section.inertia, section.above, section.under,
                            section.outOfPlaneInertia);
  for (std::size_t i : {std::size_t{4}, std::size_t{5}}) {
    MaskEdits[i]->setVisible(true);
    FieldLabels[i]->setVisible(true);
  }
  SyncFromModel();
}

void TForm14::TakeLibrarySection(const LibraryTransfer2D& section) {
  SyncToModel();
  model_.TakeLibrarySection(section);
  for (std::size_t i : {std::size_t{4}, std::size_t{5}}) {
    MaskEdits[i]->setVisible(true);
    FieldLabels[i]->setVisible(true);
  }
  SyncFromModel();
}

void TForm14::TakeCalculatorItem(const GenerationItem2D& item) {
  SyncToModel();
  model_.description = item.description;
  central_.Model().SectionDescription = item.description.substr(0, 50);
  model_.density = item.density;
  model_.eModulus = item.eModulus;
  model_.vi = item.area;
  model_.vj = item.inertia;
  model_.above = item.above;
  model_.under = item.under;
  model_.tension = item.tension;
  model_.compression = item.compression;
  for (std::size_t i : {std::size_t{4}, std::size_t{5}}) {
    MaskEdits[i]->setVisible(true);
    FieldLabels[i]->setVisible(true);
  }
  model_.SetGenerateWithoutEc3Data();
  SyncFromModel();
}

TForm14* OpenGenerationWindow(Job& job, UserInterface& ui, TForm12& central,
                              GenerationRefresh& refresh, QWidget* owner, bool standardSections) {
  if (Form14) {
    Form14->close();
    delete Form14.data();
  }
  Form14 = new TForm14(job, ui, central, refresh, owner);
  Form14->show();
  if (standardSections) Form14->BitBtn4Click();
  return Form14;
}

}  // namespace quorv
