// The choice of the picture behind the child windows: none, the program's
// own, a picture file or the default pictures by the hour, and its layout.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quorv {

class MainWindow;

class TQV2Werkblad : public QWidget {
 public:
  // `choosePicture` asks for a picture file (empty: none chosen); the open
  // dialog with every kind the picture readers know when empty.
  explicit TQV2Werkblad(MainWindow& main, std::function<QString()> choosePicture = {},
                        QWidget* parent = nullptr);
  ~TQV2Werkblad() override;

  QGroupBox* RadioGroup1 = nullptr;
  std::vector<QRadioButton*> PictureTypes;  // clean, the program's, a file, default
  QGroupBox* RadioGroup2 = nullptr;
  std::vector<QRadioButton*> Layouts;  // centred, stretched, tiled, top left
  QPushButton* BitBtn1 = nullptr;      // load picture
  QPushButton* OkButton = nullptr;

  // The first activation: item 2, then the stored type and layout.
  void Activate();
  void SelectPictureType(int item);
  void SelectLayout(int item);
  void LoadPicture();
  void Ok();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int Checked(const std::vector<QRadioButton*>& items) const;

  MainWindow& main_;
  std::function<QString()> choosePicture_;
  QString chosenFile_;
  bool activated_ = false;
};

extern QPointer<TQV2Werkblad> QV2Werkblad;

void InstallWorkspaceWindow(MainWindow& main, std::function<QString()> choosePicture = {});

}  // namespace quorv
