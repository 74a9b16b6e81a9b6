#include "model/ui/qt_file_chooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "grids/ui/section_preview.h"
#include "model/job_file_names.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// The picture area of the preview: wide enough for a frame plot, low enough
// that the file list keeps most of the dialog.
constexpr int kPreviewWidth = 360;
constexpr int kPreviewHeight = 220;

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

// What both dialogs share: Qt's own dialog, title, folder, the filter entries
// with the requested one selected, and patterns that ignore letter case (job
// files copied from other systems often carry upper-case extensions).
void PrepareDialog(QFileDialog& dialog, const FileDialogRequest& request) {
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  if (!request.title.empty()) dialog.setWindowTitle(FromUtf8(request.title));
  if (!request.folder.empty()) dialog.setDirectory(FromUtf8(request.folder));
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  QStringList entries;
  for (const std::string& entry : DialogFilterEntries(request.filter)) entries << FromUtf8(entry);
  if (!entries.isEmpty()) {
    dialog.setNameFilters(entries);
    const int index = request.filterIndex >= 1 && request.filterIndex <= entries.size()
                          ? request.filterIndex - 1
                          : 0;
    dialog.selectNameFilter(entries.at(index));
  }
  dialog.setSizeGripEnabled(true);
}

// The 1-based index of the filter the dialog lists by now.
int SelectedFilterIndex(const QFileDialog& dialog) {
  return static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
}

std::optional<std::string> RunDialog(QFileDialog& dialog,
                                     const std::function<void(QFileDialog&)>& beforeRun) {
  if (beforeRun) beforeRun(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
  return QFileInfo(files.first()).absoluteFilePath().toStdString();
}

void WarnUnexpected(UserInterface& ui) {
  if (AppSettings().SoundOnWarnings) ui.BeepFor(MessageKind::Warning);
  ui.Show(MessageKind::Warning, 4466, Text(4466));
}

}  // namespace

TFormBitmapOPenFile::TFormBitmapOPenFile(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FormBitmapOPenFile"));

  Panel1 = new QLabel(FromUtf8(Text(16)), this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::StyledPanel);
  Panel1->setAlignment(Qt::AlignCenter);
  QFont titleFont = Panel1->font();
  titleFont.setBold(true);
  Panel1->setFont(titleFont);

  // The picture and the "no preview" text share one framed area of a fixed
  // size, which is also the size the picture is drawn at.
  auto* area = new QFrame(this);
  area->setObjectName(QStringLiteral("PreviewArea"));
  area->setFrameShape(QFrame::StyledPanel);
  area->setAutoFillBackground(true);
  QPalette areaPalette = area->palette();
  areaPalette.setColor(QPalette::Window, Qt::white);
  area->setPalette(areaPalette);
  auto* areaLayout = new QGridLayout(area);
  areaLayout->setContentsMargins(2, 2, 2, 2);

  Image1 = new QLabel(area);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(kPreviewWidth, kPreviewHeight);
  Image1->setAlignment(Qt::AlignCenter);
  Label1 = new QLabel(FromUtf8(Text(937)), area);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setMinimumSize(kPreviewWidth, kPreviewHeight);
  areaLayout->addWidget(Image1, 0, 0, Qt::AlignCenter);
  areaLayout->addWidget(Label1, 0, 0, Qt::AlignCenter);
  Image1->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 4, 0, 0);
  layout->addWidget(Panel1);
  layout->addWidget(area, 0, Qt::AlignHCenter);
}

