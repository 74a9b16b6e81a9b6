/*
 * Runs three Qt windows for the earthquake load: the settings window, the ground-type parameter
 * tables and the spectrum plot. Typed settings go from the controls to the window model and are
 * stored before the plot draws, since the plot reads the job and not the boxes. The settings
 * window opens the other two and frees them when it goes. The three find each other through global
 * pointers, which can be null whenever a window is closed. InstallEarthquakeWindows fills the
 * shared context that the one-argument OpenEarthquakeWindow uses, so it has to run first.
 */
#include "loadcases/ui/earthquake_windows.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSvgGenerator>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "draw2d/ui/printer_plot_target.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/tool_icons.h"
#include "grids/ui/window_frame.h"
#include "host/beam_load_chooser_link.h"
#include "host/window_host.h"
#include "jobfile/spectrum_parameters_file.h"
#include "loadcases/load_case_services.h"
#include "loadcases/ui/load_case_windows.h"
#include "loadcases/ui/window_places.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/qt_text.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/ui/progress_notice.h"
#include "model/ui/window_placement.h"

namespace quorv {

// Each pointer is cleared in closeEvent already, because a window with WA_DeleteOnClose still
// exists for a while after it has closed. The comparison with this, made before clearing, keeps a
// dying window from wiping the pointer to its successor.
QPointer<TAardbevingsBelasting> AardbevingsBelasting;
QPointer<TAardBSpectrum> AardBSpectrum;
QPointer<TPlotSpectrum> PlotSpectrum;

namespace {

// One context for the whole program, filled by InstallEarthquakeWindows and read by the
// one-argument OpenEarthquakeWindow.
EarthquakeWindowContext& ProgramContext() {
  static EarthquakeWindowContext context;
  return context;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

// Frees a window of the earthquake window at once, with its frame.
void FreeNow(QWidget* w) {
  // Callers hand in the global pointers as they are; one whose window is gone arrives as null.
  // Deletion is immediate, so this must not be called from a handler of the window being freed.
  if (w == nullptr) return;
  QWidget* frame = WindowFrameOf(w);
  delete frame;
}

void Place(const EarthquakeWindowContext& context, QWidget* w) {
  if (context.place)
    context.place(w);
  else
    w->show();
  // Done last, so that a remembered place wins over the one the host or show() gave.
  RestoreWindowPlace(w);
}

}  // namespace

// ---- Earthquake load ------------------------------------------------------------------

TAardbevingsBelasting::TAardbevingsBelasting(const EarthquakeWindowContext& context,
                                             QWidget* parent)
    : QWidget(parent), context_(context) {
  setObjectName("AardbevingsBelasting");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(4616));
  // The context pointers are dereferenced untested; OpenEarthquakeWindow refuses null ones
  // beforehand. The model has to exist before ModelToControls reads it.
  model_ = std::make_unique<EarthquakeWindowModel>(*context_.job, *context_.ui, *context_.items,
                                                   BeamLoadChooser3D());
  BuildControls();
  ModelToControls();
  // Measured after ModelToControls, because the label texts it fills in count towards the size.
  setFixedSize(sizeHint());
}

TAardbevingsBelasting::~TAardbevingsBelasting() {
  closing_ = true;
  // Freed without a close (its owner went): the owned windows go too.
  FreeNow(PlotSpectrum);
  FreeNow(AardBSpectrum);
  if (AardbevingsBelasting == this) AardbevingsBelasting = nullptr;
}

// Creates the widgets, lays them out and connects them, but leaves the values to ModelToControls.
// The object names matter beyond display: Label4 is later looked up by its name.
void TAardbevingsBelasting::BuildControls() {
  const QString en = QStringLiteral("EN 1998-1; ");
  auto* ground = new QGroupBox(TextQ(4617), this);
  ground->setObjectName("RadioGroup2");
  ground->setToolTip(en + TextQ(4641));
  RadioGroup2 = new QButtonGroup(this);
  auto* groundLayout = new QVBoxLayout(ground);
  // The button ids 0 to 4 are the groundItem values of the model; i = 2 gives "Type C".
  for (int i = 0; i < 5; ++i) {
    auto* b = new QRadioButton(QStringLiteral("Type %1").arg(QChar('A' + i)), ground);
    b->setObjectName(QStringLiteral("RadioGroup2_%1").arg(i));
    RadioGroup2->addButton(b, i);
    groundLayout->addWidget(b);
  }
  auto* spectrum = new QGroupBox(TextQ(4618), this);
  spectrum->setObjectName("RadioGroup1");
  spectrum->setToolTip(en + "3.2.2.5 " + TextQ(4642));
  RadioGroup1 = new QButtonGroup(this);
  auto* spectrumLayout = new QVBoxLayout(spectrum);
  for (int i = 0; i < 2; ++i) {
    auto* b = new QRadioButton(TextQ(4618) + " " + QString::number(i + 1), spectrum);
    b->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
    RadioGroup1->addButton(b, i);
    spectrumLayout->addWidget(b);
  }
  spectrumLayout->addStretch();

  auto edit = [this](const char* name, const QString& hint) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setToolTip(hint);
    e->setFixedWidth(70);
    return e;
  };
  const QString hintQ = en + "3.2.2.5(3)P " + TextQ(4642);
  const QString hintI = QStringLiteral("EN 1998-1;(5)P 4.2.5 ") + TextQ(4644);
  const QString hintA = en + "3.2.1 " + TextQ(4645);
  const QString hintB = en + "3.2.2.5(4)P " + TextQ(4643);
  const QString hintM = en + "4.3.3.3.1(5) " + TextQ(765);
  MaskEdit1 = edit("MaskEdit1", hintQ);
  MaskEdit2 = edit("MaskEdit2", hintI);
  MaskEdit5 = edit("MaskEdit5", hintA);
  MaskEdit6 = edit("MaskEdit6", hintB);
  MaskEdit4 = edit("MaskEdit4", hintM);
  auto labelled = [this](const char* name, const QString& text, const QString& hint) {
    QLabel* l = Label(this, name, text);
    l->setToolTip(hint);
    return l;
  };
  // These three stay empty here and get their texts from the model in ModelToControls.
  Label6 = Label(this, "Label6", {});
  Label9 = Label(this, "Label9", {});
  Label8 = Label(this, "Label8", {});
  QLabel* label4 = labelled("Label4", TextQ(4622), {});

