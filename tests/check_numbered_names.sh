#!/usr/bin/env bash
# The windows are named after what they are and their handlers after what the
# user does there; the numbered names of the forms they were first drawn from
# (TForm12, Form97, BitBtn4Click, StringGrid9Enter) are not to come back.
# Checks every source and build file of src/, tests/ and bench/ and every
# file name:
#   - a window's numbered name (TForm12, Form97) anywhere, strings too, since
#     window-command keys, object names and settings keys are names of windows;
#   - a handler named after a numbered control (BitBtn4Click) outside string
#     literals: a control's own object name ("BitBtn4", "RadioGroup1Item2")
#     may stay, as tests find controls by it.
# The settings keys that moved keep their old names in the one table that
# moves them and in its test.
# Usage: check_numbered_names.sh ROOT (the repository). Prints each hit with
# its file and line, and exits 1 when there is one.
set -uo pipefail
root=${1:?usage: check_numbered_names.sh ROOT}
cd "$root" || exit 2
status=0
names=$(find src tests bench -type f | sort | grep -E '(^|/)[^/]*[Ff]orm[0-9][^/]*$')
if [[ -n $names ]]; then
  sed 's/$/: a numbered window name in the file name/' <<<"$names"
  status=1
fi
hits=$(find src tests bench -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.sh' \
  -o -name '*.txt' -o -name '*.cmake' \) ! -path tests/check_numbered_names.sh -print0 | sort -z |
  xargs -0 perl -ne '
    BEGIN {
      $window = qr/\bT?Form[0-9]+/;
      $controls = "BitBtn|Button|SpeedButton|StringGrid|MaskEdit|Edit|ComboBox|CheckBox|" .
                  "RadioButton|RadioGroup|Timer|PaintBox|Image|Panel|TabControl|PageControl|" .
                  "UpDown|ListBox|Memo|RichEdit|TrackBar|ScrollBar|MenuItem";
      $handler = qr/\b(?:$controls)[0-9]+[A-Z]\w*/;
      $moved = qr{^(?:src/model/window_place_keys\.cpp|tests/model/window_place_keys_test\.cpp)$};
    }
    (my $code = $_) =~ s/"(?:[^"\\\n]|\\.)*"/""/g;
    if ((($ARGV !~ $moved) && /$window/) || $code =~ $handler) { chomp; print "$ARGV:$.: $_\n" }
    close ARGV if eof;')
if [[ -n $hits ]]; then
  echo "$hits"
  status=1
fi
exit $status
