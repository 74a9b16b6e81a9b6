/*
 * Puts windows around the 3D load dialogs for beams and nodes, whose rules live in separate model
 * objects. A constructor makes the model for the host's current load case, fills the controls from
 * it and lets Build or its own code lay them out. On a click the controls are read back into the
 * model, which checks and writes the load, and the host is then told to repaint or update. The
 * dialogs are not modal, so the case, direction and component are asked from the host at each
 * click, and the beam or node may have vanished by then.
 */
#include "view3d/ui/load_dialogs_3d.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "grids/ui/dialog_buttons.h"
#include "model/help_topics.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/user_interface.h"
#include "view3d/click_input_3d.h"

namespace quorv {

namespace {

// The width is measured in zeros of the box's own font, two more than `chars`, plus 8 pixels. With
// chars 4 and a zero 7 pixels wide that gives 6 * 7 + 8 = 50.
QLineEdit* FieldBox(QWidget* parent, const char* name, const std::string& text, int chars) {
  auto* e = new QLineEdit(Q(text), parent);
  e->setObjectName(name);
  // These boxes only show the loaded item; what the user enters goes into the grid, the check
  // boxes and the range box.
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (chars + 2) + 8);
  return e;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

QTableWidgetItem* FixedItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Enabled only: the cell is drawn normally but can be neither selected nor edited.
  item->setFlags(Qt::ItemIsEnabled);
  item->setBackground(QColor(192, 192, 192));
  return item;
}

QTableWidget* NewGrid(QWidget* parent, int rows, int cols) {
  auto* g = new QTableWidget(rows, cols, parent);
  g->setObjectName("StringGrid1");
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  // Without a vertical scroll bar, the callers must make the grid tall enough for all of its rows.
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return g;
}

// A grid of captions in column 0 and values in column 1.
QTableWidget* ColumnGrid(QWidget* parent, const std::vector<std::string>& captions,
                         const std::vector<std::string>& values) {
  // The captions set the number of rows, so `values` must hold at least as many texts.
  const int rows = static_cast<int>(captions.size());
  QTableWidget* g = NewGrid(parent, rows, 2);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int r = 0; r < rows; ++r) {
    g->setItem(r, 0, FixedItem(Q(captions[static_cast<std::size_t>(r)])));
    auto* value = new QTableWidgetItem(Q(values[static_cast<std::size_t>(r)]));
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(r, 1, value);
  }
  g->resizeColumnToContents(0);
  g->setColumnWidth(1, g->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
  // Both scroll bars are off, so the grid gets exactly the size of its columns and rows, with 4
  // pixels for the frame. Each row is taken to be as high as the first one.
  g->setFixedSize(g->columnWidth(0) + g->columnWidth(1) + 4, g->rowHeight(0) * rows + 4);
  return g;
}

// Takes the column first, the reverse of Qt's item(row, column). A cell without an item reads as
// an empty text.
std::string CellOf(QTableWidget* g, int col, int row) {
  QTableWidgetItem* item = g->item(row, col);
  return item != nullptr ? item->text().toStdString() : std::string();
}

// The texts of a copy panel: its title, "from ... no. ", "to", the unit
// label (before the range box or after it), the example and the buttons.
struct CopyPanelTexts3D {
  // These are numbers in the localized texts, not the texts themselves; T() turns them into
  // captions when the panel is made.
  int title, from, to, unit;
  const char* unitName;
  bool unitBefore;
  int example, copy, remove;
};

// The copy panel: the item's number, the range box MaskEdit1 and the
// buttons BitBtn4 (copy) and BitBtn5 (remove).
QGroupBox* MakeCopyPanel3D(QWidget* dialog, const CopyPanelTexts3D& t, const QString& number, QLineEdit*& mask,
                           std::function<void()> copyClick, std::function<void()> removeClick) {
  auto* panel = new QGroupBox(T(t.title), dialog);
  panel->setObjectName("Label7");
  auto* copy = new QGridLayout(panel);
  copy->addWidget(NamedLabel(panel, "Label8", T(t.from)), 0, 0);
  copy->addWidget(NamedLabel(panel, "Label10", number), 0, 1);
  copy->addWidget(NamedLabel(panel, "Label9", T(t.to)), 0, 2);
  // `mask` is handed back to the caller, who fills and reads it later; the panel owns the box.
  mask = new QLineEdit(panel);
  mask->setObjectName("MaskEdit1");
  // With the unit first it takes column 0 and the range box columns 1 and 2; otherwise the box
  // takes columns 0 and 1 and the unit column 2.
  copy->addWidget(NamedLabel(panel, t.unitName, T(t.unit)), 1, t.unitBefore ? 0 : 2);
  copy->addWidget(mask, 1, t.unitBefore ? 1 : 0, 1, 2);
  copy->addWidget(NamedLabel(panel, "Label12", T(t.example)), 2, 0, 1, 3);
  auto* copyButton = new QPushButton(T(t.copy), panel);
  copyButton->setObjectName("BitBtn4");
  auto* removeButton = new QPushButton(T(t.remove), panel);
  removeButton->setObjectName("BitBtn5");
  copy->addWidget(copyButton, 3, 0);
  copy->addWidget(removeButton, 3, 1, 1, 2);
  // The dialog is the context object, so both connections end when it is destroyed and the
  // callbacks cannot run on a dead dialog.
  QObject::connect(copyButton, &QPushButton::clicked, dialog, std::move(copyClick));
  QObject::connect(removeButton, &QPushButton::clicked, dialog, std::move(removeClick));
  return panel;
}

// Runs a handler; an exception ends it with the beep and 4466, and what it
// changed before stays.
void Guarded(LoadDialogHost3D& host, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception&) {
    LoadDialogContext3D x = host.Context();
    if (x.sounds) x.ui.Beep();
    x.ui.Show(MessageKind::Warning, 4466, Text(4466));
  }
}

}  // namespace