  CheckBox1 = new QCheckBox(TextQ(4624), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setToolTip(TextQ(4647));
  CheckBox2 = new QCheckBox(TextQ(4648), this);
  CheckBox2->setObjectName("CheckBox2");
  CheckBox3 = new QCheckBox(TextQ(4650), this);
  CheckBox3->setObjectName("CheckBox3");

  auto* grid = new QGridLayout;
  int row = 0;
  // Captures row by reference, so each call fills the next line of the grid.
  auto add = [&](QLabel* l, QLineEdit* e, QLabel* after) {
    grid->addWidget(l, row, 0);
    grid->addWidget(e, row, 1);
    if (after) grid->addWidget(after, row, 2);
    ++row;
  };
  add(labelled("Label1", TextQ(4619), hintQ), MaskEdit1, nullptr);
  add(labelled("Label2", TextQ(4620), hintI), MaskEdit2, nullptr);
  add(labelled("Label5", TextQ(4625) + " (agR):", hintA), MaskEdit5, Label6);
  add(labelled("Label7", TextQ(4626), hintB), MaskEdit6, nullptr);

  auto* other = new QGridLayout;
  other->addWidget(labelled("Label3", TextQ(4621), hintM), 0, 0);
  other->addWidget(MaskEdit4, 0, 1);
  other->addWidget(Label9, 0, 2);
  other->addWidget(label4, 1, 0);
  other->addWidget(Label8, 1, 1);
  other->addWidget(CheckBox1, 2, 0, 1, 3);
  other->addWidget(CheckBox2, 3, 0, 1, 3);
  other->addWidget(CheckBox3, 4, 0, 1, 3);

  auto* radios = new QHBoxLayout;
  radios->addWidget(ground);
  radios->addWidget(spectrum);
  radios->addStretch();

  auto* spectrumButton = Button(this, "BitBtn4", TextQ(4627));
  auto* adjustButton = Button(this, "BitBtn5", TextQ(4804));
  auto* ok = Button(this, "BitBtn1", QStringLiteral("&OK"));
  ok->setDefault(true);
  auto* cancel = Button(this, "BitBtn2", TextQ(3));
  auto* help = Button(this, "BitBtn3", TextQ(4));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(spectrumButton);
  buttons->addWidget(adjustButton);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);

  auto* all = new QVBoxLayout(this);
  all->addWidget(
      Label(this, "LabelEffect1", TextQ(4623) + QStringLiteral(" (EN 1998-1; art. 3.2.2.5)")));
  all->addLayout(radios);
  all->addLayout(grid);
  all->addWidget(Label(this, "LabelEffect2", TextQ(4640)));
  all->addLayout(other);
  all->addWidget(Label(this, "LabelEffect12", TextQ(436)));
  all->addLayout(buttons);

