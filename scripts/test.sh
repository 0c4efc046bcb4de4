#!/bin/sh
# Set-up, a build under AddressSanitizer and UndefinedBehaviorSanitizer in
# build-test/, and the whole test suite.
set -eu
cd "$(dirname "$0")/.."

sh scripts/setup.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DPENDRIC_SANITIZE=ON
cmake --build build-test -j"$(nproc)"
cd build-test
ctest -j"$(nproc)" --output-on-failure