// ---- The frame -------------------------------------------------------------------------------------------

BeamLoadDialogWindow3D::BeamLoadDialogWindow3D(QWidget* owner, LoadDialogHost3D& host, BeamLoadDialogKind3D kind)
    : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint), host_(host), kind_(kind) {
  // close() only schedules the deletion, so a handler may still finish after calling it.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
}

// Called at the end of each beam dialog's constructor, once the model and the grid exist. It lays
// out the shared parts around them. label6_ stays null without a direction label, and mask_ stays
// null when copyTitle is 0; the other methods test for both.
void BeamLoadDialogWindow3D::Build(BeamLoadDialog3D& frame, int caption, int hint, QTableWidget* grid,
                                   QWidget* axes, bool directionLabel, int copyTitle) {
  // Only borrowed: the derived window owns the model, and it must live as long as this window uses
  // it.
  frame_ = &frame;
  setWindowTitle(T(caption));
  auto* all = new QVBoxLayout(this);

  auto* header2 = new QGroupBox(T(378), this);
  header2->setObjectName("Header2");
  auto* fields = new QGridLayout(header2);
  edit5_ = FieldBox(header2, "Edit5", frame.Edit5, 4);
  fields->addWidget(NamedLabel(header2, "Label4", T(379)), 0, 0);
  fields->addWidget(FieldBox(header2, "Edit1", frame.Edit1, 3), 0, 1);
  fields->addWidget(NamedLabel(header2, "Label5", T(377)), 0, 2);
  fields->addWidget(edit5_, 0, 3);
  fields->addWidget(NamedLabel(header2, "Label1", Q(frame.Label1)), 1, 0);
  fields->addWidget(FieldBox(header2, "Edit2", frame.Edit2, 8), 1, 1);
  fields->addWidget(NamedLabel(header2, "Label2", T(381)), 2, 0);
  fields->addWidget(FieldBox(header2, "Edit3", frame.Edit3, 4), 2, 1);
  fields->addWidget(NamedLabel(header2, "Label3", T(382)), 2, 2);
  fields->addWidget(FieldBox(header2, "Edit4", frame.Edit4, 4), 2, 3);
  fields->setColumnStretch(4, 1);
  all->addWidget(header2);

  auto* header1 = new QGroupBox(T(373), this);
  header1->setObjectName("Header1");
  auto* body = new QVBoxLayout(header1);
  if (directionLabel) {
    label6_ = NamedLabel(header1, "Label6", Q(frame.Label6));
    body->addWidget(label6_);
  }
  // The grid was created on the dialog itself and moves into the group box here, which owns it
  // from now on.
  grid->setParent(header1);
  body->addWidget(grid);
  // What stands below the grid differs per load: a check box, a plain label, or nothing.
  if (axes != nullptr) {
    axes->setParent(header1);
    body->addWidget(axes);
  }
  delete_ = new QCheckBox(T(375), header1);
  delete_->setObjectName("CheckBox1");
  body->addWidget(delete_);
  all->addWidget(header1);

  // Dialogs that pass 0 get no copy panel, and therefore no buttons that lead to CopyToBeams or
  // RemoveFromBeams.
  if (copyTitle != 0) {
    CopyPanelTexts3D texts{copyTitle, 3004, 4112, 4113, "Label11", false, 1023, 4114, 4115};
    QGroupBox* panel = MakeCopyPanel3D(
        this, texts, Q(frame.Edit1).trimmed(), mask_, [this] { CopyToBeams(); },
        [this] { RemoveFromBeams(); });
    all->addWidget(panel);
  }

  auto* info = new QGroupBox(T(1280), this);
  info->setObjectName("Panel1");
  auto* infoLayout = new QVBoxLayout(info);
  auto* hintLabel = NamedLabel(info, "LabelHint", T(hint));
  hintLabel->setWordWrap(true);
  infoLayout->addWidget(hintLabel);
  all->addWidget(info);
  setToolTip(T(hint));

  const OkCancelHelp buttons = MakeOkCancelHelp(
      this, [this] { AcceptBeamLoad(); }, [this] { close(); });
  BindHelp(buttons.help, HelpTopic::GraphicalBeamLoads3D);
  all->addLayout(buttons.row);
  // The window always has the size its contents ask for, and the user cannot drag it larger or
  // smaller.
  all->setSizeConstraint(QLayout::SetFixedSize);
}

