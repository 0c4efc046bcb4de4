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
#   expected/stdout-parts/
#                    optional, in place of expected/stdout: standard output
#                    is these files one after the other, in name order; a
#                    part whose name ends in "+banner" is preceded by the
#                    generated-file banner (tests/data/banner)
#   from             optional: a case directory, relative to this one,
#                    whose input files (all but cmd, stdin, from and
#                    expected) are copied into the run first, so that
#                    variants of one fixture share its input
#   file-size-limit  optional: the largest file, in bytes, that the run may
#                    write; every run starts with SIGXFSZ at its default
#                    disposition, so a write beyond the limit fails rather
#                    than kills the run only because the program sees to it
#   links            optional: symbolic links to make in the run, one per
#                    line as "<name> <target>" (a target such as /dev/full
#                    would read as zeros for ever if it were committed as a
#                    link, so none is)
#   expected/files/  optional: files the run must create, exactly
#   expected/after-banner/
#                    optional: files the run must create that begin with
#                    the generated-file banner (tests/data/banner), each
#                    followed by exactly this text
#   expected/unchecked
#                    optional: shell patterns, one per line, of created
#                    files that this case leaves to other cases (the files
#                    of generators that it is not about)
#   expected/removed optional: files of the run's inputs, one per line,
#                    that the run must remove
#   A created file listed in none of these fails the case, and so does an
#   input file that the run changed or removed unless expected/files,
#   expected/after-banner, expected/unchecked or expected/removed names it.
set -u
pendric=$1
case_dir=$2
work=$3
banner=$(cd "$(dirname "$0")/../data" && pwd)/banner

rm -rf "$work"
mkdir -p "$work/run"

copy_inputs() { # <dir> <skip-run-files>
  for f in "$1"/* "$1"/.[!.]*; do
    [ -e "$f" ] || [ -L "$f" ] || continue
    case $(basename "$f") in
      expected) continue ;;
      links|file-size-limit) continue ;;
      cmd|stdin|from) [ "$2" = yes ] && continue ;;
    esac
    cp -RP "$f" "$work/run/"
  done
  if [ -f "$1/links" ]; then
    while read -r name target || [ -n "$name" ]; do
      [ -n "$name" ] || continue
      ln -sfn "$target" "$work/run/$name"
    done < "$1/links"
  fi
}

if [ -f "$case_dir/from" ]; then
  copy_inputs "$case_dir/$(head -n 1 "$case_dir/from")" yes
fi
copy_inputs "$case_dir" no
(cd "$work/run" && find . -type f -exec md5sum {} +) > "$work/before-sums"
sed 's/^[^ ]*  //' "$work/before-sums" | sort > "$work/before"

stdin=/dev/null
[ -f "$case_dir/stdin" ] && stdin=$(cd "$case_dir" && pwd)/stdin

# Read the arguments one per line into the positional parameters.
set --
while IFS= read -r arg || [ -n "$arg" ]; do
  set -- "$@" "$arg"
done < "$case_dir/cmd"

# Run it as plain "pendric", found on PATH, so that texts naming the program
# do not depend on where it was built.
pendric_dir=$(cd "$(dirname "$pendric")" && pwd)
limit=
[ -f "$case_dir/file-size-limit" ] &&
  limit="prlimit --fsize=$(cat "$case_dir/file-size-limit")"
# SIGXFSZ is reset, whatever the caller left it at, so that the program's
# own handling of the file-size limit is what a case checks.
(cd "$work/run" && PATH="$pendric_dir:$PATH" env --default-signal=XFSZ \
   $limit "$(basename "$pendric")" \
   "$@" < "$stdin" > "$work/stdout" 2> "$work/stderr")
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
if [ -d "$case_dir/expected/stdout-parts" ]; then
  : > "$work/expected-stdout"
  for part in "$case_dir/expected/stdout-parts"/*; do
    [ -f "$part" ] || continue
    case $part in *+banner) cat "$banner" >> "$work/expected-stdout" ;; esac
    cat "$part" >> "$work/expected-stdout"
  done
  compare stdout "$work/expected-stdout" "$work/stdout"
else
  compare stdout "$case_dir/expected/stdout" "$work/stdout"
fi

(cd "$work/run" && find . -type f | sort) > "$work/after"
comm -13 "$work/before" "$work/after" > "$work/created-all"

# Inputs that the run changed count as created; those it removed must be
# expected gone.
comm -23 "$work/before" "$work/after" > "$work/removed"
while read -r sum f; do
  [ -f "$work/run/$f" ] || continue
  now=$(md5sum < "$work/run/$f" | cut -d ' ' -f 1)
  [ "$now" = "$sum" ] || echo "$f" >> "$work/created-all"
done < "$work/before-sums"
sort -o "$work/created-all" "$work/created-all"
: > "$work/wanted-removed"
if [ -f "$case_dir/expected/removed" ]; then
  while IFS= read -r f || [ -n "$f" ]; do
    [ -n "$f" ] && echo "./${f#./}" >> "$work/wanted-removed"
  done < "$case_dir/expected/removed"
fi
sort -o "$work/wanted-removed" "$work/wanted-removed"
if ! cmp -s "$work/wanted-removed" "$work/removed"; then
  echo "--- removed inputs differ (expected vs actual):"
  diff -u "$work/wanted-removed" "$work/removed"
  fail=1
fi
: > "$work/created"
while IFS= read -r f; do
  skip=no
  if [ -f "$case_dir/expected/unchecked" ]; then
    while IFS= read -r pattern || [ -n "$pattern" ]; do
      [ -n "$pattern" ] || continue
      # shellcheck disable=SC2254
      case ${f#./} in $pattern) skip=yes ;; esac
    done < "$case_dir/expected/unchecked"
  fi
  [ $skip = yes ] || echo "$f" >> "$work/created"
done < "$work/created-all"
list_files() { # <dir>
  [ -d "$1" ] && (cd "$1" && find . -type f)
}
{
  list_files "$case_dir/expected/files"
  list_files "$case_dir/expected/after-banner"
} | sort > "$work/wanted"
if ! cmp -s "$work/wanted" "$work/created"; then
  echo "--- created files differ (expected vs actual):"
  diff -u "$work/wanted" "$work/created"
  fail=1
fi
while IFS= read -r f; do
  [ -f "$work/run/$f" ] || continue
  if [ -f "$case_dir/expected/files/$f" ]; then
    compare "$f" "$case_dir/expected/files/$f" "$work/run/$f"
  else
    cat "$banner" "$case_dir/expected/after-banner/$f" > "$work/with-banner"
    compare "$f" "$work/with-banner" "$work/run/$f"
  fi
done < "$work/wanted"

exit $fail
