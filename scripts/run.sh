#!/usr/bin/env bash
# Installs what is missing, builds Orvane and starts it.
# The build directory is build/ unless ORVANE_BUILD_DIR names another.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORVANE_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build"
cmake --build "$build" --target orvane -j"$(nproc)"
exec "$build/orvane" "$@"