// Gives an empty text for the dialogs without a range box.
std::string BeamLoadDialogWindow3D::MaskText() const {
  return mask_ != nullptr ? mask_->text().toStdString() : std::string();
}

// Follows a change of case or direction in the host's window. Only Edit5 and Label6 are shown
// anew; whatever is typed in the grid stays. Before Build there is no frame, and the call does
// nothing.
void BeamLoadDialogWindow3D::ShowCase(int caseIndex, int direction) {
  if (frame_ == nullptr) return;
  frame_->ShowCase(caseIndex);
  frame_->ShowDirection(direction);
  edit5_->setText(Q(frame_->Edit5));
  if (label6_ != nullptr) label6_->setText(Q(frame_->Label6));
}

// Guards storing, copying and removing alike. Direction 3 stands for all directions together, so
// it is refused with warning 4913. A temperature load has no direction and passes in any case.
bool BeamLoadDialogWindow3D::OneDirectionShown(LoadDialogContext3D& x) const {
  // With all directions drawn no direction is chosen to write into.
  if (kind_ == BeamLoadDialogKind3D::Temperature || host_.Direction() != 3) return true;
  if (x.sounds) x.ui.Beep();
  x.ui.Show(MessageKind::Warning, 4913, Text(4913));
  return false;
}

// Store returning false leaves the dialog open with the input as typed. A direction that is
// refused ends the same way.
void BeamLoadDialogWindow3D::AcceptBeamLoad() {
  bool done = false;
  Guarded(host_, [&] {
    LoadDialogContext3D x = host_.Context();
    if (!OneDirectionShown(x)) return;
    done = Store(x);
    if (done) host_.LoadWindowChanged(kind_);
  });
  // The close comes after the guard. If Store succeeded but LoadWindowChanged threw, done is
  // already true, so the user sees the message and the dialog still closes.
  if (done) close();
}

