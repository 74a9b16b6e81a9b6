#!/usr/bin/env bash
# CI builds the test programs as unity builds, where the files of one batch
# share a translation unit: two files' helpers of one name would meet there.
# So every test file keeps its code in a namespace named after the file,
# quorv::<file name> (or quorv::<shared namespace>::<file name>); this check
# finds a file that opens another namespace first, before a batch happens to
# put it beside a file with the same helper names.
# The benchmark program is built so too. Usage: check_test_namespaces.sh
# DIR... (the tests and bench folders). Prints each file that breaks the
# rule with its first namespace line, and exits 1 when there is one.
set -euo pipefail
status=0
while IFS= read -r -d '' file; do
  stem=$(basename "$file" .cpp)
  first=$(grep -n -m1 -E '^namespace' "$file" || true)
  if [[ -z "$first" ]]; then
    continue
  fi
  if ! [[ "${first#*:}" =~ ^namespace\ quorv(::[A-Za-z0-9_]+)*::${stem}\ \{ ]]; then
    echo "$file:${first%%:*}: opens '${first#*:}', not namespace quorv::${stem}"
    status=1
  fi
done < <(find "$@" \( -name '*_test.cpp' -o -name '*_bench.cpp' \) -print0 | sort -z)
exit $status
