/*
 * Runs the calculator window: a tab per section kind, each with a catalogue tree, typed fields and
 * a picture, above a shared material strip and an item list. User input goes to the kind's
 * CalculatorPage, and ShowPageView then copies that page's view back into the widgets. Adding
 * passes calcSection_ and materials_ to list_, from which rows are saved, dragged or copied to the
 * design list. At most one window is open, reached through QV2_property_edit. Two flags guard
 * against premature or repeated handling: TabChangeEnabled for tab changes and syncing_ for texts
 * the window writes itself.
 */
#include "propcalc/ui/property_calculator_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "host/window_host.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/ui/progress_notice.h"
#include "model/ui/qt_file_chooser.h"
#include "model/user_interface.h"
#include "propcalc/calculator_links.h"
#include "propcalc/ui/section_picture.h"

namespace quorv {

// Set by OpenPropertyCalculatorWindow and cleared in closeEvent, so a window that is closed but
// not yet deleted already counts as gone for the hooks.
QPointer<TQV2_property_edit> QV2_property_edit;
// A path set here replaces the default file for the window's stored position; empty means the
// default.
QString TQV2_property_edit::placeFile;

namespace {
std::string S(const QString& s) { return s.toStdString(); }

const QString PlaceKey = QStringLiteral("propertyCalculator/geometry");
// Holds a tree item's index in the flat catalogue list. SelectedNode and the tree's selection
// handler read it back, since the pages know nodes by that index and not by tree position.
constexpr int FlatIndexRole = Qt::UserRole + 1;

QString PlaceFile() {
  return TQV2_property_edit::placeFile.isEmpty() ? ProgressNotice::DefaultPlaceFile()
                                                 : TQV2_property_edit::placeFile;
}

QLabel* Caption(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  return l;
}

}  // namespace

// Given a parent this is a window of its own without a maximise button; without one it is a plain
// widget that a host can put in a frame. list_ takes its 2D or 3D form here, and the grid later
// takes its column count from it.
TQV2_property_edit::TQV2_property_edit(Job& job, UserInterface& ui, QWidget* parent)
    : QMainWindow(parent, parent ? Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowCloseButtonHint
                                 : Qt::Widget),
      job_(job),
      ui_(ui),
      list_(job.Is3D()) {
  setObjectName(QStringLiteral("QV2_property_edit"));
  // Closing also deletes the window, so code that goes on after close() must hold it through a
  // QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral(
      "A supplement to Quorvel program (a kind of property calculator). 2003.05.24 Test version 2.0"));
  setMinimumSize(350, 613);
  setMaximumWidth(958);
  // Kept as a replaceable function, so the questions can be answered without a dialog. Cancel
  // gives nullopt and OK on an empty field gives an empty string; callers treat the two
  // differently.
  askText = [this](const QString& title, const QString& prompt,
                   const QString& initial) -> std::optional<std::string> {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(this, title, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok) return std::nullopt;
    return S(answer);
  };
  // Must precede FormCreate, because the material strip fills its boxes from these values while it
  // is built.
  materials_ = InitialMaterialFields();
  folder_ = AppSettings().DefaultDirectory;
  FormCreate();
  resize(ForcedWidth(), 700);
}

TQV2_property_edit::~TQV2_property_edit() {
  // Covers deletion without a close. The comparison keeps an old window from clearing the pointer
  // of a newer one.
  if (QV2_property_edit == this) QV2_property_edit = nullptr;
}

bool TQV2_property_edit::Is3D() const { return job_.Is3D(); }

// Takes over the page and destroys the one before it. The field widgets are not rebuilt, so the
// new page should have as many fields as the one whose captions they were made from. A tab outside
// 0 to 8 or a null page is ignored.
void TQV2_property_edit::SetPage(int tab, std::unique_ptr<CalculatorPage> page) {
  if (tab >= 0 && tab < 9 && page) pages_[static_cast<std::size_t>(tab)] = std::move(page);
}

// ---- Creation -------------------------------------------------------------------------------

void TQV2_property_edit::FormCreate() {
  // The order of the build steps matters: the stack must exist before its pages, the trees before
  // FillTree, and the grid with its heading strip before LayoutGrid.
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(4, 2, 4, 2);
  column->setSpacing(3);
  setCentralWidget(central);
  BuildMenuAndTools();
  TabControl1 = new QTabBar(central);
  TabControl1->setObjectName(QStringLiteral("TabControl1"));
  for (const CalculatorTab& t : CalculatorTabs) TabControl1->addTab(QLatin1String(t.caption));
  column->addWidget(TabControl1);
  Pages = new QStackedWidget(central);
  column->addWidget(Pages, 1);
  BuildPages();
  BuildMaterialStrip(central);
  BuildItemList(central);

  // When the receiver is the design list, the single-item selector is switched off and the copy
  // button gets another caption. AddSection asks the same question again before it enables these
  // controls.
  const bool designList = CalculatorForDesignList(PropertyCalculatorReceivers());
  if (designList) {
    BitBtn12->setText(QStringLiteral("To make up list"));
    ComboBox4->setEnabled(false);
    Edit44->setEnabled(false);
    StringGrid1->setToolTip(QStringLiteral("This list can be copied to the make up list"));
  }
  calcSection_.Area = 0.0;
  // While this is 0, ShowChosenSectionKind stops right after resetting the torsion constant, so no
  // page is shown from half-filled trees.
  TabChangeEnabled = 0;
  catalogues_ = LoadCalculatorCatalogues();
  for (int t = 0; t < 9; ++t) FillTree(t);
  StringGrid1->setEnabled(false);
  TabControl1->setEnabled(true);
  LayoutGrid();
  BitBtn11->setText(Is3D() ? QStringLiteral("Angle Beta") : QStringLiteral("Rotate section :"));
  for (QWidget* w : {static_cast<QWidget*>(Label40), static_cast<QWidget*>(Edit40),
                     static_cast<QWidget*>(Label43), static_cast<QWidget*>(Edit43)})
    w->setVisible(!Is3D());
  TabChangeEnabled = 1;

  // Connected only now, because a tab bar already reports a current tab when its first tab is
  // added, and at that time neither the pages nor the trees existed.
  connect(TabControl1, &QTabBar::currentChanged, this, [this] { ShowChosenSectionKind(); });
  auto* status = statusBar();
  const int widths[3] = {380, 142, 420};
  for (int i = 0; i < 3; ++i) {
    StatusPanels[static_cast<std::size_t>(i)] = new QLabel(status);
    StatusPanels[static_cast<std::size_t>(i)]->setFixedWidth(widths[i]);
    status->addWidget(StatusPanels[static_cast<std::size_t>(i)]);
  }
  StatusPanels[0]->setAlignment(Qt::AlignCenter);
}

