#!/usr/bin/env bash
# Checks that each room of src/ leans only on the rooms below it, by the
# quoted includes of its files:
#   - no file outside a ui/ folder or src/app/ includes a ui/ header;
#   - src/model/ includes no other room;
#   - src/jobfile/ includes no engine, run control, shell or drawing header;
#   - neither engine includes the other engine, run control, the shell or
#     the drawing layer;
#   - the shared report vocabulary and output viewer (src/reports/) include
#     neither engine, run control, the shell nor the drawing layer;
#   - the section tables (src/sections/) lean only on the model and the job
#     files' texts: the windows that take sections from them sit above.
#   - the per-beam plots (src/beamplot2d/) lean on the 2D engine and the
#     drawing layer only, not on the 3D engine, run control, the shell or a
#     plot window, and their beam evaluation not even on the drawing layer,
#     so that the engine's own checks can call it.
# Usage: check_layers.sh SRC_DIR. Prints every include that breaks a rule.
set -uo pipefail
src=${1:?usage: check_layers.sh SRC_DIR}
cd "$src" || exit 2
status=0

# Every quoted include of the logic files of room $1 (not its ui/ folder),
# as "file:line:included path".
includes() {
  local files
  files=$(find "$1" -path "$1/ui" -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print)
  [ -z "$files" ] && return 0
  # shellcheck disable=SC2086
  grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' $files |
    sed -E 's/^([^:]*:[0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1:\2/'
}

# Reports the includes (from stdin) whose path matches the pattern $2.
forbid() {
  local rule=$1 pattern=$2 hit
  while IFS= read -r hit; do
    [[ ${hit##*:} =~ $pattern ]] || continue
    echo "$rule: ${hit%:*} includes \"${hit##*:}\""
    status=1
  done
}

for room in */; do
  room=${room%/}
  [ "$room" = app ] && continue
  forbid "logic includes a window header" '(^|/)ui/' < <(includes "$room")
done
# Anything but model/ itself.
forbid "the model includes another room" '^([^m]|m[^o]|mo[^d]|mod[^e]|mode[^l]|model[^/])' \
  < <(includes model)
forbid "job files include a layer above them" '^(engine2d|engine3d|runcontrol|shell|draw2d)/' \
  < <(includes jobfile)
forbid "the 2D engine leans on a room beside or above it" '^(engine3d|runcontrol|shell|draw2d)/' \
  < <(includes engine2d)
forbid "the 3D engine leans on a room beside or above it" '^(engine2d|runcontrol|shell|draw2d)/' \
  < <(includes engine3d)
forbid "the report vocabulary leans on a room above it" \
  '^(engine2d|engine3d|runcontrol|shell|draw2d)/' < <(includes reports)
forbid "the section tables lean on a room above them" \
  '^(engine2d|engine3d|runcontrol|shell|draw2d|input2d|input3d|beamprops2d|beamprops3d|design|reports)/' \
  < <(includes sections)
forbid "the per-beam plots lean on a room beside or above them" \
  '^(engine3d|runcontrol|shell|plotwindow2d)/' < <(includes beamplot2d)
forbid "the per-beam evaluation leans on the drawing layer" '^draw2d/' \
  < <(includes beamplot2d | grep '^beamplot2d/compute_beam_2d\.h:')
exit $status