  // idClicked and clicked come from the user's clicks and not from setChecked, so filling the
  // controls from the model does not start these handlers.
  connect(RadioGroup2, &QButtonGroup::idClicked, this, [this](int) { RefreshSpectrumPlot(true); });
  connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int) { RefreshSpectrumPlot(true); });
  // editingFinished comes on Enter or when the box loses focus, not at each key. MaskEdit4, the
  // mode count, is left out, so editing it does not rebuild the plot.
  for (QLineEdit* e : {MaskEdit1, MaskEdit2, MaskEdit5, MaskEdit6})
    connect(e, &QLineEdit::editingFinished, this, [this] { RefreshSpectrumPlot(true); });
  connect(CheckBox1, &QCheckBox::clicked, this, [this] {
    // The model must hold the new check state before it reacts to it. Afterwards just the enabled
    // state of CheckBox3 is taken back; the other controls keep what they show.
    ControlsToModel();
    model_->SetEarthquakeSwitchedOn();
    CheckBox3->setEnabled(model_->Controls().extendedOutputEnabled);
  });
  connect(CheckBox2, &QCheckBox::clicked, this, [this] {
    // The controls go to the model first, so that text typed but not yet stored survives the
    // complete refill from the model below.
    ControlsToModel();
    model_->SetConsistentMasses();
    ModelToControls();
  });
  connect(ok, &QPushButton::clicked, this, &TAardbevingsBelasting::AcceptEarthquakeSettings);
  connect(cancel, &QPushButton::clicked, this, &TAardbevingsBelasting::CancelChanges);
  connect(spectrumButton, &QPushButton::clicked, this, &TAardbevingsBelasting::PlotDesignSpectrum);
  connect(adjustButton, &QPushButton::clicked, this,
          &TAardbevingsBelasting::OpenSpectrumParameters);
}

void TAardbevingsBelasting::ModelToControls() {
  const EarthquakeControls& c = model_->Controls();
  // Keeps the button groups silent while the choice is set from the model.
  const QSignalBlocker b1(RadioGroup2), b2(RadioGroup1);
  // button() returns null for an id without a button, such as the -1 that checkedId() gives when
  // nothing is chosen; the group then stays as it is.
  if (QAbstractButton* b = RadioGroup2->button(c.groundItem)) b->setChecked(true);
  if (QAbstractButton* b = RadioGroup1->button(c.spectrumItem)) b->setChecked(true);
  MaskEdit1->setText(Q(c.behaviourFactor));
  MaskEdit2->setText(Q(c.importanceFactor));
  MaskEdit5->setText(Q(c.peakAcceleration));
  MaskEdit6->setText(Q(c.lowerBound));
  MaskEdit4->setText(Q(c.modeCount));
  CheckBox1->setChecked(c.switchedOn);
  CheckBox2->setChecked(c.consistentMasses);
  CheckBox3->setChecked(c.extendedOutput);
  CheckBox3->setEnabled(c.extendedOutputEnabled);
  Label6->setText(Q(c.unitLabel));
  Label8->setText(Q(c.caseLabel));
  Label8->setToolTip(Q(c.caseHint));
  // Label4 has no member of its own. If its object name changes, the hint is silently no longer
  // set.
  if (auto* l4 = findChild<QLabel*>("Label4")) l4->setToolTip(Q(c.caseHint));
  Label9->setText(Q(c.maxModesLabel));
}

// Copies the texts exactly as typed, without parsing or checking them. The labels and the enabled
// state of CheckBox3 belong to the model and are not read back.
void TAardbevingsBelasting::ControlsToModel() {
  EarthquakeControls& c = model_->Controls();
  c.groundItem = RadioGroup2->checkedId();
  c.spectrumItem = RadioGroup1->checkedId();
  c.behaviourFactor = MaskEdit1->text().toStdString();
  c.importanceFactor = MaskEdit2->text().toStdString();
  c.peakAcceleration = MaskEdit5->text().toStdString();
  c.lowerBound = MaskEdit6->text().toStdString();
  c.modeCount = MaskEdit4->text().toStdString();
  c.switchedOn = CheckBox1->isChecked();
  c.consistentMasses = CheckBox2->isChecked();
  c.extendedOutput = CheckBox3->isChecked();
}

// Takes the values in two steps, from the widgets to the model and on from there. It has to run
// before a plot is drawn for the plot to show what is in the boxes.
void TAardbevingsBelasting::StoreEarthquakeControls() {
  ControlsToModel();
  model_->StoreEarthquakeControls();
}

TPlotSpectrum* TAardbevingsBelasting::CreatePlot() {
  auto* plot = new TPlotSpectrum(*context_.job, *context_.ui);
  // Set before the window is placed, so that code running while it is shown already finds the new
  // plot. The plot has no parent; it goes when closed or when this window frees it.
  PlotSpectrum = plot;
  Place(context_, plot);
  return plot;
}

// Redraws an open plot with the values in the boxes and does nothing when there is none. With
// Recreate the window is replaced, which puts it back on its first tab and at zoom 1; without it
// the same window, tab and zoom stay.
void TAardbevingsBelasting::RefreshSpectrumPlot(bool Recreate) {
  // A box left while the window closes makes no new plot.
  if (!PlotSpectrum || closing_) return;
  if (Recreate) {
    // Never deleted at once: this may run from inside the old plot's handlers.
    QWidget* old = WindowFrameOf(PlotSpectrum);
    // Hidden at once because the deferred deletion waits for the event loop, and old and new plot
    // would otherwise be seen together.
    old->hide();
    old->deleteLater();
    PlotSpectrum = nullptr;
    CreatePlot();
  }
  // A recreated plot has already drawn itself in its constructor, from the job as it was before
  // this call. The boxes are stored now and the curve is built again from them.
  StoreEarthquakeControls();
  if (PlotSpectrum) PlotSpectrum->BuildSpectrumCurve();
}

