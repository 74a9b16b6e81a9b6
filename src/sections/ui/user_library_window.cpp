/*
 * Lets the user edit a library of own sections, kept as categories with sections beneath them, and
 * pass entries on by button or by drag. One window class serves 2D and 3D; is3D_ selects the
 * fields, texts, file type and drag format. The library object holds the data and the selection,
 * while the tree and the fields are only views, rebuilt by ShowTree and ShowFields after a change.
 * Tree items carry node ids, so a click leads back to the library. Closing offers to save changes,
 * and opening a window first closes the earlier one of the same kind.
 */
#include "sections/ui/user_library_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QDrag>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "host/file_chooser.h"
#include "grids/ui/input_window.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "propcalc/item_list.h"
#include "sections/section_library_links.h"
#include "sections/ui/design_list_selection_window.h"

namespace quorv {

// The 2D and 3D windows are tracked apart, so one of each can be open at the same time. Both
// pointers become null by themselves when their window is deleted.
QPointer<TQV2ProfielenDoorGebruiker> QV2ProfielenDoorGebruiker;
QPointer<TDrieD_Gebruikersprofielen> DrieD_Gebruikersprofielen;

namespace user_library_window {

// Item data role for the id of the library node. Ids are stored because pointers to tree items do
// not survive a rebuild of the tree.
constexpr int NodeIdRole = Qt::UserRole + 1;

QPushButton* LibraryButton(QWidget* parent, int textNo, const char* name) {
  auto* b = new QPushButton(TextQ(textNo), parent);
  b->setObjectName(QLatin1String(name));
  return b;
}

QLabel* LibraryLabel(QWidget* parent, const QString& text, const char* name) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  return l;
}

}  // namespace user_library_window

using namespace user_library_window;

// ---- The tree ---------------------------------------------------------------------------

LibraryTreeWidget::LibraryTreeWidget(bool is3D, QWidget* parent)
    : QTreeWidget(parent), is3D_(is3D) {
  setHeaderHidden(true);
  setDragEnabled(true);
  setAcceptDrops(false);
  setDragDropMode(QAbstractItemView::DragOnly);
}

// Returns null when nothing may be dragged; otherwise the caller takes over the new object. 2D and
// 3D records travel under different MIME types, so a receiver can tell them apart.
QMimeData* LibraryTreeWidget::DragData() const {
  if (!dragRecord) return nullptr;
  auto* data = new QMimeData;
  if (is3D_) {
    data->setData(QLatin1String(SectionDragMimeType3D),
                  QByteArray::fromStdString(EncodeDragBuffer3D(UserSectionLibrary::DragRecord3D(*dragRecord))));
  } else {
    data->setData(QLatin1String(SectionDragMimeType),
                  QByteArray::fromStdString(EncodeDragRecord2D(UserSectionLibrary::DragRecord2D(*dragRecord))));
  }
  return data;
}

void LibraryTreeWidget::startDrag(Qt::DropActions) {
  // Only the section clicked last is dragged, from its own item.
  const QTreeWidgetItem* item = currentItem();
  // Pressing the mouse on an item makes it current, but the click that sets dragId comes only on
  // release. A drag begun on an item not clicked before therefore ends here, instead of carrying
  // the record of another section.
  if (!dragRecord || item == nullptr || item->data(0, NodeIdRole).toInt() != dragId) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(DragData());
  drag->exec(Qt::CopyAction);
}

// ---- The window -------------------------------------------------------------------------

