#!/bin/sh
# run-case.sh <pendric> <case-dir> <work-dir>
#
# A case directory holds:
#   cmd              the arguments, one per line (an empty line is an empty
#                    argument); the program is invoked as plain "pendric";
#                    the run happens in a fresh copy of the case directory,
#                    without "expected"
#   stdin            optional: fed to standard input (else /dev/null)
#   expected/status  the exit status (255 for -1)
#   expected/stderr  optional: standard error, exactly (absent: must be empty)
#   expected/stdout  optional: standard output, exactly (absent: must be empty)
#   expected/files/  optional: every file the run must create, exactly; a
#                    created file not listed there fails the case
set -u
pendric=$1
case_dir=$2
work=$3

rm -rf "$work"
mkdir -p "$work/run"
for f in "$case_dir"/* "$case_dir"/.[!.]*; do
  [ -e "$f" ] || continue
  [ "$(basename "$f")" = expected ] && continue
  cp -R "$f" "$work/run/"
done
(cd "$work/run" && find . -type f | sort) > "$work/before"

stdin=/dev/null
[ -f "$case_dir/stdin" ] && stdin="$case_dir/stdin"

# Read the arguments one per line into the positional parameters.
set --
while IFS= read -r arg || [ -n "$arg" ]; do
  set -- "$@" "$arg"
done < "$case_dir/cmd"

# Run it as plain "pendric", found on PATH, so that texts naming the program
# do not depend on where it was built.
pendric_dir=$(cd "$(dirname "$pendric")" && pwd)
(cd "$work/run" && PATH="$pendric_dir:$PATH" "$(basename "$pendric")" "$@" \
   < "$stdin" > "$work/stdout" 2> "$work/stderr")
status=$?

fail=0
expected_status=$(cat "$case_dir/expected/status")
if [ "$status" != "$expected_status" ]; then
  echo "exit status: expected $expected_status, got $status"
  fail=1
fi

compare() { # <what> <expected-file-or-empty> <actual-file>
  if [ -n "$2" ] && [ -f "$2" ]; then
    exp=$2
  else
    exp=/dev/null
  fi
  if ! cmp -s "$exp" "$3"; then
    echo "--- $1 differs (expected vs actual):"
    diff -u "$exp" "$3" | head -60
    fail=1
  fi
}

compare stderr "$case_dir/expected/stderr" "$work/stderr"
compare stdout "$case_dir/expected/stdout" "$work/stdout"

(cd "$work/run" && find . -type f | sort) > "$work/after"
comm -13 "$work/before" "$work/after" > "$work/created"
if [ -d "$case_dir/expected/files" ]; then
  (cd "$case_dir/expected/files" && find . -type f | sort) > "$work/wanted"
else
  : > "$work/wanted"
fi
if ! cmp -s "$work/wanted" "$work/created"; then
  echo "--- created files differ (expected vs actual):"
  diff -u "$work/wanted" "$work/created"
  fail=1
fi
while IFS= read -r f; do
  [ -f "$work/run/$f" ] && compare "$f" "$case_dir/expected/files/$f" "$work/run/$f"
done < "$work/wanted"

exit $fail
