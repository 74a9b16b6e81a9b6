#!/usr/bin/env bash
# Checks that the rooms of src/ stand in layers, by the quoted includes of
# their files. The floor table is the one in src/README.md: one row per room
# (a folder of src/, and each ui/ folder as a room of its own), "| floor |
# room | ... |". The rules:
#   - every room of src/ stands on a floor of the table, and every room of the
#     table exists;
#   - a file includes its own room, a room on a lower floor, or a room of its
#     own floor listed above its own room in the table: the order of one
#     floor's rows is the order in which its rooms may lean on each other, so
#     that they make no circle and a new include that runs the other way is
#     seen at once;
#   - logic (a file outside a ui/ folder and outside src/app/) never includes
#     a ui/ header;
#   - only src/shell/ and src/app/ include the main window (src/shell/ui/);
#   - a window opens another window through the host, by its name: no ui/
#     file outside the shell and the entry point includes another room's
#     window header (a ui/ header named *_window*, *_windows*, *_dialog*,
#     *_form* or window_3d). The shared window pieces of grids/ui are no
#     window headers.
# Usage: check_layers.sh SRC_DIR. Prints every include that breaks a rule,
# with its file and line, and exits 1 when there is one.
set -uo pipefail
src=${1:?usage: check_layers.sh SRC_DIR}
cd "$src" || exit 2
[ -f README.md ] || { echo "no floor table: $src/README.md is missing"; exit 2; }

# The floor table, as "room floor" lines in the order of its rows.
table=$(awk -F'|' '
  /^\|[[:space:]]*[0-9]+[[:space:]]*\|/ {
    floor = $2; room = $3
    gsub(/[[:space:]`]/, "", floor); gsub(/[[:space:]`]/, "", room)
    print room, floor
  }' README.md)
[ -n "$table" ] && echo "$table" | awk 'NF != 2 { exit 1 }' ||
  { echo "the floor table of $src/README.md is empty or malformed"; exit 2; }

# The rooms that exist: every folder with sources, and every ui/ folder.
rooms=$(find . -mindepth 1 -maxdepth 2 -type d ! -name '.*' | sed 's|^\./||' |
  while read -r d; do
    case $d in
      */ui | */*/ui) echo "$d" ;;
      */*) ;;  # a deeper folder belongs to its room
      *) echo "$d" ;;
    esac
  done | sort)

# Every quoted include of src/ as "file<TAB>line<TAB>included path".
includes=$(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort |
  xargs grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
  sed -E 's/^([^:]*):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1\t\2\t\3/')

printf '%s\n' "$includes" | awk -F'\t' -v table="$table" -v rooms="$rooms" '
  function roomof(path,   n, p) {
    n = split(path, p, "/")
    if (n >= 3 && p[2] == "ui") return p[1] "/ui"
    if (n >= 2) return p[1]
    return ""
  }
  function report(msg) { print msg; bad = 1 }
  BEGIN {
    nt = split(table, t, "\n")
    for (i = 1; i <= nt; i++) {
      split(t[i], f, " ")
      if (f[1] in floor) report("the floor table names room " f[1] " twice")
      floor[f[1]] = f[2] + 0
      row[f[1]] = i
    }
    nr = split(rooms, r, "\n")
    for (i = 1; i <= nr; i++) {
      exists[r[i]] = 1
      if (!(r[i] in floor)) report("room " r[i] " stands on no floor of the table")
    }
    for (x in floor) if (!(x in exists)) report("the floor table names room " x ", which does not exist")
  }
  function breaks(rule) { why = why (why == "" ? "" : "; ") rule }
  {
    file = $1; line = $2; inc = $3
    from = roomof(file); to = roomof(inc)
    if (to == "" || !(to in floor) || from == to) next
    where = file ":" line ": includes \"" inc "\""
    why = ""
    fromui = (from ~ /\/ui$/); toui = (to ~ /\/ui$/)
    if (toui && !fromui && from != "app") breaks("logic includes a window header")
    if (to == "shell/ui" && from != "shell" && from != "app") breaks("only the shell includes the main window")
    if (fromui && toui && from != "shell/ui" && to != "grids/ui") {
      n = split(inc, p, "/")
      if (p[n] ~ /(_window|_windows|_dialog|_dialogs|_form)(_[a-z0-9]+)*\.h$/ || p[n] == "window_3d.h")
        breaks("a window includes another room'"'"'s window header (open it by its name)")
    }
    if (floor[to] > floor[from]) breaks("a room on a higher floor (" from " on " floor[from] ", " to " on " floor[to] ")")
    else if (floor[to] == floor[from] && row[to] > row[from])
      breaks("a room listed below its own on floor " floor[from] " (" to " below " from "): rooms of one floor include only the rooms above them in the table")
    if (why != "") report(where ": " why)
  }
  END { exit bad }'