void TQV2_property_edit::BuildMenuAndTools() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
  const auto action = [this, file](const char* text, const char* key, auto slot) {
    auto* a = new QAction(QLatin1String(text), this);
    a->setShortcut(QKeySequence(QLatin1String(key)));
    // Limits the shortcut to focus inside this window, so it does not compete with the same keys
    // elsewhere in the program. For this the action must also be added to the window itself, not
    // just to the menu.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(a, &QAction::triggered, this, slot);
    file->addAction(a);
    addAction(a);
    return a;
  };
  ActionChangeName = action("Change name of job ", "Ctrl+T", [this] { ChangeListName(); });
  ActionNew = action("New job", "Ctrl+N", [this] { NewList(); });
  ActionLoad = action("Load input", "Ctrl+O", [this] { LoadList(); });
  ActionSave = action("Save input", "Ctrl+S", [this] { SaveList(); });
  ActionExit = action("Exit", "Ctrl+X", [this] { ExitWindow(); });

  QToolBar* tools = addToolBar(QStringLiteral("Tools"));
  tools->setMovable(false);
  for (QAction* a : {ActionNew, ActionLoad, ActionSave, ActionExit}) tools->addAction(a);
  auto* warning = new QLabel(QStringLiteral("  NO support for section checks to Eurocode 3  "), tools);
  warning->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  tools->addWidget(warning);
  auto* spacer = new QWidget(tools);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  tools->addWidget(spacer);
  QAction* help = tools->addAction(QStringLiteral("Help"));
  help->setObjectName(QStringLiteral("HelpButton"));
  // The number is read at the click and not when connecting, because paintEvent sets it.
  connect(help, &QAction::triggered, this, [this] { ShowHelpContext(helpContext_); });
}

void TQV2_property_edit::BuildPages() {
  for (int t = 0; t < 9; ++t) {
    // The page object comes first: BuildKindControls asks it for its captions and whether it wants
    // the tree buttons.
    pages_[static_cast<std::size_t>(t)] = MakeKindPage(t, *this);
    auto* page = new QWidget(Pages);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    auto* tree = new QTreeWidget(page);
    tree->setHeaderHidden(true);
    tree->setFixedWidth(250);
    tree->setObjectName(QStringLiteral("TreeView%1").arg(CalculatorTabs[t].catalogue));
    tree->installEventFilter(this);
    row->addWidget(tree);
    auto* data = new QGroupBox(QStringLiteral("Data :"), page);
    data->setFixedWidth(168);
    new QVBoxLayout(data);
    row->addWidget(data);
    auto* features = new QGroupBox(page);
    new QVBoxLayout(features);
    row->addWidget(features, 1);
    Trees[static_cast<std::size_t>(t)] = tree;
    DataGroups[static_cast<std::size_t>(t)] = data;
    FeatureGroups[static_cast<std::size_t>(t)] = features;
    BuildKindControls(t, data, features);
    Pages->addWidget(page);
    // The item is null when the tree loses its current node, and then the page is not told.
    // Selecting the node that is already current raises no signal, so code that needs the page to
    // run again calls it directly.
    connect(tree, &QTreeWidget::currentItemChanged, this, [this, t](QTreeWidgetItem* item) {
      if (item) Page(t).NodeSelected(item->data(0, FlatIndexRole).toInt());
    });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, t] {
      Page(t).DoubleClicked();
      ShowPageView(t);
      const auto& fields = Kind[static_cast<std::size_t>(t)].fields;
      // On the first tab a double click on node 0, the typed section, goes on to the first field
      // so that the size can be entered.
      if (t == 0 && SelectedNode(t) == 0 && !fields.empty()) fields[0]->setFocus();
    });
  }
}

// The data group's fields and buttons and the features group's picture and
// canvases of one page.
void TQV2_property_edit::BuildKindControls(int t, QWidget* data, QWidget* features) {
  static const char* const featureCaptions[9] = {
      "Rectangular hollow section features  :   ", "  Circular hollow section features  :   ",
      "  Rectangular solid section features  :   ", " Circular Solid section features :   ",
      "Ribbon section features :", "L section features :", "T section features :",
      "U section features :", "I section features :"};
  KindPageControls& k = Kind[static_cast<std::size_t>(t)];
  CalculatorPage& page = Page(t);
  auto* column = static_cast<QVBoxLayout*>(data->layout());
  column->setSpacing(2);
  const std::vector<std::string> captions = page.FieldCaptions();
  for (std::size_t i = 0; i < captions.size(); ++i) {
    column->addWidget(Caption(Q(captions[i]), data));
    auto* edit = new QLineEdit(data);
    edit->setMaxLength(5);
    edit->setFixedWidth(70);
    edit->setEnabled(false);
    edit->setObjectName(QStringLiteral("Field%1_%2").arg(t).arg(i));
    column->addWidget(edit);
    const int field = static_cast<int>(i);
    // textEdited reports typing only, so the setText in ShowPageView does not come back here. That
    // setText moves the cursor to the end, hence the correction: if "12a" with the cursor at 3 is
    // cut to "12", the cursor goes to 3 - (3 - 2) = 2.
    connect(edit, &QLineEdit::textEdited, this, [this, t, field, edit](const QString& text) {
      const int cursor = edit->cursorPosition();
      const int before = static_cast<int>(text.size());
      Page(t).FieldEdited(field, S(text));
      ShowPageView(t);
      // A deleted character leaves the cursor where it was typed.
      edit->setCursorPosition(std::clamp(cursor - (before - static_cast<int>(edit->text().size())), 0,
                                         static_cast<int>(edit->text().size())));
      edit->setFocus();
    });
    k.fields.push_back(edit);
  }
  // Stays disabled until the page's view allows adding. ShowPageView also takes this pointer as
  // the sign that the kind's controls have been built.
  k.add = new QPushButton(QStringLiteral("Add to list"), data);
  k.add->setToolTip(QStringLiteral("Copy selected section into list at the bottom"));
  k.add->setEnabled(false);
  connect(k.add, &QPushButton::clicked, this, [this, t] {
    Page(t).Add();
    ShowPageView(t);
  });
  column->addSpacing(6);
  column->addWidget(k.add);
  if (page.HasTreeButtons()) {
    k.typical = new QPushButton(QStringLiteral("Typical type"), data);
    k.all = new QPushButton(QStringLiteral("All type"), data);
    connect(k.typical, &QPushButton::clicked, this, [this, t] { TypicalType(t); });
    connect(k.all, &QPushButton::clicked, this, [this, t] { AllType(t); });
    column->addWidget(k.typical);
    column->addWidget(k.all);
  }
  column->addStretch(1);

  auto* group = static_cast<QGroupBox*>(features);
  group->setTitle(QLatin1String(featureCaptions[t]));
  auto* rows = static_cast<QVBoxLayout*>(features->layout());
  rows->setSpacing(3);
  const QImage image = SectionPictureImage(t);
  k.picturePanel = new QFrame(features);
  k.picturePanel->setFrameShape(QFrame::StyledPanel);
  // The 4 extra pixels leave a 2 pixel margin on each side, matching the move to (2, 2) below.
  k.picturePanel->setFixedSize(image.size() + QSize(4, 4));
  k.picture = new RotatedPicture(image, k.picturePanel);
  k.picture->move(2, 2);
  rows->addWidget(k.picturePanel, 0, Qt::AlignHCenter);
  k.features = new TextCanvas(QSize(240, 116), features);
  rows->addWidget(k.features, 0, Qt::AlignHCenter);
  k.sideGroup = new QGroupBox(QStringLiteral("3D :"), features);
  auto* side = new QVBoxLayout(k.sideGroup);
  side->setContentsMargins(2, 2, 2, 2);
  k.side = new TextCanvas(QSize(170, 57), k.sideGroup);
  side->addWidget(k.side);
  rows->addWidget(k.sideGroup, 0, Qt::AlignHCenter);
  k.sideGroup->setVisible(Is3D());
  rows->addStretch(1);
}

