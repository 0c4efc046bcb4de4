#!/bin/sh
# Installs, with apt-get, whatever pendric needs to build and test that this
# machine lacks. Run as root on Debian 12.
set -eu

packages="g++ cmake make libboost1.74-dev libboost-regex1.74-dev
libboost-filesystem1.74-dev libgtest-dev libgmock-dev diffutils libxml2-utils"

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  # shellcheck disable=SC2086
  apt-get install -y --no-install-recommends $missing
fi