void TAardbevingsBelasting::FormActivate() { model_->Activate(); }

bool TAardbevingsBelasting::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) {
    // The activation is put off until the current event has been handled. By then the window may
    // be closed or hidden, hence both tests. Opening can bring Show as well as WindowActivate, so
    // Activate may run twice in a row.
    QPointer<TAardbevingsBelasting> self(this);
    QTimer::singleShot(0, this, [self] {
      if (self && self->isVisible()) self->FormActivate();
    });
  }
  return QWidget::event(e);
}

void TAardbevingsBelasting::AcceptEarthquakeSettings() {
  ControlsToModel();
  // When Ok() returns false the window stays open with its texts, so the user can correct them.
  if (model_->Ok()) CloseWindowFrame(this);
}

void TAardbevingsBelasting::CancelChanges() {
  // Plotting and the check boxes pass values to the model before OK is pressed, so closing the
  // window alone would not tell the model that they are given up.
  model_->Cancel();
  CloseWindowFrame(this);
}

// Shows the plot for the values now in the boxes. They are stored first because the constructor of
// the plot draws from the job. A plot that is already open is replaced by a new one and deleted
// later.
void TAardbevingsBelasting::PlotDesignSpectrum() {
  StoreEarthquakeControls();
  if (PlotSpectrum) {
    QWidget* old = WindowFrameOf(PlotSpectrum);
    old->hide();
    old->deleteLater();
    PlotSpectrum = nullptr;
  }
  CreatePlot()->BuildSpectrumCurve();
}

void TAardbevingsBelasting::OpenSpectrumParameters() {
  // One parameter window at a time: while it is open, the button does nothing and typed values are
  // kept.
  if (AardBSpectrum) return;
  auto* w = new TAardBSpectrum(*context_.job, *context_.ui);
  AardBSpectrum = w;
  Place(context_, w);
  FixWindowFrameSize(w);
}

void TAardbevingsBelasting::closeEvent(QCloseEvent* event) {
  // Set before anything is freed. A box that loses focus during the closing would otherwise reach
  // RefreshSpectrumPlot and make a new plot that no window frees.
  closing_ = true;
  KeepWindowPlace(this);
  // The plot and the parameter window belong to this window.
  FreeNow(PlotSpectrum);
  FreeNow(AardBSpectrum);
  if (AardbevingsBelasting == this) AardbevingsBelasting = nullptr;
  event->accept();
}

// ---- Spectrum parameters ------------------------------------------------------------------

