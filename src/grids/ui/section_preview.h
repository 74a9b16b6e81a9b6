// The family pictures of the section tables and the preview panel that
// stands at the right of every section-table open dialog.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

#include "sections/section_table.h"

class QLabel;

namespace quorv {

// The drawing of a family (I shape, rectangular hollow, circular hollow,
// channel) rendered into `size`; a null image for the family other or when
// the drawing is missing.
QImage SectionFamilyPicture(SectionFamily family, QSize size);
// The folder of the drawings: the program's sections folder, unless a test
// points elsewhere.
void SetSectionPicturesFolder(const QString& folder);

// The preview panel: the title (text 16), the picture of the highlighted
// table's family, or text 937 when there is none.
class TFormBitmapProfielen : public QWidget {
  Q_OBJECT

 public:
  explicit TFormBitmapProfielen(QWidget* parent = nullptr);

  // The selection handler: `path` is the highlighted name (a file, a folder
  // or nothing); a name whose extension is not ".Section" in any case gets it.
  void ShowFile(const QString& path);
  void ClearSectionPreview();
  bool PictureShown() const;
  std::optional<SectionFamily> ShownFamily() const { return shown_; }

  QLabel* Panel1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  std::optional<SectionFamily> shown_;
};

}  // namespace quorv