void TFormBitmapOPenFile::ShowPictureOf(const QString& fileName, int filterIndex,
                                        UserInterface& ui) {
  // A local copy: the name the dialog shows is not the job's own.
  const QString file = fileName;
  Image1->clear();
  Image1->hide();
  Label1->show();
  pictureFile_.clear();
  // The dialog reports highlighted folders too; a folder has no picture.
  if (file.isEmpty() || QFileInfo(file).isDir()) return;

  const std::string base = JobBaseNameOf(file.toStdString());
  const QString picture = FromUtf8(DerivedFileName(base, filterIndex == 1 ? "2.svg" : "3.svg"));
  if (!QFileInfo(picture).isFile()) return;
  {
    QFile probe(picture);
    if (!probe.open(QIODevice::ReadOnly)) return;
  }

  QSvgRenderer renderer(picture);
  if (!renderer.isValid()) {
    WarnUnexpected(ui);
    return;
  }
  QPixmap pixmap(Image1->size());
  pixmap.fill(Qt::white);
  {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(pixmap.rect()));
  }
  Image1->setPixmap(pixmap);
  Label1->hide();
  Image1->show();
  pictureFile_ = picture;
}

bool TFormBitmapOPenFile::PictureShown() const {
  return !Image1->isHidden();
}

QtFileChooser::QtFileChooser(UserInterface& ui, QWidget* parent) : ui_(ui), parent_(parent) {}

std::optional<std::string> QtFileChooser::ChooseOpenFile(const FileDialogRequest& request) {
  QFileDialog dialog(parent_);
  PrepareDialog(dialog, request);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (request.preview) {
    auto* preview = new TFormBitmapOPenFile(&dialog);
    // Qt's own dialog lays itself out on a grid: the preview becomes a row
    // of its own under the file list and the buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
      grid->addWidget(preview, grid->rowCount(), 0, 1, grid->columnCount());
    } else if (dialog.layout()) {
      dialog.layout()->addWidget(preview);
    }
    // Room for the file list above the panel.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(720, 640)));
    UserInterface& ui = ui_;
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                     [preview, &dialog, &ui](const QString& path) {
                       // Nothing may leave the dialog's signal: whatever goes
                       // wrong is reported like a damaged picture.
                       try {
                         preview->ShowPictureOf(path, SelectedFilterIndex(dialog), ui);
                       } catch (...) {
                         WarnUnexpected(ui);
                       }
                     });
  }
  if (request.sectionPreview) {
    // The family picture of the highlighted table stands right of the list.
    auto* preview = new TFormBitmapProfielen(&dialog);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
      grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    } else if (dialog.layout()) {
      dialog.layout()->addWidget(preview);
    }
    dialog.resize(dialog.sizeHint().expandedTo(QSize(820, 480)));
    UserInterface& ui = ui_;
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                     [preview, &ui](const QString& path) {
                       try {
                         preview->ShowFile(path);
                       } catch (...) {
                         WarnUnexpected(ui);
                       }
                     });
    if (const int only = request.sectionPreviewFilter; only > 0) {
      // A file of another filter is no section table: no picture for it.
      const auto follow = [preview, &dialog, only] {
        preview->setVisible(SelectedFilterIndex(dialog) == only);
      };
      QObject::connect(&dialog, &QFileDialog::filterSelected, preview, follow);
      follow();
    }
  }
  std::optional<std::string> chosen = RunDialog(dialog, beforeRun);
  lastFilterIndex_ = SelectedFilterIndex(dialog);
  return chosen;
}

std::optional<std::string> QtFileChooser::ChooseSaveFile(const FileDialogRequest& request) {
  QFileDialog dialog(parent_);
  PrepareDialog(dialog, request);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The commands ask before a file is replaced; a second question from the
  // dialog would let one answer contradict the other.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!request.defaultSuffix.empty()) dialog.setDefaultSuffix(FromUtf8(request.defaultSuffix));
  // After the filter, so that selecting the filter does not rewrite the
  // proposed name's extension; a folder in the name wins over the request's.
  if (!request.proposedName.empty()) dialog.selectFile(FromUtf8(request.proposedName));
  std::optional<std::string> chosen = RunDialog(dialog, beforeRun);
  lastFilterIndex_ = SelectedFilterIndex(dialog);
  return chosen;
}

}  // namespace quorv