// The page's view on its widgets.
void TQV2_property_edit::ShowPageView(int t) {
  if (t < 0 || t >= 9) return;
  KindPageControls& k = Kind[static_cast<std::size_t>(t)];
  // A page may ask to be shown while the window is still being built; without its controls there
  // is nothing to fill.
  if (!k.add) return;
  const CalculatorPageView& v = Page(t).View();
  // A long caption is cut by the group's width: the tip shows it whole.
  DataGroups[static_cast<std::size_t>(t)]->setTitle(Q(v.dataCaption));
  DataGroups[static_cast<std::size_t>(t)]->setToolTip(Q(v.dataCaption));
  // A field for which the view has no text is blanked. The text is set only when it differs,
  // because setText would also move the cursor and drop the selection.
  for (std::size_t i = 0; i < k.fields.size(); ++i) {
    const QString text = i < v.fields.size() ? Q(v.fields[i]) : QString();
    if (k.fields[i]->text() != text) k.fields[i]->setText(text);
    k.fields[i]->setEnabled(v.fieldsEnabled);
  }
  k.add->setEnabled(v.addEnabled);
  k.features->SetTexts(v.features);
  k.side->SetTexts(v.side);
  k.picture->SetLabels(v.labels, !CalculatorTabs[t].rotatable);
  // The picture is drawn upright in 3D and for kinds that cannot be turned, whatever angle the
  // page holds.
  k.picture->SetAngle(CalculatorTabs[t].rotatable && !Is3D() ? Page(t).PictureAngle() : 0.0);
}

void TQV2_property_edit::TypicalType(int t) {
  QTreeWidget* tree = Trees[static_cast<std::size_t>(t)];
  tree->collapseAll();
  {
    // The signal is blocked and the page called by hand below, so NodeSelected(0) runs exactly
    // once, whether or not node 0 was already current.
    QSignalBlocker block(tree);
    SelectNode(t, 0);
  }
  Page(t).NodeSelected(0);
  ShowPageView(t);
  if (tree->currentItem()) tree->scrollToItem(tree->currentItem());
  tree->setFocus();
}

void TQV2_property_edit::AllType(int t) {
  QTreeWidget* tree = Trees[static_cast<std::size_t>(t)];
  tree->expandAll();
  // Here the signal is left on: the page hears of node 0 only if another node was current before.
  SelectNode(t, 0);
  if (tree->currentItem()) tree->scrollToItem(tree->currentItem());
  tree->setFocus();
}

// Rebuilds one tab's tree from the loaded catalogue. A parent must stand before its children in
// the list, because it is looked up among the items made so far. Catalogue numbers start at 1,
// hence the - 1.
void TQV2_property_edit::FillTree(int tab) {
  QTreeWidget* tree = Trees[static_cast<std::size_t>(tab)];
  auto& items = nodes_[static_cast<std::size_t>(tab)];
  const CatalogueTree& nodes =
      catalogues_.trees[static_cast<std::size_t>(CalculatorTabs[tab].catalogue - 1)];
  // Clearing and refilling would otherwise send selection changes to the page while nodes_ does
  // not yet match the tree.
  QSignalBlocker block(tree);
  tree->clear();
  items.clear();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const CatalogueNode& n = nodes[i];
    auto* item = n.parent < 0 ? new QTreeWidgetItem(tree)
                              : new QTreeWidgetItem(items[static_cast<std::size_t>(n.parent)]);
    item->setText(0, Q(n.text));
    item->setData(0, FlatIndexRole, static_cast<int>(i));
    items.push_back(item);
  }
  // Leaves the tree without a current node, so SelectedNode returns -1 and ShowChosenSectionKind
  // picks the starting node at the first visit.
  tree->setCurrentItem(nullptr);
}