// Leaves the dialog open after a copy, so that more ranges can follow. The picture is painted only
// when Copy reports success.
void BeamLoadDialogWindow3D::CopyToBeams() {
  Guarded(host_, [&] {
    LoadDialogContext3D x = host_.Context();
    if (!OneDirectionShown(x)) return;
    // The beam can be deleted while this window is open; its number would then point at nothing or
    // at another beam, so the dialog closes instead of copying.
    if (!frame_->BeamStillThere(x)) {
      close();
      return;
    }
    if (Copy(x)) host_.Paint();
  });
}

// Takes the same steps as the copy: direction first, then the beam, then the change and the paint.
void BeamLoadDialogWindow3D::RemoveFromBeams() {
  Guarded(host_, [&] {
    LoadDialogContext3D x = host_.Context();
    if (!OneDirectionShown(x)) return;
    if (!frame_->BeamStillThere(x)) {
      close();
      return;
    }
    if (Remove(x)) host_.Paint();
  });
}

void BeamLoadDialogWindow3D::closeEvent(QCloseEvent* event) {
  // The host hears of it while the dialog still exists, since the deletion comes only after the
  // event.
  host_.BeamDialogClosed(kind_);
  event->accept();
}

// ---- Distributed ---------------------------------------------------------------------------------------

TGrafischeInvoer3DVerdeeldeStaafbelasting::TGrafischeInvoer3DVerdeeldeStaafbelasting(QWidget* owner,
                                                                                     LoadDialogHost3D& host,
                                                                                     int beamIndex)
    : BeamLoadDialogWindow3D(owner, host, BeamLoadDialogKind3D::Distributed) {
  setObjectName("GrafischeInvoer3DVerdeeldeStaafbelasting");
  // The model reads the beam's load for the case and direction that are current at opening.
  model_ = std::make_unique<DistLoadDialog3D>(host.Context().job, beamIndex, host.CaseIndex(), host.Direction());
  DistLoadDialog3D& m = *model_;
  grid_ = ColumnGrid(this, {m.RowCaptions[0], m.RowCaptions[1]}, {m.Cells[0], m.Cells[1]});
  global_ = new QCheckBox(T(376), this);
  global_->setObjectName("CheckBox2");
  global_->setChecked(true);
  global_->setChecked(m.Global);
  Build(m, 2952, 2200, grid_, global_, true, 4111);
  // The range box is made inside Build, so its text can only be set after that call.
  mask_->setText(Q(m.RangeText));
}

TGrafischeInvoer3DVerdeeldeStaafbelasting::~TGrafischeInvoer3DVerdeeldeStaafbelasting() = default;

// The model does not follow the typing, so this must run before each of its actions; otherwise
// they would work with the values from opening or from the last click.
void TGrafischeInvoer3DVerdeeldeStaafbelasting::ReadControls() {
  model_->Cells = {CellOf(grid_, 1, 0), CellOf(grid_, 1, 1)};
  model_->Global = global_->isChecked();
  model_->DeleteLoad = delete_->isChecked();
  model_->RangeText = MaskText();
}

bool TGrafischeInvoer3DVerdeeldeStaafbelasting::Store(LoadDialogContext3D& x) {
  ReadControls();
  // The case and direction are those of this moment, not those of the opening: if the user has
  // switched the case meanwhile, the load goes into the new one.
  return model_->Ok(x, host_.CaseIndex(), host_.Direction());
}

bool TGrafischeInvoer3DVerdeeldeStaafbelasting::Copy(LoadDialogContext3D& x) {
  ReadControls();
  // The range and the grid values are both taken as they stand now, so a copy does not need an OK
  // first.
  return model_->CopyToBeams(x, host_.CaseIndex(), host_.Direction());
}

bool TGrafischeInvoer3DVerdeeldeStaafbelasting::Remove(LoadDialogContext3D& x) {
  ReadControls();
  return model_->RemoveFromBeams(x, host_.CaseIndex(), host_.Direction());
}

// ---- Point ---------------------------------------------------------------------------------------------