TAardBSpectrum::TAardBSpectrum(Job& job, UserInterface& ui, QWidget* parent)
    : QWidget(parent), job_(job), ui_(ui) {
  setObjectName("AardBSpectrum");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(4628));
  // The parameter grids type as every input grid does: a click selects a
  // cell's text so that typing replaces it, Tab goes on to the next value.
  auto grid = [this](int t, const char* name) {
    InputGrid& cells = grids_[t];
    const QStringList heads{TextQ(4617), "S", "TB(s)", "TC(s)", "TD(s)"};
    for (int c = 0; c < 5; ++c) cells.SetCell(c, 0, heads[c].toStdString());
    // Rows 1 to 5 get the letters A to E.
    for (int r = 1; r < 6; ++r) cells.SetCell(0, r, std::string(1, static_cast<char>('A' + r - 1)));
    for (int c = 1; c < 5; ++c) cells.SetColumnFilter(c, RealNumberChars);
    // Marks a cell as typed, so that StoreUserSpectrum reads its text instead of keeping the exact
    // value. Cell (2, 3) sets typed_[t][2][1].
    cells.onSetEditText = [this, t](int col, int row, const std::string&) {
      typed_[t][static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] = true;
    };
    auto* g = new InputGridView(cells, this);
    g->setObjectName(name);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setColumnWidth(0, 85);
    for (int c = 1; c < 5; ++c) g->setColumnWidth(c, 64);
    for (int r = 0; r < 6; ++r) g->setRowHeight(r, 24);
    // As wide as its columns, which widen where a heading needs it ("Type of
    // ground" in English): no column is cut off.
    int width = 2 * g->frameWidth();
    for (int c = 0; c < 5; ++c) width += g->NaturalColumnWidth(c);
    // Six rows of 24 pixels, so 144, plus the frame at top and bottom; the scroll bars are off, so
    // all rows must fit.
    g->setFixedSize(width, 6 * 24 + 2 * g->frameWidth());
    return g;
  };
  StringGrid1 = grid(0, "StringGrid1");
  StringGrid2 = grid(1, "StringGrid2");
  auto* ok = Button(this, "BitBtn1", QStringLiteral("&OK"));
  ok->setDefault(true);
  auto* cancel = Button(this, "BitBtn2", TextQ(3));
  auto* help = Button(this, "BitBtn3", TextQ(4));
  auto* defaults = Button(this, "BitBtn4", TextQ(2970));
  defaults->setToolTip(TextQ(4808));
  auto* load = Button(this, "BitBtn5", TextQ(16));
  load->setToolTip(TextQ(3729) + " " + TextQ(4810));
  auto* save = Button(this, "BitBtn6", TextQ(18));
  save->setToolTip(TextQ(4809) + " " + TextQ(4810));
  auto* files = new QHBoxLayout;
  files->addWidget(defaults);
  files->addWidget(load);
  files->addWidget(save);
  files->addStretch();
  QHBoxLayout* buttons = RowAtRight({ok, cancel, help});
  auto* all = new QVBoxLayout(this);
  all->addWidget(Label(this, "LabelEffect1", TextQ(4805) + " 1"));
  all->addWidget(StringGrid1);
  all->addWidget(Label(this, "LabelEffect2", TextQ(4805) + " 2"));
  all->addWidget(StringGrid2);
  all->addWidget(Label(this, "LabelEffect12", TextQ(436)));
  all->addLayout(files);
  all->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &TAardBSpectrum::AcceptUserSpectrum);
  connect(cancel, &QPushButton::clicked, this, &TAardBSpectrum::CancelAndClose);
  connect(defaults, &QPushButton::clicked, this, &TAardBSpectrum::ShowDefaultSpectrum);
  connect(load, &QPushButton::clicked, this, &TAardBSpectrum::OpenSpectrumFile);
  connect(save, &QPushButton::clicked, this, &TAardBSpectrum::SaveSpectrumFile);
  ShowUserSpectrum();
  setFixedSize(sizeHint());
}

// C++ destroys members such as grids_ before the QWidget base deletes its child widgets, so
// without this call the views would outlive the grids they refer to.
TAardBSpectrum::~TAardBSpectrum() {
  DeleteGridViews(this);  // the views go before the grids they show
  if (AardBSpectrum == this) AardBSpectrum = nullptr;
}

void TAardBSpectrum::ShowTables(const TSpectrumTable& type1, const TSpectrumTable& type2) {
  for (int t = 0; t < 2; ++t) {
    InputGrid& cells = grids_[t];
    // The unrounded values are kept beside the displayed texts, and the typed marks start afresh.
    // StoreUserSpectrum needs both to tell an edited cell from an untouched one.
    shown_[t] = t == 0 ? type1 : type2;
    typed_[t] = {};
    cells.BeginFill();
    for (int r = 1; r < 6; ++r)
      for (int c = 1; c < 5; ++c)
        cells.SetCell(c, r,
                      FormatFixed(shown_[t][static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)],
                                  3, 2));
    cells.EndFill();
  }
}

void TAardBSpectrum::ShowUserSpectrum() {
  ShowTables(job_.Earthquake.UserSpectrumType1, job_.Earthquake.UserSpectrumType2);
}

// After a Yes the recommended values go into the grids alone; the user tables of the job change
// when OK or Save stores them. Any other answer leaves the grids and their typed marks as they
// were.
void TAardBSpectrum::ShowDefaultSpectrum() {
  if (ui_.Ask(MessageKind::Confirmation, 2209, Text(2209), Buttons::YesNo) != Answer::Yes) return;
  ShowTables(job_.Earthquake.RecommendedType1, job_.Earthquake.RecommendedType2);
}

void TAardBSpectrum::StoreUserSpectrum() {
  for (int t = 0; t < 2; ++t) {
    TSpectrumTable& table = t == 0 ? job_.Earthquake.UserSpectrumType1
                                   : job_.Earthquake.UserSpectrumType2;
    for (std::size_t r = 0; r < 5; ++r)
      for (std::size_t c = 0; c < 4; ++c)
        table[r][c] = typed_[t][r][c] ? CellReal(grids_[t].Cell(static_cast<int>(c) + 1,
                                                                static_cast<int>(r) + 1))
                                      : shown_[t][r][c];
  }
}

void TAardBSpectrum::AcceptUserSpectrum() {
  StoreUserSpectrum();
  // The tables must be in the job by now, since the plot reads them there. RefreshSpectrumPlot
  // belongs to the settings window, so that window has to exist too.
  if (PlotSpectrum && AardbevingsBelasting) AardbevingsBelasting->RefreshSpectrumPlot(true);
  CloseWindowFrame(this);
}

void TAardBSpectrum::CancelAndClose() {
  // Nothing is stored, so typed values go with the window.
  CloseWindowFrame(this);
}