void TQV2_property_edit::BuildMaterialStrip(QWidget* parent) {
  auto* strip = new QWidget(parent);
  auto* rows = new QVBoxLayout(strip);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(2);
  auto* row = new QHBoxLayout();
  rows->addLayout(row);
  // The handler below keeps a reference to m, so the argument must be a member of materials_,
  // which lives as long as the window; a local MaterialBox would dangle.
  const auto box = [&](const char* caption, MaterialBox& m, MaterialField field, int width) {
    row->addWidget(Caption(QLatin1String(caption), strip));
    auto* c = new QComboBox(strip);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& item : m.items) c->addItem(Q(item));
    // Set before the handlers are connected, so the starting value is not taken for a change.
    c->setCurrentText(Q(m.text));
    c->setFixedWidth(width);
    row->addWidget(c);
    // Typing is filtered; a picked item or a text set by the window is taken as it is.
    connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, c, field] { MaterialChanged(c, field); });
    connect(c, &QComboBox::currentTextChanged, this, [this, &m](const QString& text) {
      if (!syncing_) m.text = S(text);
    });
    return c;
  };
  ComboBox1 = box("E modulus [KN/m2]:", materials_.eModulus, MaterialField::EModulus, 140);
  ComboBox2 = box("Density [Kg/m3]:", materials_.density, MaterialField::Density, 110);
  ComboBox3 = box("Poisson :", materials_.poisson, MaterialField::Poisson, 110);
  row->addStretch(1);
  // The stress fields and the list's buttons on a second line.
  row = new QHBoxLayout();
  rows->addLayout(row);
  const auto edit = [&](QLabel*& label, const char* caption, const std::string& text,
                        MaterialField field) {
    label = Caption(QLatin1String(caption), strip);
    row->addWidget(label);
    auto* e = new QLineEdit(Q(text), strip);
    e->setMaxLength(5);
    e->setFixedWidth(45);
    row->addWidget(e);
    connect(e, &QLineEdit::textEdited, this, [this, e, field] { LineChanged(e, field); });
    connect(e, &QLineEdit::textChanged, this, [this, field](const QString& t) {
      if (!syncing_) (field == MaterialField::Tension ? materials_.tension : materials_.compression) = S(t);
    });
    return e;
  };
  Edit40 = edit(Label40, "Max.Tension[Mpa]:", materials_.tension, MaterialField::Tension);
  Edit43 = edit(Label43, "Min.Compres.[Mpa]:", materials_.compression, MaterialField::Compression);
  row->addStretch(1);
  DeleteButton = new QPushButton(QStringLiteral("Delete item"), strip);
  connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteItem(); });
  row->addWidget(DeleteButton);
  BitBtn11 = new QPushButton(QStringLiteral("Rotate section :"), strip);
  BitBtn11->setToolTip(QStringLiteral("Rotate the section around a certain angle"));
  connect(BitBtn11, &QPushButton::clicked, this, [this] { AskAndRotateSection(); });
  row->addWidget(BitBtn11);
  Panel45 = new QLabel(QStringLiteral("0 degrees"), strip);
  Panel45->setFrameShape(QFrame::Panel);
  Panel45->setFixedWidth(70);
  row->addWidget(Panel45);
  centralWidget()->layout()->addWidget(strip);
}

void TQV2_property_edit::BuildItemList(QWidget* parent) {
  auto* area = new QWidget(parent);
  auto* row = new QHBoxLayout(area);
  row->setContentsMargins(0, 0, 0, 0);
  // Grid rows and list rows have the same numbers: row 0 is the heading and items begin at row 1,
  // so a row number can be used directly as the item number.
  StringGrid1 = new QTableWidget(ItemListRowCount, list_.Columns(), area);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  // The heading row stays in view: the header carries the strip of labels
  // and the grid's own row 0 is hidden.
  StringGrid1->horizontalHeader()->setFixedHeight(25);
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setMinimumHeight(140);
  StringGrid1->setToolTip(QStringLiteral(
      "From item number section data can moved with \"drag and drop\" and inserted into the "
      "central property input window"));
  StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  StringGrid1->viewport()->installEventFilter(this);
  // The table reports row before column, while FollowSelectedListRow takes the column first, so
  // the two are swapped here.
  connect(StringGrid1, &QTableWidget::currentCellChanged, this,
          [this](int r, int c) { FollowSelectedListRow(c, r); });
  connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Delete"), this, [this] { DeleteItem(); });
    menu.addAction(QStringLiteral("Change designation of item"), this, [this] { ChangeDesignation(); });
    menu.addAction(QStringLiteral("Change name of job"), this, [this] { ChangeListName(); });
    menu.exec(StringGrid1->viewport()->mapToGlobal(at));
  });
  HeadingStrip = new QWidget(StringGrid1->horizontalHeader());
  HeadingStrip->setAutoFillBackground(true);
  HeadingStrip->setBackgroundRole(QPalette::Highlight);
  // The strip is an ordinary child of the header and does not scroll by itself; it is shifted left
  // by the header's offset.
  connect(StringGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, HeadingStrip, [this] {
    HeadingStrip->move(-StringGrid1->horizontalHeader()->offset(), 0);
  });
  row->addWidget(StringGrid1, 1);

  auto* side = new QVBoxLayout();
  Edit44 = new QLineEdit(QStringLiteral("  Item"), area);
  Edit44->setReadOnly(true);
  Edit44->setFixedWidth(60);
  Edit44->setEnabled(false);
  ComboBox4 = new QComboBox(area);
  ComboBox4->setEditable(true);
  ComboBox4->setFixedWidth(60);
  ComboBox4->setToolTip(QStringLiteral("Select item in list at the bottom"));
  ComboBox4->setEnabled(false);
  BitBtn12 = new QPushButton(QStringLiteral("To generation window"), area);
  BitBtn12->setToolTip(QStringLiteral("Copy selected section data into generation window"));
  BitBtn12->setEnabled(false);
  connect(BitBtn12, &QPushButton::clicked, this, [this] { CopyToDesignList(); });
  side->addWidget(Edit44);
  side->addWidget(ComboBox4);
  side->addWidget(BitBtn12);
  side->addStretch(1);
  row->addLayout(side);
  centralWidget()->layout()->addWidget(area);
}

// Starts from the fixed widths and only widens them, by the text width in the grid's own font. A
// 40 pixel column whose widest value needs 62 becomes 62. The 3D list must have at least 15
// columns for the indices used here.
std::vector<int> TQV2_property_edit::ColumnWidths() const {
  std::vector<int> widths = ItemListColumnWidths(Is3D());
  // A value column is at least as wide as a whole value of its form, so
  // that no value is cut to "…": the three-decimal form in the value
  // columns, the two-decimal one of the 3D moduli.
  const QFontMetrics metrics(StringGrid1->font());
  const int margin = 2 * StringGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, StringGrid1) + 6;
  const int threeDecimals = metrics.horizontalAdvance(QStringLiteral(" 2.100E+08")) + margin;
  const int twoDecimals = metrics.horizontalAdvance(QStringLiteral(" 2.22E-06")) + margin;
  const auto atLeast = [&widths](int c, int w) {
    int& width = widths[static_cast<std::size_t>(c)];
    width = std::max(width, w);
  };
  for (int c = 3; c <= 8; ++c) atLeast(c, threeDecimals);
  if (Is3D())
    for (int c = 11; c <= 14; ++c) atLeast(c, twoDecimals);
  return widths;
}

