// Watches the teardown of a window's grid views: each view must go while
// its window is still whole (the window's own class, not a base whose part
// is all that is left), so that the grid model it shows, a member of the
// window, still exists.
#pragma once

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "grids/ui/input_grid_view.h"

namespace quorv::grids_test {

class GridTeardownProbe {
 public:
  // Watches every grid view of `window` open now.
  explicit GridTeardownProbe(QWidget* window) : record_(std::make_shared<Record>()) {
    const QMetaObject* whole = window->metaObject();
    record_->windowClass = whole->className();
    for (InputGridView* view : window->findChildren<InputGridView*>()) {
      ++record_->watched;
      QObject::connect(view, &QObject::destroyed, [record = record_, window, whole] {
        if (window->metaObject() != whole) record->lateViews.push_back(window->metaObject()->className());
      });
    }
  }

  int Watched() const { return record_->watched; }
  int LateViews() const { return static_cast<int>(record_->lateViews.size()); }
  // After the window's deletion: no view went once the window was no longer whole.
  void ExpectViewsWentFirst() const {
    EXPECT_GT(record_->watched, 0) << record_->windowClass;
    EXPECT_TRUE(record_->lateViews.empty())
        << record_->windowClass << ": " << record_->lateViews.size() << " views deleted in ~"
        << record_->lateViews.front();
  }

 private:
  struct Record {
    std::string windowClass;
    int watched = 0;
    std::vector<std::string> lateViews;
  };
  std::shared_ptr<Record> record_;
};

}  // namespace quorv::grids_test
