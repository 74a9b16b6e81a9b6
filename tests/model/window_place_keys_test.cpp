/*
 * Checks the renaming of window-place keys in an INI file from old group names to new ones. Each
 * test sets up a path in a temporary folder, runs MoveWindowPlaceKeys on it, and compares the
 * returned count with what QSettings or the raw bytes then show. The cases cover a full move, a
 * clash between an old and a new key, and files that must stay untouched.
 */
#include "model/window_place_keys.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace quorv::window_place_keys_test {
namespace {

// A window-place file as an earlier version left it: every window under its
// old name, with a key of another window and a group of another part of the
// program beside them.
constexpr const char* OldFile =
    "[TForm97]\ngeometry=@Rect(11 12 613 414)\n"
    "[TForm103]\ngeometry=@Rect(21 22 623 424)\n"
    "[TForm112]\ngeometry=@Rect(31 32 633 434)\n"
    "[TForm46]\ngeometry=@ByteArray(notice)\n"
    "[TForm116]\ngeometry=@Rect(41 42 643 444)\n"
    "[Form110]\nGeometry=@ByteArray(node)\n"
    "[Form111]\nGeometry=@ByteArray(value)\n"
    "[TPlotGeometrie3D]\ngeometry=@Rect(51 52 653 454)\n"
    "[TStartBerekening]\ngeometry=@Rect(61 62 663 464)\n"
    "[TQV2_Eenheden]\npos=@Point(71 72)\n"
    "[TQV2_property_edit]\ngeometry=@Rect(81 82 683 484)\n"
    "[TConversieDXF_Quorvel]\nGeometry=@ByteArray(dxf)\n"
    "[Qv2KzVbld]\nRect=@Rect(91 92 693 494)\n"
    "[Qv2_3D_Rekenvoorbeelden]\nRect=@Rect(101 102 703 504)\n"
    "[AardbevingsBelasting]\nPlace=@Point(5 6)\n"
    "[QUORV2.Instel]\nTaal\\Taal=1\n";

struct Moved {
  const char* to;
  QVariant value;
};

// Only the group is renamed; the key after the slash keeps its spelling, so TForm46/geometry stays
// lower case and Form110/Geometry keeps its capital. The QRect arguments are x, y, width and
// height, in the order of @Rect(11 12 613 414).
const Moved Expected[] = {
    {"beamProperties3D/geometry", QRect(11, 12, 613, 414)},
    {"beamPropertiesGeneration3D/geometry", QRect(21, 22, 623, 424)},
    {"clickedBeamProperties3D/geometry", QRect(31, 32, 633, 434)},
    {"progressNotice/geometry", QByteArray("notice")},
    {"errorListWindow/geometry", QRect(41, 42, 643, 444)},
    {"clickedNode3D/Geometry", QByteArray("node")},
    {"clickedValue3D/Geometry", QByteArray("value")},
    {"window3D/geometry", QRect(51, 52, 653, 454)},
    {"startCalculation/geometry", QRect(61, 62, 663, 464)},
    {"units/pos", QPoint(71, 72)},
    {"propertyCalculator/geometry", QRect(81, 82, 683, 484)},
    {"dxfFactor/Geometry", QByteArray("dxf")},
    {"exampleChoice/Rect", QRect(91, 92, 693, 494)},
    {"examples3D/Rect", QRect(101, 102, 703, 504)},
};

struct PlaceFile {
  QTemporaryDir dir;
  // Built from dir, so it must stay declared after it; the folder and the file in it are removed
  // with the struct.
  QString path = dir.filePath(QStringLiteral("SettingsQuorvel.ini"));
  void Write(const QByteArray& bytes) const {
    QFile file(path);
    // A failed ASSERT returns from Write only, so the calling test would carry on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray Bytes() const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST(WindowPlaceKeys, AFileOfOldKeysKeepsEveryPlaceUnderTheWindowsNameAndNothingElseMoves) {
  PlaceFile file;
  file.Write(OldFile);
  EXPECT_EQ(MoveWindowPlaceKeys(file.path), 14);

  // Opened after the move, so it reads the rewritten file.
  const QSettings place(file.path, QSettings::IniFormat);
  for (const Moved& m : Expected) {
    EXPECT_TRUE(place.contains(QString::fromLatin1(m.to))) << m.to;
    EXPECT_EQ(place.value(QString::fromLatin1(m.to)), m.value) << m.to;
  }
  for (const MovedPlaceKey& key : MovedWindowPlaceKeys())
    EXPECT_FALSE(place.contains(QString::fromLatin1(key.from))) << key.from;
  EXPECT_EQ(place.value(QStringLiteral("AardbevingsBelasting/Place")), QVariant(QPoint(5, 6)));
  EXPECT_EQ(place.value(QStringLiteral("QUORV2.Instel/Taal/Taal")).toString(), QStringLiteral("1"));
  // The 14 moved keys plus the two left alone: no key was lost and no stray one added.
  EXPECT_EQ(place.allKeys().size(), 16);

  // Read once: a second start finds nothing to move and leaves the file as it is.
  const QByteArray moved = file.Bytes();
  EXPECT_EQ(MoveWindowPlaceKeys(file.path), 0);
  EXPECT_EQ(file.Bytes(), moved);
}

TEST(WindowPlaceKeys, ANewerPlaceUnderTheNewNameWinsAndTheOldKeyGoes) {
  PlaceFile file;
  file.Write(
      "[TForm97]\ngeometry=@Rect(1 2 300 400)\n[beamProperties3D]\ngeometry=@Rect(5 6 700 800)\n");
  // The old key counts as moved even though its value is dropped.
  EXPECT_EQ(MoveWindowPlaceKeys(file.path), 1);
  const QSettings place(file.path, QSettings::IniFormat);
  EXPECT_EQ(place.value(QStringLiteral("beamProperties3D/geometry")),
            QVariant(QRect(5, 6, 700, 800)));
  EXPECT_FALSE(place.contains(QStringLiteral("TForm97/geometry")));
}

TEST(WindowPlaceKeys, AnAbsentOrDamagedFileIsLeftAsItIs) {
  PlaceFile absent;
  EXPECT_EQ(MoveWindowPlaceKeys(absent.path), 0);
  // Looking for old keys must not create an empty settings file.
  EXPECT_FALSE(QFile::exists(absent.path));

  // A line end lost in a long group: a write would keep only what parsed.
  PlaceFile damaged;
  // Place= follows the second group header without a line break. The valid old key before it would
  // normally be moved, but here the whole file must keep its bytes.
  const QByteArray bytes =
      "[TForm97]\ngeometry=@Rect(1 2 300 400)\n[AardbevingsBelasting]Place=@Point(5 6)\n";
  damaged.Write(bytes);
  EXPECT_EQ(MoveWindowPlaceKeys(damaged.path), 0);
  EXPECT_EQ(damaged.Bytes(), bytes);
}

}  // namespace
}  // namespace quorv::window_place_keys_test