// Applies the widths and rebuilds the heading labels. A width of 0 hides the column and gives it
// no label.
void TQV2_property_edit::LayoutGrid() {
  const std::vector<int> widths = ColumnWidths();
  const std::vector<std::string> headings = ItemListHeadings(Is3D(), job_.UnitSystem.UnitNo);
  StringGrid1->setColumnCount(static_cast<int>(widths.size()));
  // The style's least column width would widen the narrow item column.
  StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
  for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
    StringGrid1->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    StringGrid1->setColumnHidden(c, widths[static_cast<std::size_t>(c)] == 0);
  }
  StringGrid1->setRowHeight(0, 22);
  StringGrid1->setRowHidden(0, true);
  QStringList blank;
  for (std::size_t c = 0; c < widths.size(); ++c) blank << QString();
  StringGrid1->setHorizontalHeaderLabels(blank);
  for (int r = 1; r < ItemListRowCount; ++r) StringGrid1->setRowHeight(r, 16);
  for (QObject* child : HeadingStrip->children()) delete child;
  // The labels stand over their columns, one pixel narrower, so that the
  // strip shows between them where the grid draws its column lines (the
  // 2D label of column 10 spans columns 10 and 11). The strip moves with
  // the header when the list is scrolled sideways.
  int left = 0;
  QFont small = font();
  small.setPointSize(7);
  for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
    const int w = widths[static_cast<std::size_t>(c)];
    const int x = left;
    // Advanced before the skip below, so a column without its own label still moves the next ones
    // along. In 2D, columns 10 and 11 of 40 and 20 pixels share a label 59 wide, and column 12
    // begins after both.
    left += w;
    if (w == 0 || (!Is3D() && c == 11)) continue;
    int width = w - 1;
    if (!Is3D() && c == 10) width = w + widths[11] - 1;
    auto* label = new QLabel(Q(headings[static_cast<std::size_t>(c)]), HeadingStrip);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(small);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Button);
    label->setObjectName(QStringLiteral("Heading%1").arg(c));
    label->setGeometry(x, 3, width, 22);
    label->show();
  }
  HeadingStrip->setGeometry(-StringGrid1->horizontalHeader()->offset(), 0, left, 25);
}

// ---- Activation, tabs, resizing, painting, closing ----------------------------------------------

void TQV2_property_edit::FormActivate() {
  try {
    SelectListRow(1);
    TabControl1->setEnabled(true);
    StringGrid1->setEnabled(true);
    if (TabControl1->currentIndex() != 0) {
      // The tab's signal is blocked because the kind is shown explicitly below. That call is
      // needed anyway when tab 0 was already current and no signal would come.
      QSignalBlocker block(TabControl1);
      TabControl1->setCurrentIndex(0);
    }
    ShowChosenSectionKind();
    ShowStatus();
  } catch (...) {
    ui_.Show(MessageKind::Error, 0, "Call the programmer !");
  }
  if (Is3D()) {
    BitBtn11->hide();
    Panel45->hide();
  }
}

// Returns the flat catalogue index of the current node, or -1 when the tree has none. 0 is a real
// node, so test for less than 0.
int TQV2_property_edit::SelectedNode(int tab) const {
  const QTreeWidgetItem* item = Trees[static_cast<std::size_t>(tab)]->currentItem();
  return item ? item->data(0, FlatIndexRole).toInt() : -1;
}

// An index outside the tree is ignored and the current node stays. Otherwise the tree's signal
// tells the page, unless the caller has blocked it.
void TQV2_property_edit::SelectNode(int tab, int node) {
  const auto& items = nodes_[static_cast<std::size_t>(tab)];
  if (node < 0 || node >= static_cast<int>(items.size())) return;
  Trees[static_cast<std::size_t>(tab)]->setCurrentItem(items[static_cast<std::size_t>(node)]);
}

// Brings one kind to the front: captions, starting node, rotation controls, overlay and view. The
// torsion constant is reset even when tab changes are disabled, so a value from another kind is
// not carried over.
void TQV2_property_edit::ShowChosenSectionKind() {
  calcSection_.TorsionConstant = 0.0;
  if (TabChangeEnabled != 1) return;
  // The first four tabs show a long caption only while chosen, so all four are shortened before
  // the current one is lengthened.
  for (int t = 0; t < 4; ++t) TabControl1->setTabText(t, QLatin1String(CalculatorTabs[t].caption));
  const int t = TabControl1->currentIndex();
  if (t < 0 || t >= 9) return;
  const CalculatorTab& tab = CalculatorTabs[t];
  // A kind visited for the first time gets a starting node. On tabs 0 to 4, node 0 stands for the
  // typed section, so these begin at node 1; the others begin at node 0.
  if (SelectedNode(t) < 0) SelectNode(t, t <= 4 ? 1 : 0);
  BitBtn11->setEnabled(tab.rotatable);
  Panel45->setEnabled(tab.rotatable);
  Panel45->setText(tab.rotatable ? QStringLiteral("%1 degrees").arg(std::lround(Page(t).PictureAngle()))
                                 : QStringLiteral("0 degrees"));
  if (t < 4) TabControl1->setTabText(t, QLatin1String(tab.longCaption));
  Pages->setCurrentIndex(t);
  QTreeWidget* tree = Trees[static_cast<std::size_t>(t)];
  if (tab.rotatable) {
    // DrawSectionAxes reads both values: the first names the page that supplies the angle, the
    // second the panel that carries the overlay. They must be set before the call.
    ShownPicture = t;
    ShownPicturePanel = t;
    DrawSectionAxes();
    if (tree->currentItem()) tree->scrollToItem(tree->currentItem());
    if (t >= 5) tree->setFocus();
  }
  // Tab 1 is computed again on each showing, and tab 3 when its typed section is chosen. The other
  // kinds show the view their page already holds.
  if (t == 1) {
    if (SelectedNode(t) == 0)
      Page(t).Custom();
    else
      Page(t).NodeSelected(SelectedNode(t));
  } else if (t == 3 && SelectedNode(t) == 0) {
    Page(t).Custom();
  }
  ShowPageView(t);
}