namespace {

// Open and save share the folder and the file pattern and differ just in the caption, given as a
// text number.
FileDialogRequest SpectrumRequest(int filterText) {
  FileDialogRequest request;
  request.filter = Text(filterText) + "  {*.SpectrumQv}|*.SpectrumQv";
  request.folder = LoadCaseDialogFolder();
  return request;
}

}  // namespace

void TAardBSpectrum::OpenSpectrumFile() {
  const auto chosen = LoadCaseFileDialogs()(false, SpectrumRequest(4806), ui_, this);
  if (!chosen) return;
  // The grids are refilled after a successful load; after a failed one they keep their texts and
  // typed marks.
  if (LoadSpectrumParameters(*chosen, job_.Earthquake, ui_)) ShowUserSpectrum();
}

void TAardBSpectrum::SaveSpectrumFile() {
  const auto chosen = LoadCaseFileDialogs()(true, SpectrumRequest(4807), ui_, this);
  if (!chosen) return;
  // The file is written from the job, so the grids must be stored there first. This comes after
  // the dialog, so cancelling it changes nothing.
  StoreUserSpectrum();
  SaveSpectrumParameters(*chosen, job_.Earthquake, ui_);
}

void TAardBSpectrum::closeEvent(QCloseEvent* event) {
  KeepWindowPlace(this);
  if (AardBSpectrum == this) AardBSpectrum = nullptr;
  event->accept();
}

// ---- Spectrum plot ----------------------------------------------------------------------------

SpectrumChartView::SpectrumChartView(QWidget* parent) : QWidget(parent) {
  setObjectName("sp_XYPlot1");
}

void SpectrumChartView::SetChart(SpectrumChart chart) {
  chart_ = std::move(chart);
  // The chart is drawn once into an image here, and paintEvent merely copies that image, so
  // scrolling and uncovering cost no new drawing.
  image_ = Render();
  update();
}

QImage SpectrumChartView::Render() const {
  // A widget without an area would give a null image that cannot be painted on, hence at least 1
  // by 1 pixel. A new QImage has undefined contents, hence the white fill.
  QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(Qt::white);
  ImagePlotTarget target(image);
  DrawOn(target);
  target.Finish();
  return image;
}

// Screen, clipboard and SVG all come through here, laid out for the widget's present size, so a
// zoomed chart is also copied at its zoomed size.
void SpectrumChartView::DrawOn(PlotTarget& target) const {
  DrawSpectrumChartOn(target, chart_, size());
}

void SpectrumChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

void SpectrumChartView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The chart is drawn anew for the new size instead of being stretched, which keeps lines and
  // texts sharp when zooming.
  image_ = Render();
}

