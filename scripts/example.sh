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
# Checks the example and the file it includes; prints nothing when clean.
./build/compiler/pendric examples/Hello.cidl
echo "examples/Hello.cidl: no errors"