TGrafischeInvoer3DPuntlastStaafbelasting::TGrafischeInvoer3DPuntlastStaafbelasting(QWidget* owner,
                                                                                   LoadDialogHost3D& host,
                                                                                   int beamIndex)
    : BeamLoadDialogWindow3D(owner, host, BeamLoadDialogKind3D::Point) {
  setObjectName("GrafischeInvoer3DPuntlastStaafbelasting");
  model_ = std::make_unique<PointLoadDialog3D>(host.Context().job, beamIndex, host.CaseIndex(), host.Direction());
  PointLoadDialog3D& m = *model_;
  grid_ = ColumnGrid(this, {m.RowCaptions[0], m.RowCaptions[1]}, {m.Cells[0], m.Cells[1]});
  global_ = new QCheckBox(T(376), this);
  global_->setObjectName("CheckBox2");
  global_->setChecked(m.Global);
  // The final 0 means no copy panel, so mask_ stays null in this dialog.
  Build(m, 368, 369, grid_, global_, true, 0);
}

TGrafischeInvoer3DPuntlastStaafbelasting::~TGrafischeInvoer3DPuntlastStaafbelasting() = default;

bool TGrafischeInvoer3DPuntlastStaafbelasting::Store(LoadDialogContext3D& x) {
  // Cells are addressed as column, row: column 1 holds the values, and rows 0 and 1 are the two
  // entries. There is no range text to read here.
  model_->Cells = {CellOf(grid_, 1, 0), CellOf(grid_, 1, 1)};
  model_->Global = global_->isChecked();
  model_->DeleteLoad = delete_->isChecked();
  return model_->Ok(x, host_.CaseIndex(), host_.Direction());
}

// ---- Temperature ---------------------------------------------------------------------------------------

TGrafischeInvoer3DTempStaafbelasting::TGrafischeInvoer3DTempStaafbelasting(QWidget* owner,
                                                                           LoadDialogHost3D& host, int beamIndex)
    : BeamLoadDialogWindow3D(owner, host, BeamLoadDialogKind3D::Temperature) {
  setObjectName("GrafischeInvoer3DTempStaafbelasting");
  LoadDialogContext3D x = host.Context();
  // This model gets the whole context and no direction.
  model_ = std::make_unique<TempLoadDialog3D>(x, beamIndex, host.CaseIndex());
  TempLoadDialog3D& m = *model_;
  grid_ = ColumnGrid(this, std::vector<std::string>(m.RowCaptions.begin(), m.RowCaptions.end()),
                     std::vector<std::string>(m.Cells.begin(), m.Cells.end()));
  // A plain label takes the place that the check box for the axes has in the distributed and point
  // dialogs.
  auto* local = NamedLabel(this, "LabelEffect1", T(3220));
  // With false there is no Label6, and ShowCase leaves it out.
  Build(m, 2626, 3219, grid_, local, false, 4122);
  mask_->setText(Q(m.RangeText));
}

TGrafischeInvoer3DTempStaafbelasting::~TGrafischeInvoer3DTempStaafbelasting() = default;

void TGrafischeInvoer3DTempStaafbelasting::ReadControls() {
  // The four values stand in rows 0 to 3 of column 1, in the order of the model's cells.
  for (int r = 0; r < 4; ++r) model_->Cells[static_cast<std::size_t>(r)] = CellOf(grid_, 1, r);
  model_->DeleteLoad = delete_->isChecked();
  model_->RangeText = MaskText();
}

bool TGrafischeInvoer3DTempStaafbelasting::Store(LoadDialogContext3D& x) {
  ReadControls();
  // Only the case is passed on; the direction chosen in the window plays no part in a temperature
  // load.
  return model_->Ok(x, host_.CaseIndex());
}

bool TGrafischeInvoer3DTempStaafbelasting::Copy(LoadDialogContext3D& x) {
  ReadControls();
  return model_->CopyToBeams(x, host_.CaseIndex());
}

bool TGrafischeInvoer3DTempStaafbelasting::Remove(LoadDialogContext3D& x) {
  ReadControls();
  // The model takes the range text just read to find the beams to clear.
  return model_->RemoveFromBeams(x, host_.CaseIndex());
}