UserLibraryWindow::UserLibraryWindow(bool is3D, Job& job, UserInterface& ui, FileChooser& chooser,
                                     QWidget* owner)
    : QWidget(owner, Qt::Window), is3D_(is3D), job_(job), ui_(ui), chooser_(chooser), library_(is3D, ui) {
  setObjectName(is3D ? QStringLiteral("DrieD_Gebruikersprofielen")
                     : QStringLiteral("QV2ProfielenDoorGebruiker"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(2231));
  // Cancel gives nullopt, while OK on an empty box gives an empty string; callers stop only on the
  // first. Since this is a replaceable member, the question can be answered without a dialog.
  askText = [this](int titleNo, int promptNo) -> std::optional<std::string> {
    bool ok = false;
    const QString answer = QInputDialog::getText(this, TextQ(titleNo), TextQ(promptNo),
                                                 QLineEdit::Normal, QString(), &ok);
    if (!ok) return std::nullopt;
    return answer.toStdString();
  };

  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  Label1 = LibraryLabel(this, TextQ(2218), "Label1");
  Label5 = LibraryLabel(this, QString(), "Label5");
  auto* top = new QHBoxLayout;
  top->addWidget(Label1);
  top->addWidget(Label5, 1);
  left->addLayout(top);
  TreeView1 = new LibraryTreeWidget(is3D, this);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setToolTip(TextQ(3684));
  TreeView1->setMinimumSize(260, 320);
  left->addWidget(TreeView1, 1);
  auto* edits = new QGridLayout;
  Button5 = LibraryButton(this, 2219, "Button5");
  Button1 = LibraryButton(this, 2220, "Button1");
  Button3 = LibraryButton(this, 2221, "Button3");
  Button4 = LibraryButton(this, 2222, "Button4");
  edits->addWidget(Button5, 0, 0);
  edits->addWidget(Button1, 0, 1);
  edits->addWidget(Button3, 1, 0);
  edits->addWidget(Button4, 1, 1);
  left->addLayout(edits);
  auto* files = new QHBoxLayout;
  BitBtn4 = LibraryButton(this, 2223, "BitBtn4");
  BitBtn5 = LibraryButton(this, 2224, "BitBtn5");
  files->addWidget(BitBtn4);
  files->addWidget(BitBtn5);
  left->addLayout(files);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  LabelEffect1 = LibraryLabel(this, TextQ(2225), "LabelEffect1");
  QFont bold = LabelEffect1->font();
  bold.setBold(true);
  LabelEffect1->setFont(bold);
  right->addWidget(LabelEffect1);
  if (!is3D) {
    LabelEffect2 = LibraryLabel(this, TextQ(2217), "LabelEffect2");
    LabelEffect2->setFont(bold);
    LabelEffect2->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0)"));
    right->addWidget(LabelEffect2);
  }
  auto* description = new QHBoxLayout;
  Label3 = LibraryLabel(this, TextQ(1019), "Label3");
  Label2 = LibraryLabel(this, QString(), "Label2");
  Label2->setFont(bold);
  description->addWidget(Label3);
  description->addWidget(Label2, 1);
  right->addLayout(description);

  const auto& fields = LibraryFields(is3D);
  // Runs parallel to `fields`: entry f of both describes the same input, so this list must be at
  // least as long.
  const std::vector<std::string> labels = LibraryFieldLabels(is3D, job.UnitSystem);
  auto* grid = new QGridLayout;
  // Counted apart from f because captions take rows of their own. In 3D, field 8 follows its
  // caption in row 8 and lands in row 9; field 10 lands in row 12, after the caption in row 11. In
  // 2D, field 6 lands in row 7.
  int row = 0;
  for (std::size_t f = 0; f < fields.size(); ++f) {
    if (is3D && f == 10) {
      // The four moduli under their axes.
      grid->addWidget(LibraryLabel(this, TextQ(371), "LabelY"), row, 0);
      ++row;
    } else if (is3D && f == 12) {
      grid->addWidget(LibraryLabel(this, TextQ(372), "LabelZ"), row, 0);
      ++row;
    } else if (!is3D && f == 6) {
      grid->addWidget(LibraryLabel(this, TextQ(766), "LabelStresses"), row, 0);
      ++row;
    } else if (is3D && f == 8) {
      grid->addWidget(LibraryLabel(this, TextQ(3686), "Label3686"), row, 0);
      ++row;
    }
    auto* label = LibraryLabel(this, Q(labels[f]), "FieldLabel");
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(fields[f].control));
    edit->setMaximumWidth(150);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    FieldLabels.push_back(label);
    Fields.push_back(edit);
    const int field = static_cast<int>(f);
    // textEdited reports typing only, not setText, so the corrected text that FieldEdited writes
    // back does not call it again. The index is captured by value, as the loop variable is gone by
    // then.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& t) { FieldEdited(field, t); });
    ++row;
  }
  // A wider window keeps each field beside its label.
  grid->setColumnStretch(2, 1);
  right->addLayout(grid);
  if (is3D) {
    right->addWidget(LibraryLabel(this, TextQ(3507), "Label3507"));
    right->addWidget(LibraryLabel(this, TextQ(3508), "Label3508"));
  }
  right->addStretch(1);
  auto* bottom = new QHBoxLayout;
  BitBtn1 = LibraryButton(this, 2230, "BitBtn1");
  BitBtn1->setToolTip(TextQ(3685));
  BitBtn2 = LibraryButton(this, 364, "BitBtn2");
  BitBtn3 = LibraryButton(this, 363, "BitBtn3");
  bottom->addWidget(BitBtn1);
  bottom->addStretch(1);
  bottom->addWidget(BitBtn3);
  bottom->addWidget(BitBtn2);
  right->addLayout(bottom);
  layout->addLayout(right, 1);

  // The id is read before the call, because SelectLibraryNode may rebuild the tree and so delete
  // the clicked item.
  connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (item != nullptr) SelectLibraryNode(item->data(0, NodeIdRole).toInt());
  });
  connect(Button5, &QPushButton::clicked, this, [this] { AddCategory(); });
  connect(Button1, &QPushButton::clicked, this, [this] { AddSection(); });
  connect(Button3, &QPushButton::clicked, this, [this] { CopySelectedSection(); });
  connect(Button4, &QPushButton::clicked, this, [this] { DeleteSelectedItem(); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { OpenLibraryFile(); });
  connect(BitBtn5, &QPushButton::clicked, this, [this] { SaveLibraryFile(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { TransferSelected(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
  connect(BitBtn3, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::UserSectionLibrary); });
  // Has to come last: it sets button states and fills the tree and fields, which must all exist by
  // now.
  FormCreate();
}

UserLibraryWindow::~UserLibraryWindow() = default;

bool UserLibraryWindow::Sound() const { return AppSettings().SoundOnWarnings; }

std::string UserLibraryWindow::StartFolder() const {
  const std::string& folder = AppSettings().SectionsDirectory;
  std::error_code ec;
  // The error_code overload reports an unreadable path as false instead of throwing; the current
  // directory is then used, as it is for an empty setting.
  if (!folder.empty() && std::filesystem::is_directory(folder, ec)) return folder;
  return QDir::currentPath().toStdString();
}

void UserLibraryWindow::FormCreate() {
  // With a selection window open the button sends rows there, as TransferSelected does, so it gets
  // another caption.
  if (DesignListSelectionOpen(is3D_)) BitBtn1->setText(TextQ(2232));
  // Start from the default button states, as no node has been clicked yet.
  ApplyButtons(LibraryButtons{});
  const std::string tree =
      (std::filesystem::path(StartFolder()) / DefaultLibraryName(is3D_)).string();
  std::error_code ec;
  if (std::filesystem::exists(tree, ec)) {
    // A default library without its data file shows an empty tree.
    library_.Open(tree, Sound());
    library_.Sort();
    Label5->setText(Q(library_.FileName()));
  }
  ShowTree();
  ShowFields();
}

// Rebuilds the whole tree from the library, in two levels, and finds the selected item again by
// its id. Every earlier item pointer is invalid afterwards.
void UserLibraryWindow::ShowTree() {
  filling_ = true;
  TreeView1->setUpdatesEnabled(false);
  TreeView1->clear();
  QTreeWidgetItem* selected = nullptr;
  QList<QTreeWidgetItem*> tops;
  for (const LibraryNode& c : library_.Roots()) {
    auto* item = new QTreeWidgetItem(QStringList(Q(c.Text)));
    item->setData(0, NodeIdRole, c.Id);
    if (c.Id == library_.SelectedId()) selected = item;
    for (const LibraryNode& s : c.Children) {
      auto* child = new QTreeWidgetItem(item, QStringList(Q(s.Text)));
      child->setData(0, NodeIdRole, s.Id);
      if (s.Id == library_.SelectedId()) selected = child;
    }
    tops.push_back(item);
  }
  // The finished branches go in with one call, and only then can an item be expanded or made
  // current.
  TreeView1->addTopLevelItems(tops);
  TreeView1->expandAll();
  // This does not emit itemClicked, so restoring the selection does not run SelectLibraryNode.
  if (selected != nullptr) TreeView1->setCurrentItem(selected);
  TreeView1->setUpdatesEnabled(true);
  filling_ = false;
}

// Shows the selected node, or whatever FieldTexts gives when no section is selected. That list
// needs an entry for each field, as it is indexed without a check.
void UserLibraryWindow::ShowFields() {
  const LibraryNode* n = library_.Selected();
  const bool section = n != nullptr && n->Section;
  const std::vector<std::string> texts = library_.FieldTexts();
  filling_ = true;
  for (std::size_t f = 0; f < Fields.size(); ++f) {
    Fields[f]->setText(Q(texts[f]));
    // Only the labels are greyed when no section is selected; the edit boxes keep their state.
    FieldLabels[f]->setEnabled(section);
  }
  filling_ = false;
  Label2->setText(section ? Q(n->Record.Description) : QString());
}

// Button4 is not covered here, and dragEnabled is dealt with by SelectLibraryNode.
void UserLibraryWindow::ApplyButtons(const LibraryButtons& b) {
  Button5->setEnabled(b.newCategory);
  Button1->setEnabled(b.newSection);
  Button3->setEnabled(b.copy);
  BitBtn1->setEnabled(b.transfer);
}

void UserLibraryWindow::SelectLibraryNode(int id) {
  if (library_.Find(id) == nullptr) return;
  // The ids are noted in tree order before and after the click, since Click may rearrange the
  // nodes. Comparing the two lists shows whether the tree has to be rebuilt.
  std::vector<int> before;
  for (const LibraryNode* n : library_.TreeOrder()) before.push_back(n->Id);
  const LibraryButtons b = library_.Click(id, DesignListSelectionOpen(is3D_));
  ApplyButtons(b);
  const LibraryNode* n = library_.Selected();
  // Dropped first, so that after a click on a node that cannot be dragged no earlier section
  // remains ready for dragging.
  TreeView1->dragRecord.reset();
  if (b.dragEnabled && n != nullptr) {
    // The record is copied, so it does not follow later edits by itself; FieldEdited renews it.
    TreeView1->dragRecord = n->Record;
    TreeView1->dragId = n->Id;
  }
  ShowFields();
  std::vector<int> after;
  for (const LibraryNode* m : library_.TreeOrder()) after.push_back(m->Id);
  // Only a changed order is shown again: the click keeps its item.
  if (after != before) ShowTree();
}

void UserLibraryWindow::AddCategory() {
  const auto answer = askText(2219, 2208);
  if (!answer) return;
  library_.NewCategory(*answer);
  ShowTree();
  ShowFields();
}

void UserLibraryWindow::AddSection() {
  const auto answer = askText(2220, 2233);
  if (!answer) return;
  // An id of 0 means that no section was made, and the window stays as it was.
  if (library_.NewSection(*answer) == 0) return;
  Label2->setText(Q(*answer));
  ShowTree();
  filling_ = true;
  // The fields are emptied directly instead of through ShowFields, so a new section starts with
  // blank boxes.
  for (QLineEdit* e : Fields) e->clear();
  filling_ = false;
}

void UserLibraryWindow::CopySelectedSection() {
  const auto answer = askText(2220, 2233);
  if (!answer) return;
  // As with a new section, 0 means that no copy was made.
  if (library_.CopySection(*answer) == 0) return;
  ShowTree();
  ShowFields();
}

void UserLibraryWindow::DeleteSelectedItem() {
  // Without a selection there is nothing to confirm: the library gets the call without a question,
  // and the views are left alone.
  if (library_.Selected() == nullptr) {
    library_.DeleteSelected(Sound());
    return;
  }
  if (ui_.Ask(MessageKind::Warning, 2209, Text(2209), Buttons::YesNo) != Answer::Yes) return;
  library_.DeleteSelected(Sound());
  // The copy held for dragging could belong to the deleted node, so it goes too.
  TreeView1->dragRecord.reset();
  ShowTree();
  ShowFields();
}

// Passes each keystroke to the library, which stores it and returns the text it accepts. The box
// is rewritten only when the two differ, which leaves normal typing undisturbed.
void UserLibraryWindow::FieldEdited(int field, const QString& text) {
  if (filling_) return;
  const QString filtered = Q(library_.FieldTyped(field, text.toStdString()));
  QLineEdit* e = Fields[static_cast<std::size_t>(field)];
  if (e->text() != filtered) {
    // setText moves the cursor to the end, so its position is read first and limited to the new
    // length. With the cursor at 5 and a text shortened to 4 characters, it ends at 4.
    const int at = std::min<int>(e->cursorPosition(), static_cast<int>(filtered.size()));
    e->setText(filtered);
    e->setCursorPosition(at);
  }
  // Renews the drag copy, so a drag after typing carries the latest values.
  if (const LibraryNode* n = library_.Selected(); n != nullptr && n->Section)
    TreeView1->dragRecord = n->Record;
}

void UserLibraryWindow::OpenLibraryFile() {
  FileDialogRequest request;
  request.title = Text(is3D_ ? 3687 : 2213);
  request.filter = Text(is3D_ ? 3682 : 2211);
  request.folder = StartFolder();
  const auto path = chooser_.ChooseOpenFile(request);
  if (!path) return;
  library_.Open(*path, Sound());
  Label5->setText(Q(library_.FileName()));
  // The record came from the library that was just replaced.
  TreeView1->dragRecord.reset();
  ShowTree();
  ShowFields();
}

void UserLibraryWindow::SaveLibraryFile() {
  FileDialogRequest request;
  request.title = Text(is3D_ ? 3683 : 2212);
  request.filter = Text(is3D_ ? 3682 : 2211);
  request.folder = StartFolder();
  request.defaultSuffix = is3D_ ? "USection3D" : "USection";
  const auto path = chooser_.ChooseSaveFile(request);
  // Both a cancelled dialog and a refusal to replace an existing file end here with nothing
  // written.
  if (!path || !MayReplaceFile(ui_, *path)) return;
  // The name shown changes only after a successful save, so it keeps naming the earlier file when
  // saving fails.
  if (library_.Save(*path, Sound())) Label5->setText(Q(library_.FileName()));
}

// Has two destinations. Without a selection window the library goes to TransferToGeneration; with
// one, the design rows go to that window, and only while a category is selected.
void UserLibraryWindow::TransferSelected() {
  DesignListSelectionWindow* selection = ShownSelectionWindow(is3D_);
  if (selection == nullptr) {
    TransferToGeneration(library_, ui_);
    return;
  }
  const LibraryNode* n = library_.Selected();
  if (n == nullptr || n->Section) return;
  selection->TakeLibraryRows(library_.DesignRows());
  ShowTree();
  ShowFields();
}

void UserLibraryWindow::closeEvent(QCloseEvent* event) {
  // The messages and the file dialog below run their own event loops, in which a second close can
  // arrive. It is accepted at once, so the questions are not asked twice.
  if (closing_) {
    event->accept();
    return;
  }
  closing_ = true;
  try {
    if (LibraryChanged(is3D_)) {
      // Asked on every path, also for a library opened from a selection window.
      ui_.Show(MessageKind::Warning, 2205, Text(2205));
      // The outcome is not looked at: a cancelled dialog or a failed save still lets the window
      // close.
      SaveLibraryFile();
    }
    // One of the two checks being on is enough to leave this message out.
    if (!job_.ElasticStressCheck && !job_.TimberCheckEC5)
      ui_.Show(MessageKind::Warning, 4131, Text(4131));
  } catch (...) {
    // Closing never stops on a failure of its own.
  }
  event->accept();
}

bool CloseUserLibraryWindowsOf(QWidget* owner) {
  // Guarded pointers are collected first, because closing a window can show dialogs, and events
  // handled meanwhile may delete another window in the list.
  std::vector<QPointer<UserLibraryWindow>> libraries;
  for (UserLibraryWindow* library : owner->findChildren<UserLibraryWindow*>()) libraries.emplace_back(library);
  for (const QPointer<UserLibraryWindow>& library : libraries) {
    // A closed window stays a hidden child until the event loop deletes it, so it is passed over
    // here.
    if (library.isNull() || library->isHidden()) continue;
    if (!library->close()) return false;
  }
  return true;
}

UserLibraryWindow* OpenUserLibraryWindow(bool is3D, Job& job, UserInterface& ui,
                                         FileChooser& chooser, QWidget* owner) {
  // An open one closes first, with its question about changes.
  const auto closeOpen = [](UserLibraryWindow* open) {
    if (open == nullptr) return;
    // close() runs closeEvent with its messages, but leaves the deletion to the event loop.
    // Deleting right after it makes sure the old window is gone before its successor is created.
    open->close();
    delete open;
  };
  if (is3D) {
    closeOpen(DrieD_Gebruikersprofielen);
    DrieD_Gebruikersprofielen = new TDrieD_Gebruikersprofielen(job, ui, chooser, owner);
    DrieD_Gebruikersprofielen->show();
    return DrieD_Gebruikersprofielen;
  }
  closeOpen(QV2ProfielenDoorGebruiker);
  QV2ProfielenDoorGebruiker = new TQV2ProfielenDoorGebruiker(job, ui, chooser, owner);
  QV2ProfielenDoorGebruiker->show();
  return QV2ProfielenDoorGebruiker;
}

}  // namespace quorv
