// A plot window that paints the pictures of a whole run for the output
// text: opened off screen the first time it is asked for a picture, given the
// paste size once, its beam and case set before each picture and its page
// chosen as a user's click chooses it, then painted into its own image; given
// back its own size and closed at the end of the run.
#pragma once

#include <QImage>
#include <QPointer>
#include <QSize>
#include <concepts>

#include "grids/ui/child_window.h"
#include "grids/ui/plot_area.h"
#include "reports/picture_paste.h"

namespace quorv {

// `Window` is a plot window: a widget that paints its picture.
template <class Window>
  requires std::derived_from<Window, QWidget> && std::derived_from<Window, PlotPictureSource>
class KeptPictureSource : public PastePictureSource {
 public:
  ~KeptPictureSource() override { delete form_.data(); }

  QSize OwnSize() const override { return ownSize_; }

  QImage Paint(const PictureRequest& r) override {
    if (!Show(r)) return {};
    PlotPictureSource& picture = *form_;
    const int before = picture.PaintCount();
    if (r.page >= 0) SelectPage(r.page);
    // A page already shown is painted once more, as it is now.
    if (picture.PaintCount() == before) picture.FormPaint();
    return picture.Image().copy();
  }

  void Close(QSize size) override { CloseAndDeleteChild(form_.data(), size); }

 protected:
  // The window, opened off screen; null when it cannot open.
  virtual Window* Open() = 0;
  // Sets beam and case as the request says; false when the window cannot
  // show them.
  virtual bool ShowBeamAndCase(const PictureRequest& r) = 0;
  virtual void SelectPage(int page) = 0;

  // The window (opened the first time) on the request's beam and case.
  bool Show(const PictureRequest& r) {
    if (!form_) {
      form_ = Open();
      if (!form_) return false;
      ownSize_ = form_->size();
      // The paste size is smaller than the window's controls would allow a
      // user to drag it: the plot box takes what they leave.
      form_->setMinimumSize(1, 1);
      form_->show();
      ResizeAsDragged(*form_, r.size.isValid() ? r.size : ownSize_);
      Opened();
    }
    return ShowBeamAndCase(r);
  }
  // What the window does once it has its paste size.
  virtual void Opened() {}

  QPointer<Window> form_;

 private:
  QSize ownSize_;
};

}  // namespace quorv