void TQV2_property_edit::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  TabChangeEnabled = 1;
  const int wanted = ForcedWidth();
  // Setting the width raises another resize event; this test ends the chain once the width fits.
  if (width() == wanted) return;
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->resize(frame->width() + wanted - width(), frame->height());
  else
    resize(wanted, height());
}

void TQV2_property_edit::paintEvent(QPaintEvent* event) {
  helpContext_ = Is3D() ? 4053 : 4050;
  QMainWindow::paintEvent(event);
}

void TQV2_property_edit::closeEvent(QCloseEvent* event) {
  if (QV2_property_edit == this) QV2_property_edit = nullptr;
  // The warning appears on closing when the job has neither the elastic stress check nor the
  // timber check switched on.
  if (!job_.ElasticStressCheck && !job_.TimberCheckEC5)
    ui_.Show(MessageKind::Warning, 4131, Text(4131));
  {
    QSettings place(PlaceFile(), QSettings::IniFormat);
    QWidget* frame = parentWidget() ? parentWidget() : this;
    place.setValue(PlaceKey, frame->geometry());
  }
  event->accept();
  // A frame in the MDI area is closed along with its content; otherwise it would stay behind
  // empty.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->close();
}

// ---- Materials ------------------------------------------------------------------------------

void TQV2_property_edit::MaterialChanged(QComboBox* box, MaterialField field) {
  if (syncing_) return;
  MaterialBox& m = field == MaterialField::EModulus ? materials_.eModulus
                   : field == MaterialField::Density ? materials_.density
                                                     : materials_.poisson;
  std::string text = S(box->currentText());
  const bool removed = FilterMaterialText(field, m.items, text);
  // The box takes only so many typed characters (its list items may be longer).
  if (std::find(m.items.begin(), m.items.end(), text) == m.items.end() &&
      static_cast<int>(text.size()) > m.maxLength)
    text.resize(static_cast<std::size_t>(m.maxLength));
  m.text = text;
  if (Q(text) != box->currentText()) {
    // setCurrentText raises currentTextChanged; the flag keeps this write-back from being handled
    // as a further change.
    syncing_ = true;
    box->setCurrentText(Q(text));
    syncing_ = false;
  }
  if (removed && field != MaterialField::Poisson && AppSettings().SoundOnWarnings) ui_.Beep();
}

// Works like MaterialChanged, but these fields have no list, so the filter gets an empty one. Its
// result is not used, so there is no beep, and the length limit is left to the line edit.
void TQV2_property_edit::LineChanged(QLineEdit* edit, MaterialField field) {
  if (syncing_) return;
  std::string text = S(edit->text());
  FilterMaterialText(field, {}, text);
  (field == MaterialField::Tension ? materials_.tension : materials_.compression) = text;
  if (Q(text) != edit->text()) {
    syncing_ = true;
    edit->setText(Q(text));
    syncing_ = false;
  }
}

// The boxes after an add: a typed value has joined its list.
void TQV2_property_edit::SyncMaterials() {
  syncing_ = true;
  const std::pair<QComboBox*, const MaterialBox*> boxes[] = {
      {ComboBox1, &materials_.eModulus}, {ComboBox2, &materials_.density}, {ComboBox3, &materials_.poisson}};
  for (const auto& [box, m] : boxes) {
    // Appends only the entries beyond those the box already has. This relies on the material lists
    // growing at their end; an entry inserted or removed in the middle would not be noticed.
    for (std::size_t i = static_cast<std::size_t>(box->count()); i < m->items.size(); ++i)
      box->addItem(Q(m->items[i]));
    box->setCurrentText(Q(m->text));
  }
  syncing_ = false;
}

// ---- The list -------------------------------------------------------------------------------

bool TQV2_property_edit::AddSection(const std::string& designation, const std::string& description) {
  const bool designList = CalculatorForDesignList(PropertyCalculatorReceivers());
  Edit44->setEnabled(!designList);
  BitBtn12->setEnabled(true);
  ComboBox4->setEnabled(!designList);
  // Read before AddItem, which fills this very row; afterwards the next free row would be a
  // different one.
  const int row = list_.NextItemRow();
  const WriteOutcome out = list_.AddItem(designation, description, calcSection_, materials_,
                                         job_.UnitSystem.UnitNo, ProgramCalculatorSession().BetaText, ui_);
  ShowList();
  SyncMaterials();
  if (!out.written) {
    // A refused value gets the focus in its own field so that it can be corrected. When the
    // outcome names none of these three fields, the focus stays where it is. The false return
    // tells the caller that nothing was written.
    QWidget* focus = out.focus == MaterialField::Tension       ? static_cast<QWidget*>(Edit40)
                     : out.focus == MaterialField::Compression ? static_cast<QWidget*>(Edit43)
                     : out.focus == MaterialField::Poisson     ? static_cast<QWidget*>(ComboBox3)
                                                               : nullptr;
    if (focus) focus->setFocus();
    return false;
  }
  StringGrid1->scrollToItem(StringGrid1->item(row, 0), QAbstractItemView::PositionAtTop);
  SelectListRow(row);
  // Must follow SelectListRow, whose row change writes the plain row number into this same box.
  ComboBox4->setCurrentText(Q(list_.Selector().back()));
  return true;
}

// Copies the whole list into the grid. Cells get an item only once they have text, but an existing
// item is also set to an empty text, so rows freed by a deletion turn blank.
void TQV2_property_edit::ShowList() {
  for (int r = 1; r < ItemListRowCount; ++r)
    for (int c = 0; c < list_.Columns(); ++c) {
      QTableWidgetItem* item = StringGrid1->item(r, c);
      const QString text = Q(list_.Cell(c, r));
      if (!item) {
        if (text.isEmpty()) continue;
        item = new QTableWidgetItem;
        StringGrid1->setItem(r, c, item);
      }
      item->setText(text);
    }
  // Refilling clears the selector, so its text is kept and put back, with signals blocked in the
  // meantime.
  QSignalBlocker block(ComboBox4);
  const QString shown = ComboBox4->currentText();
  ComboBox4->clear();
  for (const std::string& e : list_.Selector()) ComboBox4->addItem(Q(e));
  ComboBox4->setCurrentText(shown);
}

void TQV2_property_edit::ShowStatus() {
  StatusPanels[0]->setText(Q(ItemListStatus(ProgramCalculatorSession().ItemListName)));
}

