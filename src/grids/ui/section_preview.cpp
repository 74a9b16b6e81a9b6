/*
 * Draws a section family's SVG picture and shows it in a panel beside a file list. A highlighted
 * name goes through ShowFile, which reads the family from the table file and renders its drawing.
 * Label1 and Image1 take turns in the same place: one is hidden whenever the other is shown. Any
 * failure along the way, from an unreadable family to a missing drawing, ends in the cleared state
 * with the text.
 */
#include "grids/ui/section_preview.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "grids/ui/input_window.h"
#include "model/settings.h"

namespace quorv {

namespace {

constexpr int kPictureSize = 200;

QString PictureFile(SectionFamily family) {
  switch (family) {
    case SectionFamily::IOrH: return QStringLiteral("i_shape.svg");
    case SectionFamily::RectangularHollow: return QStringLiteral("rectangular_hollow.svg");
    case SectionFamily::CircularHollow: return QStringLiteral("circular_hollow.svg");
    case SectionFamily::Channel: return QStringLiteral("channel.svg");
    case SectionFamily::Other: break;
  }
  // An empty name means the family has no drawing; SectionFamilyPicture turns it into a null
  // image.
  return {};
}

// The default folder is read once, on first use; a later SetSectionPicturesFolder overwrites it
// for the following pictures.
QString& PicturesFolder() {
  static QString folder = QString::fromStdString(FixedSectionsDirectory());
  return folder;
}

}  // namespace

void SetSectionPicturesFolder(const QString& folder) {
  // PictureFile names are appended directly, so the folder must end in a slash: "a/b" is stored as
  // "a/b/".
  PicturesFolder() = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QImage SectionFamilyPicture(SectionFamily family, QSize size) {
  const QString file = PictureFile(family);
  if (file.isEmpty() || size.isEmpty()) return {};
  QSvgRenderer renderer(PicturesFolder() + file);
  if (!renderer.isValid()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, and the drawing need not cover its whole area.
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

TFormBitmapProfielen::TFormBitmapProfielen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FormBitmapProfielen"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  Panel1 = new QLabel(TextQ(16), this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setAlignment(Qt::AlignCenter);
  layout->addWidget(Panel1);
  Label1 = new QLabel(TextQ(937), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFixedSize(kPictureSize, kPictureSize);
  Label1->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(Label1);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(kPictureSize, kPictureSize);
  Image1->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(Image1);
  layout->addStretch(1);
  // The panel starts in the same state as after ClearSectionPreview: text visible, picture hidden.
  Image1->hide();
  // The picture plus the left and right margins of 4: 200 + 8 = 208.
  setFixedWidth(kPictureSize + 8);
}

void TFormBitmapProfielen::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    Panel1->setText(TextQ(16));
    Label1->setText(TextQ(937));
  }
  QWidget::changeEvent(event);
}

// isHidden tells whether Image1 itself was hidden, so the answer holds even while the panel is not
// on screen; isVisible would then be false.
bool TFormBitmapProfielen::PictureShown() const { return !Image1->isHidden(); }

void TFormBitmapProfielen::ClearSectionPreview() {
  shown_.reset();
  Image1->clear();
  Image1->hide();
  Label1->show();
}

void TFormBitmapProfielen::ShowFile(const QString& path) {
  QString name = path;
  // The comparison is made in upper case: "a.Section" stays as it is, "a" becomes "a.SECTION", and
  // an empty path stays empty.
  if (!name.isEmpty() && !name.toUpper().endsWith(QStringLiteral(".SECTION")))
    name += QStringLiteral(".SECTION");
  const std::optional<SectionFamily> family = PeekSectionFamily(name.toStdString());
  const QImage picture =
      family ? SectionFamilyPicture(*family, Image1->size()) : QImage();
  if (picture.isNull()) {
    ClearSectionPreview();
    return;
  }
  // Set only once a picture exists, so ShownFamily has a value just when a picture is shown.
  shown_ = family;
  Image1->setPixmap(QPixmap::fromImage(picture));
  Label1->hide();
  Image1->show();
}

}  // namespace quorv
