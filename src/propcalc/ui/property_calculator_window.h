// The section calculator window: nine catalogue pages over a tab strip, the
// material strip, the item list with its heading strip, the copy controls
// and its own File menu. The logic it shows is propcalc/item_list.h.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "propcalc/calculator_page.h"
#include "propcalc/kind_pages.h"
#include "propcalc/catalogue.h"
#include "propcalc/item_list.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QGroupBox;
class QAction;
class QFrame;

namespace quorv {

struct Job;
class UserInterface;
class FileChooser;
class WindowHost;
class RotatedPicture;
class TextCanvas;
class AxesOverlay;

class TQV2_property_edit : public QMainWindow, public CalculatorPageHost {
  Q_OBJECT

 public:
  TQV2_property_edit(Job& job, UserInterface& ui, QWidget* parent = nullptr);
  ~TQV2_property_edit() override;

  // ---- The window events ------------------------------------------------------------
  void FormActivate();
  void ShowChosenSectionKind();
  // The see-through overlay of axes and angle over the shown page's picture.
  void DrawSectionAxes();
  void ClearSectionAxes();
  // The rotation command: asks for the angle, then RotateSection.
  void AskAndRotateSection();
  // The shown page turned by the answer (nullopt: the question was
  // cancelled, and nothing changes).
  void RotateSection(const std::optional<std::string>& answer);
  AxesOverlay* Overlay() const;

  // ---- The list commands --------------------------------------------------------------
  void DeleteItem();
  void ChangeDesignation();
  void ChangeListName();
  void NewList();
  void SaveList();
  void LoadList();
  void ExitWindow();
  void CopyToDesignList();  // the copy
  // A cell of the list selected: the selector follows, the number cell arms a drag.
  void FollowSelectedListRow(int col, int row);
  // The list's dragging switched off (the end of a drag, the 2D drop).
  void StopDragging() { dragArmed_ = false; }
  bool DragArmed() const { return dragArmed_; }
  // The data a drag of the current row carries.
  QMimeData* DragData() const;

  // ---- What the pages reach -------------------------------------------------------------
  CalcSectionValues& CalcSection() override { return calcSection_; }
  bool Is3D() const override;
  bool AddSection(const std::string& designation, const std::string& description) override;
  const CalculatorCatalogues& PageCatalogues() const override { return catalogues_; }
  UserInterface& PageUi() override { return ui_; }
  CalculatorFlags& Flags() override { return flags_; }
  void PageChanged(int tab) override { ShowPageView(tab); }
  // The page of tab `tab` (tests may replace one).
  void SetPage(int tab, std::unique_ptr<CalculatorPage> page);
  CalculatorPage& Page(int tab) { return *pages_[static_cast<std::size_t>(tab)]; }

  // ---- State ------------------------------------------------------------------------------
  ItemList& List() { return list_; }
  MaterialFields& Materials() { return materials_; }
  int TabChangeEnabled = 0;
  int ShownPicture = -1;
  int ShownPicturePanel = -1;
  int HelpContext() const { return helpContext_; }
  const CalculatorCatalogues& Catalogues() const { return catalogues_; }
  // The flat index of the selected node of tab `tab`'s tree; -1 when none.
  int SelectedNode(int tab) const;
  void SelectNode(int tab, int node);
  // The file that keeps the placement; empty: the program's "SettingsQuorvel.ini".
  static QString placeFile;
  // The file dialogs (tests replace them).
  void SetFileChooser(FileChooser* chooser) { chooser_ = chooser; }
  // The input boxes (a test answers them): the answer, nullopt when cancelled.
  std::function<std::optional<std::string>(const QString& title, const QString& prompt,
                                           const QString& initial)>
      askText;

  // ---- The controls -------------------------------------------------------------------------
  QTabBar* TabControl1 = nullptr;
  QStackedWidget* Pages = nullptr;
  std::array<QTreeWidget*, 9> Trees{};  // by tab
  std::array<QGroupBox*, 9> DataGroups{}, FeatureGroups{};
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr,
            *ComboBox4 = nullptr;
  QLineEdit *Edit40 = nullptr, *Edit43 = nullptr, *Edit44 = nullptr;
  QLabel *Label40 = nullptr, *Label43 = nullptr;
  QPushButton *DeleteButton = nullptr, *BitBtn11 = nullptr, *BitBtn12 = nullptr;
  QLabel* Panel45 = nullptr;
  QTableWidget* StringGrid1 = nullptr;
  QWidget* HeadingStrip = nullptr;
  std::array<QLabel*, 3> StatusPanels{};
  // The kind pages' own controls, by tab.
  struct KindPageControls {
    std::vector<QLineEdit*> fields;
    QPushButton* add = nullptr;
    QPushButton *typical = nullptr, *all = nullptr;
    QFrame* picturePanel = nullptr;
    RotatedPicture* picture = nullptr;
    TextCanvas* features = nullptr;
    TextCanvas* side = nullptr;
    QGroupBox* sideGroup = nullptr;
  };
  std::array<KindPageControls, 9> Kind{};
  QAction *ActionChangeName = nullptr, *ActionNew = nullptr, *ActionLoad = nullptr,
          *ActionSave = nullptr, *ActionExit = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void BuildMenuAndTools();
  void BuildPages();
  void BuildMaterialStrip(QWidget* parent);
  void BuildItemList(QWidget* parent);
  void LayoutGrid();
  // The list's column widths: the fixed ones, widened where a whole value
  // of the column's form would not fit.
  std::vector<int> ColumnWidths() const;
  void FillTree(int tab);
  void BuildKindControls(int tab, QWidget* data, QWidget* features);
  void ShowPageView(int tab);
  void TypicalType(int tab);
  void AllType(int tab);
  void MaterialChanged(QComboBox* box, MaterialField field);
  void LineChanged(QLineEdit* edit, MaterialField field);
  void SyncMaterials();
  void ShowList();
  void ShowStatus();
  void SelectListRow(int row);
  void StartDrag();
  int ForcedWidth() const { return Is3D() ? 950 : 785; }

  Job& job_;
  UserInterface& ui_;
  FileChooser* chooser_ = nullptr;
  std::unique_ptr<FileChooser> ownChooser_;
  CalculatorCatalogues catalogues_;
  std::array<std::vector<QTreeWidgetItem*>, 9> nodes_;
  std::array<std::unique_ptr<CalculatorPage>, 9> pages_;
  ItemList list_;
  MaterialFields materials_;
  CalcSectionValues calcSection_;
  CalculatorFlags flags_;
  QPointer<AxesOverlay> overlay_;
  std::string folder_;
  int helpContext_ = 0;
  bool dragArmed_ = false;
  bool syncing_ = false;
  QPoint pressAt_;
};

// The open calculator; null while none is open.
extern QPointer<TQV2_property_edit> QV2_property_edit;

// Closes an open calculator and opens a new one owned by `owner`: placed in
// the host's document area when there is one, destroyed with its owner.
TQV2_property_edit* OpenPropertyCalculatorWindow(Job& job, UserInterface& ui, QWidget* owner,
                                                 WindowHost* host);
// Installs the opener the calling windows reach through the calculator's hooks.
void InstallPropertyCalculator(WindowHost& host, Job& job, UserInterface& ui);

}  // namespace quorv