TPlotSpectrum::TPlotSpectrum(Job& job, UserInterface& ui, QWidget* parent)
    : QWidget(parent), job_(job), ui_(ui) {
  setObjectName("PlotSpectrum");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(4630));
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* heading = Label(Panel1, "LabelEffect1", TextQ(4628) + QStringLiteral(" (3.2.2.5)"));
  heading->move(8, 4);
  Label1 = Label(Panel1, "Label1", TextQ(1958));
  Label1->setMinimumWidth(160);
  auto tool = [this](const char* name, const QString& text, int x) {
    QPushButton* b = Button(Panel1, name, text);
    b->setGeometry(x, 22, 26, 26);
    return b;
  };
  QPushButton* copy = tool("SpeedButton5", {}, 8);
  copy->setIcon(CopyToolIcon());
  QPushButton* print = tool("SpeedButton3", {}, 36);
  print->setIcon(PrintToolIcon());
  SpeedButton1 = tool("SpeedButton1", QStringLiteral("+"), 64);
  SpeedButton2 = tool("SpeedButton2", QStringLiteral("\u2212"), 92);
  // Nothing to zoom out of at factor 1.
  SpeedButton2->setEnabled(false);
  Label1->move(130, 27);
  ScrollBox1 = new QScrollArea(Panel1);
  ScrollBox1->setObjectName("ScrollBox1");
  // The chart keeps the size that the zoom code gives it, and the area shows scroll bars when it
  // is larger than the box. setWidget hands the chart over to the area.
  ScrollBox1->setWidgetResizable(false);
  sp_XYPlot1 = new SpectrumChartView;
  ScrollBox1->setWidget(sp_XYPlot1);
  TabSet1 = new QTabBar(Panel1);
  TabSet1->setObjectName("TabSet1");
  TabSet1->setShape(QTabBar::RoundedSouth);
  TabSet1->addTab(TextQ(4631));
  TabSet1->addTab(TextQ(4632));
  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  BitBtn3 = Button(this, "BitBtn3", TextQ(363));
  BitBtn1 = Button(this, "BitBtn1", TextQ(364));
  Image5 = Label(this, "Image5", QStringLiteral("\u25e2"));
  connect(copy, &QPushButton::clicked, this, &TPlotSpectrum::CopyPlotToClipboard);
  connect(print, &QPushButton::clicked, this, &TPlotSpectrum::PrintSpectrum);
  connect(SpeedButton1, &QPushButton::clicked, this, &TPlotSpectrum::ZoomIn);
  connect(SpeedButton2, &QPushButton::clicked, this, &TPlotSpectrum::ZoomOut);
  // Connected after both addTab calls on purpose: the first tab added makes itself current and
  // emits currentChanged, which would run the handler in a half-built window.
  connect(TabSet1, &QTabBar::currentChanged, this, [this](int) { ShowChosenSpectrumTab(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { CloseWindowFrame(this); });
  setMinimumSize(260, 260);
  resize(507, 590);
  BuildSpectrumCurve();
}

TPlotSpectrum::~TPlotSpectrum() {
  // While this plot waited for its deletion, RefreshSpectrumPlot may have opened another one; the
  // pointer then names that plot and must stay.
  if (PlotSpectrum == this) PlotSpectrum = nullptr;
}

// Draws from the job alone. Values still in the boxes of the settings window appear after
// StoreEarthquakeControls has run.
void TPlotSpectrum::BuildSpectrumCurve() {
  sp_XYPlot1->SetChart(BuildSpectrumChart(job_.Earthquake, TabSet1->currentIndex() == 1));
}

void TPlotSpectrum::FormActivate() { BuildSpectrumCurve(); }

bool TPlotSpectrum::event(QEvent* e) {
  // Coming back to the plot redraws it, so changes made to the job in the meantime show.
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(e);
}

// Goes through the settings window, when there is one, so that its boxes are stored before the
// drawing. The argument must be false: a recreated plot starts on its first tab and would undo the
// choice just made.
void TPlotSpectrum::ShowChosenSpectrumTab() {
  if (AardbevingsBelasting)
    AardbevingsBelasting->RefreshSpectrumPlot(false);
  else
    BuildSpectrumCurve();
}

void TPlotSpectrum::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The layout rules were made for the window's outer size, frame included.
  const int formW = width() + 16;
  const int formH = height() + 39;
  const int panel1W = std::max(40, width() - 3);
  const int panel1H = std::max(100, formH - 95);
  Panel1->setGeometry(0, 0, panel1W, panel1H);
  const int boxW = std::max(20, panel1W - 14);
  const int boxH = std::max(20, panel1H - 73);
  ScrollBox1->setGeometry(7, 50, boxW, boxH);
  TabSet1->setGeometry(7, 50 + boxH, boxW, 23);
  Panel2->setGeometry(0, formH - 96, std::max(40, formW - 24), 60);
  BitBtn3->setGeometry(formW - 245, formH - 90, 100, 25);
  BitBtn1->setGeometry(formW - 136, formH - 90, 100, 25);
  Image5->move(formW - 34, formH - 56);
  // A new window size ends any zoom: the chart fills the box again. BoxSize() reads the scroll
  // box, so the geometry set above has to come first.
  zoomFactor_ = 1.0;
  Label1->clear();
  SpeedButton2->setEnabled(false);
  sp_XYPlot1->resize(BoxSize());
}

QSize TPlotSpectrum::BoxSize() const {
  // The box's own rectangle: its viewport follows only after it was laid out.
  return ScrollBox1->contentsRect().size().expandedTo(QSize(1, 1));
}

// Leaves SpeedButton2 as it is when the factor is not above 1; ZoomOut and resizeEvent switch it
// off themselves.
void TPlotSpectrum::ShowZoomLabel() {
  if (zoomFactor_ > 1.0) {
    Label1->setText(TextQ(1958) + Q(FormatFixed(zoomFactor_, 6, 3)));
    SpeedButton2->setEnabled(true);
  } else {
    Label1->clear();
  }
}

bool TPlotSpectrum::ApplyZoom() {
  const QSize box = BoxSize();
  // Computed as doubles, so that a huge factor is refused by the limits below and cannot overflow
  // an int. On refusal the chart keeps its size, and the caller has to bring the factor back.
  const double w = std::nearbyint(box.width() * zoomFactor_);
  const double h = std::nearbyint(box.height() * zoomFactor_);
  if (w > MaxChartSide || h > MaxChartSide || w * h > static_cast<double>(MaxChartPixels))
    return false;
  sp_XYPlot1->resize(static_cast<int>(w), static_cast<int>(h));
  return true;
}

void TPlotSpectrum::ZoomStep() {
  zoomFactor_ *= 1.15;
  ShowZoomLabel();
  if (ApplyZoom()) return;
  // Too large a picture: back by two steps and one step forward again.
  zoomFactor_ /= 1.32251;
  zoomFactor_ *= 1.15;
  ShowZoomLabel();
  ApplyZoom();
}

void TPlotSpectrum::ZoomIn() {
  ZoomStep();
}

