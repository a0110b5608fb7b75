#!/usr/bin/env bash
# Installs what is missing, builds Orvane and starts it.
# The build directory is build/ unless ORVANE_BUILD_DIR names another.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORVANE_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh"
# A warning does not stop a user from running Orvane (test.sh, which shares
# the build directory, turns warnings into errors again).
cmake -S "$root" -B "$build" -DORVANE_WERROR=OFF
cmake --build "$build" --target orvane -j"$(nproc)"
exec "$build/orvane" "$@"