// ---- Arbitrary -----------------------------------------------------------------------------------------

TQv2_3DGrafischeInvoerWillekurigeStaafBelasting::TQv2_3DGrafischeInvoerWillekurigeStaafBelasting(
    QWidget* owner, LoadDialogHost3D& host, int beamIndex)
    : BeamLoadDialogWindow3D(owner, host, BeamLoadDialogKind3D::Arbitrary) {
  setObjectName("Qv2_3DGrafischeInvoerWillekurigeStaafBelasting");
  model_ = std::make_unique<ArbitraryLoadDialog3D>(host.Context().job, beamIndex, host.CaseIndex(),
                                                   host.Direction());
  ArbitraryLoadDialog3D& m = *model_;
  // Row 0 holds the headers, row 1 the units and row 2 the input. Column 0 is the axes cell and
  // columns 1 to 20 are the load values.
  grid_ = NewGrid(this, 3, 21);
  for (int c = 0; c < 21; ++c) {
    const auto k = static_cast<std::size_t>(c);
    grid_->setItem(0, c, FixedItem(Q(m.HeaderRow[k])));
    grid_->setItem(1, c, FixedItem(Q(m.UnitRow[k])));
    // Values are shifted by one column: column 1 shows Cells[0] and column 20 shows Cells[19].
    // Column 0 must be handled apart, since k - 1 would wrap around for an unsigned 0.
    auto* value = new QTableWidgetItem(Q(c == 0 ? m.AxesCell : m.Cells[k - 1]));
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->setItem(2, c, value);
  }
  grid_->resizeColumnsToContents();
  // The 21 columns can be wider than the window, so the height leaves room for a horizontal scroll
  // bar below the three rows.
  grid_->setFixedHeight(grid_->rowHeight(0) * 3 + grid_->horizontalScrollBar()->sizeHint().height() + 6);
  grid_->setMinimumWidth(760);
  // No widget for the axes is passed, because the choice is made in the first cell of the input
  // row.
  Build(m, 3010, 3120, grid_, nullptr, true, 0);
}

TQv2_3DGrafischeInvoerWillekurigeStaafBelasting::~TQv2_3DGrafischeInvoerWillekurigeStaafBelasting() = default;

bool TQv2_3DGrafischeInvoerWillekurigeStaafBelasting::Store(LoadDialogContext3D& x) {
  model_->AxesCell = CellOf(grid_, 0, 2);
  // The reverse of the shift used for filling: column c goes back to Cells[c - 1].
  for (int c = 1; c < 21; ++c) model_->Cells[static_cast<std::size_t>(c - 1)] = CellOf(grid_, c, 2);
  model_->DeleteLoad = delete_->isChecked();
  return model_->Ok(x, host_.CaseIndex(), host_.Direction());
}

// ---- Nodal force ---------------------------------------------------------------------------------------