void TPlotSpectrum::ZoomOut() {
  zoomFactor_ /= 1.15;
  // The chart never gets smaller than its box.
  if (zoomFactor_ < 1.0) zoomFactor_ = 1.0;
  if (zoomFactor_ > 1.0) {
    ShowZoomLabel();
    // The result can be ignored, as this size is below one that was already accepted.
    ApplyZoom();
  } else {
    SpeedButton2->setEnabled(false);
    Label1->clear();
    sp_XYPlot1->resize(BoxSize());
  }
}

void TPlotSpectrum::CopyPlotToClipboard() {
  const QImage image = sp_XYPlot1->Render();
  auto* data = new QMimeData;
  // The image is put on the clipboard in either case, so programs that cannot read SVG still have
  // something to paste.
  data->setImageData(image);
  if (AppSettings().VectorFormatToClipboard) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(image.size());
    svg.setViewBox(QRect(QPoint(0, 0), image.size()));
    svg.setTitle(TextQ(4630));
    {
      // The inner block ends the target, and with it the painting, before buffer.data() is read;
      // the SVG is complete once painting has ended.
      PainterPlotTarget target(svg);
      sp_XYPlot1->DrawOn(target);
      target.Finish();
    }
    data->setData(QStringLiteral("image/svg+xml"), buffer.data());
  }
  // The clipboard takes ownership of data, so it is not deleted here.
  QApplication::clipboard()->setMimeData(data);
  if (AppSettings().SoundOnWarnings) ui_.Beep();
}

void TPlotSpectrum::PrintSpectrum() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  printer.setDocName(TextQ(4630));
  if (AardbevingsBelasting)
    AardbevingsBelasting->RefreshSpectrumPlot(false);
  else
    BuildSpectrumCurve();
  const QImage image = sp_XYPlot1->Render();
  PrinterPlotTarget target(printer);
  if (!target.Active()) return;
  // Within 10 mm margins, as wide as the page allows, the shape kept.
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  // Millimetres to printer pixels over 25.4 mm per inch: at 600 dpi 10 mm is 236 pixels.
  const int margin = static_cast<int>(std::lround(10.0 / 25.4 * printer.resolution()));
  const int width = std::max(1, page.width() - 2 * margin);
  // Height follows from the image's proportions: an image of 400 by 300 on a width of 4000 becomes
  // 3000 high.
  const int height = static_cast<int>(std::lround(
      static_cast<double>(width) * image.height() / std::max(1, image.width())));
  target.StretchDraw(QPoint(margin, margin), QPoint(margin + width, margin + height), image);
  target.Finish();
}

void TPlotSpectrum::closeEvent(QCloseEvent* event) {
  KeepWindowPlace(this);
  if (PlotSpectrum == this) PlotSpectrum = nullptr;
  event->accept();
}

// ---- Opening ------------------------------------------------------------------------------------

TAardbevingsBelasting* OpenEarthquakeWindow(QWidget* owner, const EarthquakeWindowContext& context) {
  if (context.job == nullptr || context.ui == nullptr || context.items == nullptr) return nullptr;
  if (AardbevingsBelasting) {
    AardbevingsBelasting->close();
    // close() normally clears the global pointer through closeEvent, and this call then does
    // nothing. It frees a window that is still registered after the close.
    FreeNow(AardbevingsBelasting);
  }
  // Refused before anything is shown or changed.
  if (!EarthquakeUnitsAllowed(*context.job, *context.ui)) {
    AardbevingsBelasting = nullptr;
    return nullptr;
  }
  auto* w = new TAardbevingsBelasting(context);
  AardbevingsBelasting = w;
  if (owner) {
    QPointer<TAardbevingsBelasting> guarded(w);
    // The owner is not the Qt parent, so its end has to close the window through this signal. With
    // w as the receiver the connection goes when the window does, and guarded covers a window
    // already deleted.
    QObject::connect(owner, &QObject::destroyed, w, [guarded] {
      if (guarded) guarded->close();
    });
  }
  Place(context, w);
  FixWindowFrameSize(w);
  return w;
}

TAardbevingsBelasting* OpenEarthquakeWindow(QWidget* owner) {
  // Before InstallEarthquakeWindows has run, the context holds null pointers and the call returns
  // null.
  return OpenEarthquakeWindow(owner, ProgramContext());
}

void InstallEarthquakeWindows(WindowHost& main, Job& job, ProgramState&, UserInterface& ui) {
  EarthquakeWindowContext& context = ProgramContext();
  // Addresses are kept, not copies: the job, the user interface and the host must live as long as
  // earthquake windows can be opened. Another call replaces them for windows opened later.
  context.job = &job;
  context.ui = &ui;
  context.items = &main.Items();
  WindowHost* m = &main;
  context.place = [m](QWidget* w) { m->PlaceChildWindow(w); };
}

}  // namespace quorv
