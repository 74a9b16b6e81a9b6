// The explanation pictures carry words, so each language gets its own picture
// where one exists.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSvgRenderer>

#include "grids/ui/input_window.h"

namespace quorv::input2d_test::explanation_picture_test {
namespace {

const QString Folder = QStringLiteral(QUORV_RESOURCES_DIR "/input2d/");

TEST(ExplanationPicture, EachLanguageGetsItsOwnPictureWhereOneExists) {
  struct Case {
    int language;
    const char* base;
    bool byLanguage;
    const char* expected;
  };
  const Case cases[] = {
      {1, "node_axes_3d", true, "node_axes_3d_nl.svg"},
      {2, "node_axes_3d", true, "node_axes_3d.svg"},
      {3, "node_axes_3d", true, "node_axes_3d_de.svg"},
      {3, "node_axes_3d", false, "node_axes_3d.svg"},
      // No Dutch picture of this one: the English one.
      {1, "node_step", true, "node_step.svg"},
  };
  for (const Case& c : cases) {
    const QString file = ExplanationPictureFileIn(Folder, c.base, c.language, c.byLanguage);
    SCOPED_TRACE(file.toStdString());
    EXPECT_EQ(file, Folder + c.expected);
    EXPECT_TRUE(QFileInfo::exists(file));
  }
}

TEST(ExplanationPicture, EveryGermanPictureIsAValidDrawing) {
  for (const char* base : {"beam_axis", "beam_series", "masses", "node_axes", "node_axes_3d",
                           "node_circle", "node_step", "node_step_3d", "supports", "connections",
                           "tyings"}) {
    const QString file = ExplanationPictureFileIn(Folder, base, 3, true);
    SCOPED_TRACE(file.toStdString());
    EXPECT_TRUE(file.endsWith("_de.svg"));
    EXPECT_TRUE(QSvgRenderer(file).isValid());
  }
}

}  // namespace
}  // namespace quorv::input2d_test::explanation_picture_test
