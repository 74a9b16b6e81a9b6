// The plot windows as painters of pictures for the output text: a window
// opened off screen, its controls set as a user's clicks set them, painted
// into its own image and given back its own size when it closes. A window
// source opens its window as its Paint needs, a kept source the first time
// it is asked, keeping it for the run.
#pragma once

#include <QImage>
#include <QPointer>
#include <QSize>
#include <concepts>

#include "grids/ui/child_window.h"
#include "grids/ui/plot_area.h"
#include "reports/picture_paste.h"

namespace quorv {

class UserInterface;
struct Job;
struct ProgramState;

// The services of a window a picture source opens: the program's job, state
// and messages, the window never shown.
template <class Services>
Services OffScreenServices(Job& job, ProgramState& state, UserInterface& ui) {
  Services services;
  services.job = &job;
  services.state = &state;
  services.ui = &ui;
  services.placeChild = [](QWidget* w) { w->setAttribute(Qt::WA_DontShowOnScreen); };
  return services;
}

// A source that paints with a window of its own. `Window` is a plot window:
// a widget that paints its picture.
template <class Window>
  requires std::derived_from<Window, QWidget> && std::derived_from<Window, PlotPictureSource>
class PictureWindowSource : public PastePictureSource {
 public:
  PictureWindowSource(Job& job, ProgramState& state, UserInterface& ui)
      : job_(job), state_(state), ui_(ui) {}
  ~PictureWindowSource() override { delete form_.data(); }

  QSize OwnSize() const override { return ownSize_; }
  void Close(QSize size) override { CloseAndDeleteChild(form_.data(), size); }

 protected:

  // The window just opened, null when it could not open.
  bool Take(Window* opened) {
    form_ = opened;
    if (!form_) return false;
    ownSize_ = form_->size();
    return true;
  }
  // The window's picture, painted as it is set now.
  QImage Painted() {
    form_->FormPaint();
    return form_->Image().copy();
  }

  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  QPointer<Window> form_;

 private:
  QSize ownSize_;
};

// A source that keeps its window for the run, opened the first time it is
// asked and given the paste size once, its beam and case set before each
// picture and its page chosen as a user's click chooses it.
template <class Window>
class KeptPictureSource : public PictureWindowSource<Window> {
 public:
  using PictureWindowSource<Window>::PictureWindowSource;

  QImage Paint(const PictureRequest& r) override {
    if (!Show(r)) return {};
    PlotPictureSource& picture = *this->form_;
    const int before = picture.PaintCount();
    if (r.page >= 0) SelectPage(r.page);
    // A page already shown is painted once more, as it is now.
    if (picture.PaintCount() == before) picture.FormPaint();
    return picture.Image().copy();
  }

 protected:
  // The window, opened off screen; null when it cannot open.
  virtual Window* Open() = 0;
  // Sets beam and case as the request says; false when the window cannot
  // show them.
  virtual bool ShowBeamAndCase(const PictureRequest& r) = 0;
  virtual void SelectPage(int page) = 0;

  // The window (opened the first time) on the request's beam and case.
  bool Show(const PictureRequest& r) {
    if (!this->form_) {
      if (!this->Take(Open())) return false;
      Window& form = *this->form_;
      // The paste size is smaller than the window's controls would allow a
      // user to drag it: the plot box takes what they leave.
      form.setMinimumSize(1, 1);
      form.show();
      ResizeAsDragged(form, r.size.isValid() ? r.size : this->OwnSize());
      Opened();
    }
    return ShowBeamAndCase(r);
  }
  // What the window does once it has its paste size.
  virtual void Opened() {}
};

}  // namespace quorv
