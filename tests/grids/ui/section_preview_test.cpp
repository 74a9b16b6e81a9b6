// The family preview of the section-table open dialogs, offscreen.
#include "grids/ui/section_preview.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>
#include <fstream>

namespace quorv::section_preview_test {
namespace {

// Writes small section files to a temporary folder and passes their paths, one after another, to a
// single preview, comparing the picture and family it reports with those expected. A path that
// names no known family, no file or nothing must leave the preview without a picture. The drawings
// are then rendered directly by family, apart from the preview, and the folder is removed at the
// end.
TEST(SectionPreview, ShowsTheFamilyPictureOrNoPreview) {
  const auto dir = std::filesystem::temp_directory_path() / "quorv-section-preview-test";
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of its statement, so the file is complete before its
  // path is returned. Binary mode keeps the \r\n endings as written.
  const auto write = [&dir](const char* name, const char* text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return QString::fromStdString((dir / name).string());
  };
  SetSectionPicturesFolder(QStringLiteral(QUORV_RESOURCES_DIR "/sections"));
  TFormBitmapProfielen preview;
  EXPECT_FALSE(preview.PictureShown());
  // The family comes from the second line: "  ipe_section \r" still gives IOrH, so blanks, the
  // carriage return and letter case must not matter.
  const std::pair<QString, std::optional<SectionFamily>> cases[] = {
      {write("a.Section", "IPE\r\n  ipe_section \r\nSI_system\r\n"), SectionFamily::IOrH},
      {write("b.section", "x\nSQUARE\n"), SectionFamily::RectangularHollow},
      {write("c.SECTION", "x\nU_CHANNEL\n"), SectionFamily::Channel},
      {write("d.Section", "x\nCIRCULAR\n"), SectionFamily::CircularHollow},
      // The extension is added to a name without it.
      {QString::fromStdString((dir / "d").string()), std::nullopt},
      {write("t.Section", "Timber\nTIMBER\n"), std::nullopt},
      {QString::fromStdString(dir.string()), std::nullopt},
      {QString::fromStdString((dir / "missing.Section").string()), std::nullopt},
      {QString(), std::nullopt},
  };
  for (const auto& [path, family] : cases) {
    // The same preview serves the whole table, so the later cases also prove that an earlier
    // picture is cleared.
    preview.ShowFile(path);
    EXPECT_EQ(preview.PictureShown(), family.has_value()) << path.toStdString();
    EXPECT_EQ(preview.ShownFamily(), family) << path.toStdString();
    // isHidden is used because the preview itself is never shown, which would make isVisible false
    // in both situations.
    EXPECT_EQ(preview.Label1->isHidden(), family.has_value());
  }
  // The shipped drawings render for the four families.
  for (SectionFamily f : {SectionFamily::IOrH, SectionFamily::RectangularHollow,
                          SectionFamily::CircularHollow, SectionFamily::Channel})
    EXPECT_FALSE(SectionFamilyPicture(f, QSize(50, 50)).isNull());
  EXPECT_TRUE(SectionFamilyPicture(SectionFamily::Other, QSize(50, 50)).isNull());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quorv::section_preview_test
