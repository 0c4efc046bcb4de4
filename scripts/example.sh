#!/bin/sh
# Set-up, a Release build in build/, and pendric run on the bundled example.
set -eu
cd "$(dirname "$0")/.."

sh scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPENDRIC_TESTS=OFF
cmake --build build -j"$(nproc)"

# "--" ends the options: a flag followed directly by a word would take that
# word as its value.
./build/compiler/pendric --preprocess-only -- examples/Hello.cidl

# The generated files land in the current directory: run in a directory of
# their own.
rm -rf build/example
mkdir -p build/example
cd build/example
../compiler/pendric --gen-exec-impl -- ../../examples/Hello.cidl
for f in *; do
  echo "==== build/example/$f"
  cat "$f"
done
