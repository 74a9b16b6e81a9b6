// The places of the windows (and a few window choices) kept in the program's
// window-place file ("SettingsQuorvel.ini" beside the settings file) are
// stored under the window's name ("beamProperties3D/geometry"). Earlier
// versions stored them under the old class and form names of the windows;
// MoveWindowPlaceKeys moves such keys once, at start, so that a user's window
// places survive the update.
#pragma once

#include <QString>
#include <span>

namespace quorv {

struct MovedPlaceKey {
  const char* from;
  const char* to;
};

// Every key that moved, old name first.
std::span<const MovedPlaceKey> MovedWindowPlaceKeys();

// For each moved key present in the file: its value goes to the new key unless
// that one is there already (a newer place), and the old key is removed. A file
// that is absent is left absent; a file that does not parse as a whole is left
// untouched, since writing it would keep only the part that parsed. Returns the
// number of keys removed.
int MoveWindowPlaceKeys(const QString& placeFile);

}  // namespace quorv