TQv2_3DGRafischPuntlasten::TQv2_3DGRafischPuntlasten(QWidget* owner, LoadDialogHost3D& host, int node,
                                                     const std::string& caption, double value)
    : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint), host_(host) {
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setObjectName("Qv2_3DGRafischPuntlasten");
  setWindowTitle(T(3225));
  // The caption and the value come from the caller; the model makes the texts shown below from
  // them and the node.
  model_ = std::make_unique<NodalForceDialog3D>(host.Context().job, node, caption, value);
  NodalForceDialog3D& m = *model_;
  auto* all = new QVBoxLayout(this);

  auto* top = new QGridLayout;
  top->addWidget(NamedLabel(this, "Label4", T(3226)), 0, 0);
  top->addWidget(NamedLabel(this, "Label5", Q(m.Label5)), 0, 1);
  top->addWidget(NamedLabel(this, "Label6", T(472)), 0, 2);
  label13_ = NamedLabel(this, "Label13", Q(m.Label13));
  top->addWidget(label13_, 0, 3);
  top->addWidget(NamedLabel(this, "LabelEffect1", T(1603)), 1, 0, 1, 4);
  top->addWidget(NamedLabel(this, "Label1", Q(m.Label1)), 2, 0, 1, 2);
  edit1_ = new QLineEdit(Q(m.Edit1), this);
  edit1_->setObjectName("Edit1");
  edit1_->setAlignment(Qt::AlignRight);
  top->addWidget(edit1_, 2, 2, 1, 2);
  top->setColumnStretch(4, 1);
  all->addLayout(top);

  // Here the unit label stands before the range box, the other way round from the beam dialogs.
  CopyPanelTexts3D texts{4124, 1991, 4112, 1303, "Label3", true, 4127, 4125, 4126};
  QGroupBox* panel = MakeCopyPanel3D(
      this, texts, Q(m.Label10), mask_, [this] { CopyToNodes(); }, [this] { RemoveFromNodes(); });
  // MakeCopyPanel3D has just set mask_, so the range text can go in only now.
  mask_->setText(Q(m.RangeText));
  all->addWidget(panel);

  const OkCancelHelp buttons = MakeOkCancelHelp(
      this, [this] { AcceptNodalLoad(); }, [this] { close(); });
  BindHelp(buttons.help, HelpTopic::GraphicalNodalForce3D);
  all->addLayout(buttons.row);
  all->setSizeConstraint(QLayout::SetFixedSize);
}

TQv2_3DGRafischPuntlasten::~TQv2_3DGRafischPuntlasten() = default;

// Only the case label changes; the force in Edit1 stays as typed, and OK would store it in the new
// case.
void TQv2_3DGRafischPuntlasten::ShowCase(int caseIndex) {
  model_->ShowCase(caseIndex);
  label13_->setText(Q(model_->Label13));
}

// Must run before every model action, as in the beam dialogs. Edit1 and the range box are the only
// inputs here.
void TQv2_3DGRafischPuntlasten::ReadControls() {
  model_->Edit1 = edit1_->text().toStdString();
  model_->RangeText = mask_->text().toStdString();
}

// There are three outcomes. If the node is gone, done is true and stored false, so the dialog
// closes without a word to the host. If Ok refuses, both are false and it stays open. If Ok
// succeeds, both are true: the host is told, the case tab bounces and the dialog closes.
void TQv2_3DGRafischPuntlasten::AcceptNodalLoad() {
  bool done = false;
  bool stored = false;
  Guarded(host_, [&] {
    ReadControls();
    LoadDialogContext3D x = host_.Context();
    const bool there = model_->NodeStillThere(x);
    // The order matters: Ok is not called for a node that no longer exists.
    done = !there || model_->Ok(x, host_.CaseIndex(), host_.Component());
    stored = there && done;
    if (stored) host_.NodalWindowChanged();
  });
  // Outside the guard, as is the close. Both still happen when NodalWindowChanged throws, because
  // the flags were set before that call.
  if (stored) host_.BounceCaseTab();
  if (done) close();
}

void TQv2_3DGRafischPuntlasten::CopyToNodes() {
  Guarded(host_, [&] {
    ReadControls();
    LoadDialogContext3D x = host_.Context();
    // A node deleted meanwhile ends the dialog here, before anything is written.
    if (!model_->NodeStillThere(x)) {
      close();
      return;
    }
    // The component is the one chosen in the window now, so it may differ from the one at opening.
    if (model_->CopyToNodes(x, host_.CaseIndex(), host_.Component())) host_.Paint();
  });
}

void TQv2_3DGRafischPuntlasten::RemoveFromNodes() {
  Guarded(host_, [&] {
    ReadControls();
    LoadDialogContext3D x = host_.Context();
    if (!model_->NodeStillThere(x)) {
      close();
      return;
    }
    // The dialog stays open afterwards, and a refused removal causes no paint.
    if (model_->RemoveFromNodes(x, host_.CaseIndex(), host_.Component())) host_.Paint();
  });
}

void TQv2_3DGRafischPuntlasten::closeEvent(QCloseEvent* event) {
  // Reported for every way of closing, be it OK, cancel, a vanished node or the window's own close
  // button.
  host_.NodalDialogClosed();
  event->accept();
}

}  // namespace quorv