// setCurrentCell makes column 0 current, which arms the drag through FollowSelectedListRow when
// the row holds an item; selectRow then marks the full row.
void TQV2_property_edit::SelectListRow(int row) {
  StringGrid1->setCurrentCell(row, 0);
  StringGrid1->selectRow(row);
}

void TQV2_property_edit::DeleteItem() {
  const int row = StringGrid1->currentRow();
  if (list_.DeleteItem(row, ui_)) ShowList();
}

void TQV2_property_edit::ChangeDesignation() {
  const int row = std::max(StringGrid1->currentRow(), 0);
  const auto answer = askText(QStringLiteral("Megnevezés módosítás"),
                              QStringLiteral("Kérném a megnevezés módosítását"), Q(list_.Cell(1, row)));
  if (!answer) return;
  list_.ChangeDesignation(row, *answer);
  ShowList();
}

void TQV2_property_edit::ChangeListName() {
  const auto answer = askText(QStringLiteral("Name of job"), QStringLiteral("Name of job /max.24 characters/ :"),
                              Q(ProgramCalculatorSession().ItemListName));
  if (!answer) return;
  ProgramCalculatorSession().ItemListName = ItemListNameFrom(*answer);
  ShowStatus();
}

void TQV2_property_edit::NewList() {
  try {
    TabChangeEnabled = 1;
    if (list_.ItemCount() > 0 &&
        ui_.Ask(MessageKind::Confirmation, 0, "Save changes to job ?", Buttons::YesNo) == Answer::Yes)
      SaveList();
    list_.Clear();
    ShowList();
    StringGrid1->scrollToTop();
    SelectListRow(1);
    TabControl1->setEnabled(true);
    StringGrid1->setEnabled(true);
    ShowChosenSectionKind();
    const auto answer = askText(QStringLiteral("Name of job"),
                                QStringLiteral("Name of job /max.24 characters/ :"), QString());
    // Cancel counts as an empty answer here, since the list has already been cleared and the old
    // name no longer fits. ChangeListName keeps the old name instead.
    ProgramCalculatorSession().ItemListName = ItemListNameFrom(answer.value_or(std::string()));
    ShowStatus();
  } catch (...) {
    ui_.Show(MessageKind::Error, 0, "Call the programmer !");
  }
}

void TQV2_property_edit::SaveList() {
  // A chooser set beforehand is used as it is. Otherwise one is made at the first save or load and
  // kept in ownChooser_, while chooser_ merely points to it.
  if (!chooser_) {
    ownChooser_ = std::make_unique<QtFileChooser>(ui_, this);
    chooser_ = ownChooser_.get();
  }
  SaveItemList(list_, ProgramCalculatorSession().ItemListName, *chooser_, folder_,
               AppSettings().SoundOnWarnings, ui_);
}

void TQV2_property_edit::LoadList() {
  if (!chooser_) {
    ownChooser_ = std::make_unique<QtFileChooser>(ui_, this);
    chooser_ = ownChooser_.get();
  }
  // The load works on a copy of the name, so an abandoned or failed load leaves the session's name
  // unchanged.
  std::string name = ProgramCalculatorSession().ItemListName;
  if (!LoadItemList(list_, name, *chooser_, folder_, ui_)) return;
  ProgramCalculatorSession().ItemListName = name;
  TabChangeEnabled = 1;
  TabControl1->setEnabled(true);
  StringGrid1->setEnabled(true);
  ShowList();
  ShowStatus();
  StringGrid1->scrollToTop();
  SelectListRow(1);
  ShowChosenSectionKind();
}

// The question is asked only when the list has items. close() then leads to closeEvent and to the
// deletion of this object, so nothing may follow it.
void TQV2_property_edit::ExitWindow() {
  if (list_.ItemCount() > 0 &&
      ui_.Ask(MessageKind::Confirmation, 0, "Save changes to job ?", Buttons::YesNo) == Answer::Yes)
    SaveList();
  close();
}

void TQV2_property_edit::CopyToDesignList() {
  const CalculatorReceivers& receivers = PropertyCalculatorReceivers();
  const bool designList = CalculatorForDesignList(receivers);
  // The selection returns to row 1 only after a successful copy to the design list; in the other
  // case the chosen item stays selected.
  if (CopyItemsToDesignList(list_, S(ComboBox4->currentText()), receivers,
                            AppSettings().SoundOnWarnings, ui_) &&
      designList)
    SelectListRow(1);
}

// ---- The drag -------------------------------------------------------------------------------

void TQV2_property_edit::FollowSelectedListRow(int col, int row) {
  {
    QSignalBlocker block(ComboBox4);
    ComboBox4->setCurrentText(QString::number(row));
  }
  // A drag may start only from the item number column of a filled row. With three items the next
  // free row is 4, so rows 1 to 3 qualify and the heading does not.
  dragArmed_ = row > 0 && col == 0 && row < list_.NextItemRow();
}

// Packs the current row under a type that differs between 2D and 3D, so a drop target can tell the
// two records apart. The caller takes over the object; StartDrag hands it to the QDrag.
QMimeData* TQV2_property_edit::DragData() const {
  const int row = StringGrid1->currentRow();
  auto* mime = new QMimeData;
  if (Is3D()) {
    mime->setData(QLatin1String(CalculatorDragMimeType3D),
                  QByteArray::fromStdString(EncodeDragRecord3D(DragRecord3D(list_, row))));
  } else {
    mime->setData(QLatin1String(SectionDragMimeType),
                  QByteArray::fromStdString(EncodeDragRecord2D(DragRecord2D(list_, row))));
  }
  return mime;
}

void TQV2_property_edit::StartDrag() {
  auto* drag = new QDrag(this);
  drag->setMimeData(DragData());
  // exec returns only when the drag has ended. The flag is cleared afterwards, so later mouse
  // moves do not start another drag until a row change arms it again.
  drag->exec(Qt::CopyAction);
  dragArmed_ = false;
}

