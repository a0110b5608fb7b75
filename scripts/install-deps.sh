#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running Orvane
# need, when any of them is missing. Uses sudo only when not run as root.
set -euo pipefail

packages=(
  cmake g++ make            # the build
  qt6-base-dev qt6-svg-dev  # Qt 6 Widgets (with its OpenGL and Vulkan headers) and the SVG renderer
  qt6-qpa-plugins           # Qt's windowing plugins: xcb for the desktop, offscreen for the tests
  libgtest-dev              # the tests
  fonts-dejavu-core         # a font for the windows' texts
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if ((${#missing[@]} == 0)); then
  echo "install-deps: every package is installed"
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
else
  as_root=(sudo)
fi
echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
