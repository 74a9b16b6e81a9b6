/*
 * Renames old keys in the window-place file by walking one table of old and new names.
 * MovedWindowPlaceKeys exposes the same table that MoveWindowPlaceKeys works from, so a pair added
 * there reaches both.
 */
#include "model/window_place_keys.h"

#include <QFileInfo>
#include <QSettings>
#include <array>

#include "model/settings_store.h"

namespace quorv {

namespace {

// The old keys are the names earlier versions wrote; they stay here, and only
// here, so that their files can still be read.
constexpr std::array<MovedPlaceKey, 14> Moved{{
    {"TForm97/geometry", "beamProperties3D/geometry"},
    {"TForm103/geometry", "beamPropertiesGeneration3D/geometry"},
    {"TForm112/geometry", "clickedBeamProperties3D/geometry"},
    {"TForm46/geometry", "progressNotice/geometry"},
    {"TForm116/geometry", "errorListWindow/geometry"},
    {"Form110/Geometry", "clickedNode3D/Geometry"},
    {"Form111/Geometry", "clickedValue3D/Geometry"},
    {"TPlotGeometrie3D/geometry", "window3D/geometry"},
    {"TStartBerekening/geometry", "startCalculation/geometry"},
    {"TQV2_Eenheden/pos", "units/pos"},
    {"TQV2_property_edit/geometry", "propertyCalculator/geometry"},
    {"TConversieDXF_Quorvel/Geometry", "dxfFactor/Geometry"},
    {"Qv2KzVbld/Rect", "exampleChoice/Rect"},
    {"Qv2_3D_Rekenvoorbeelden/Rect", "examples3D/Rect"},
}};

}  // namespace

std::span<const MovedPlaceKey> MovedWindowPlaceKeys() {
  return Moved;
}

int MoveWindowPlaceKeys(const QString& placeFile) {
  // Both checks come before QSettings opens the file, because from then on a change would be
  // written back to it.
  if (!QFileInfo::exists(placeFile) || !SettingsStore(placeFile).Parses()) return 0;
  QSettings place(placeFile, QSettings::IniFormat);
  int moved = 0;
  for (const MovedPlaceKey& key : Moved) {
    const QString from = QString::fromLatin1(key.from);
    // After a completed move the old keys are gone, so a later run skips each pair, counts 0 and
    // does not sync.
    if (!place.contains(from)) continue;
    const QString to = QString::fromLatin1(key.to);
    if (!place.contains(to)) place.setValue(to, place.value(from));
    place.remove(from);
    // Counts the removed old key even when its value was dropped in favour of an existing new one.
    ++moved;
  }
  if (moved > 0) place.sync();
  return moved;
}

}  // namespace quorv
