#!/bin/sh
# version.sh <pendric>: the version line alone on standard error, status 0,
# also when help is asked for or the input file is missing.
set -u
pendric=$1
line='^VANTO CIDL Compiler [0-9]+\.[0-9]+\.[0-9]+ \(built on [A-Z][a-z][a-z] [ 0-9][0-9] [0-9]{4} at [0-9]{2}:[0-9]{2}:[0-9]{2}\)$'
fail=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for args in "--version" "--version --help" "--help-html --version" "--version -- missing.cidl"; do
  # shellcheck disable=SC2086
  "$pendric" $args > "$tmp/out" 2> "$tmp/err" < /dev/null
  status=$?
  if [ "$status" != 0 ]; then
    echo "$args: exit status $status"; fail=1
  fi
  if [ -s "$tmp/out" ]; then
    echo "$args: unexpected standard output"; fail=1
  fi
  if [ "$(wc -l < "$tmp/err")" != 1 ] || ! grep -Eq "$line" "$tmp/err"; then
    echo "$args: standard error is not the version line:"; cat "$tmp/err"; fail=1
  fi
done

exit $fail