// Watches the trees' keys and the grid's mouse. Key events are reported to the page but still
// reach the tree, so the arrow keys keep moving the selection. The view is refreshed on release,
// not on each repeated press.
bool TQV2_property_edit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    for (int t = 0; t < 9; ++t) {
      if (watched != Trees[static_cast<std::size_t>(t)]) continue;
      const auto* key = static_cast<QKeyEvent*>(event);
      if (event->type() == QEvent::KeyPress) {
        Page(t).KeyPressed(key->isAutoRepeat());
      } else {
        Page(t).KeyReleased(key->isAutoRepeat());
        ShowPageView(t);
      }
    }
  }
  // The trees are watched before the grid has been built, so the pointer is tested first.
  if (StringGrid1 && watched == StringGrid1->viewport()) {
    if (event->type() == QEvent::MouseButtonPress)
      pressAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (event->type() == QEvent::MouseMove && dragArmed_) {
      auto* m = static_cast<QMouseEvent*>(event);
      // The move must exceed the system's drag distance from the press point, so a slightly
      // unsteady click remains a click. Returning true keeps the table from handling this move as
      // well.
      if ((m->buttons() & Qt::LeftButton) &&
          (m->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
        StartDrag();
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---- The picture's overlay and its rotation ---------------------------------------------------

AxesOverlay* TQV2_property_edit::Overlay() const { return overlay_.data(); }

void TQV2_property_edit::ClearSectionAxes() {
  try {
    delete overlay_.data();
    overlay_ = nullptr;
  } catch (...) {
    ui_.Show(MessageKind::Information, 0, "Error. kor !");
  }
}

void TQV2_property_edit::DrawSectionAxes() {
  try {
    if (ShownPicture < 0 || ShownPicture >= 9) return;
    const double angle = Page(ShownPicture).PictureAngle();
    // The old overlay goes before the angle is tested; otherwise the axes of the previous angle
    // would remain at 100 degrees.
    ClearSectionAxes();
    if (angle == 100.0) return;  // the overlay is left off at exactly 100 degrees
    QFrame* panel = Kind[static_cast<std::size_t>(ShownPicturePanel)].picturePanel;
    if (!panel) return;
    // The panel owns the overlay as its child. A child added to a visible panel stays hidden until
    // shown, and raise puts it above the picture.
    overlay_ = new AxesOverlay(angle, panel);
    overlay_->show();
    overlay_->raise();
  } catch (...) {
    ui_.Show(MessageKind::Information, 0, "Error. Wrong data ! Very big error. ");
  }
}

void TQV2_property_edit::AskAndRotateSection() {
  // Cancel keeps the section as it is (the question's default would turn
  // it back to 0 degrees).
  RotateSection(askText(QStringLiteral("Rotate section"),
                        QStringLiteral("Rotate section : 0..359 degrees"), QStringLiteral("0")));
}

// Takes the answer as a parameter, so a turn can also be made without the question. No answer, a
// 3D job or a kind that cannot be turned changes nothing; an answer that is not a whole number
// from 0 to 359 gives a message and keeps the old angle.
void TQV2_property_edit::RotateSection(const std::optional<std::string>& answer) {
  if (!answer || Is3D()) return;
  const int t = TabControl1->currentIndex();
  if (t < 0 || t >= 9 || !CalculatorTabs[t].rotatable) return;
  const std::optional<int> degrees = RotationAnswer(*answer);
  if (!degrees) {
    ui_.Show(MessageKind::Information, 0, "Error. Wrong data ! ");
    return;
  }
  // The page must have the new angle before the overlay is drawn and the section recomputed, since
  // both take it from there.
  Page(t).SetPictureAngle(*degrees);
  Panel45->setText(QStringLiteral("%1 degrees").arg(*degrees));
  ShownPicture = ShownPicturePanel = t;
  DrawSectionAxes();
  // The rectangular kinds turn a typed section with their custom routine.
  if (t <= 4 && SelectedNode(t) == 0)
    Page(t).Custom();
  else
    Page(t).Rotated();
  ShowPageView(t);
}

// ---- Opening --------------------------------------------------------------------------------

TQV2_property_edit* OpenPropertyCalculatorWindow(Job& job, UserInterface& ui, QWidget* owner,
                                                 WindowHost* host) {
  // An open window is replaced, not reused. The frame is noted first because it cannot be asked
  // for once the window is gone. close() may already have deleted either object; the QPointers are
  // then null and the deletes do nothing.
  if (QV2_property_edit) {
    QPointer<TQV2_property_edit> open = QV2_property_edit;
    QPointer<QWidget> frame = open->parentWidget();
    open->close();
    delete open.data();
    // The type is checked because the parent may also be an ordinary owner window, which must
    // survive.
    if (qobject_cast<QMdiSubWindow*>(frame.data())) delete frame.data();
  }
  // With a host the window starts without a parent, because the host decides where it goes. A
  // frame it then gets becomes the parent and is the widget to be placed and deleted.
  auto* w = new TQV2_property_edit(job, ui, host ? nullptr : owner);
  QV2_property_edit = w;
  QWidget* closesWithOwner = w;
  if (host) {
    host->PlaceChildWindow(w);
    if (w->parentWidget()) closesWithOwner = w->parentWidget();
  }
  {
    QSettings place(PlaceFile(), QSettings::IniFormat);
    const QRect r = place.value(PlaceKey).toRect();
    // A missing entry yields an invalid rectangle, and a height below the window's minimum of 613
    // is not accepted either; in both cases the default placement stays.
    if (r.isValid() && r.height() >= 613) closesWithOwner->setGeometry(r);
  }
  // With a host the owner is not the Qt parent and would not take the window along when destroyed,
  // so this is arranged by hand. The QPointer makes the delete harmless if the window has gone
  // first.
  if (owner && host) {
    QPointer<QWidget> target(closesWithOwner);
    QObject::connect(owner, &QObject::destroyed, closesWithOwner, [target] { delete target.data(); });
  }
  if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
    QObject::connect(frame, &QMdiSubWindow::aboutToActivate, w, [w] { w->FormActivate(); });
  w->show();
  w->FormActivate();
  return w;
}

// The open hook keeps references to host, job and ui, so all three must outlive the hooks. The
// others go through the global pointer and do nothing when no window is open.
void InstallPropertyCalculator(WindowHost& host, Job& job, UserInterface& ui) {
  CalculatorHooks& hooks = PropertyCalculatorHooks();
  hooks.open = [&host, &job, &ui](QWidget* owner) { OpenPropertyCalculatorWindow(job, ui, owner, &host); };
  hooks.isOpen = [] { return !QV2_property_edit.isNull(); };
  hooks.close = [] {
    if (QV2_property_edit) QV2_property_edit->close();
  };
  hooks.stopDragging = [] {
    if (QV2_property_edit) QV2_property_edit->StopDragging();
  };
}

}  // namespace quorv
