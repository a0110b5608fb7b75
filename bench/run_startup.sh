#!/usr/bin/env bash
# Times Orvane's start-up against a bare Qt window, each as whole processes.
# Usage: bench/run_startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
# Measured on a real display server: without one (Qt's offscreen platform) the
# bare window never loads a font while Orvane does, which is not the start-up
# a user sees. With no display, a private Xvfb is started when available.
xvfb_pid=
if [[ -z "${DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  if command -v Xvfb >/dev/null; then
    Xvfb :87 -screen 0 1280x800x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill $xvfb_pid 2>/dev/null' EXIT
    export DISPLAY=:87
    sleep 1
  else
    echo "no display and no Xvfb: timing on the offscreen platform" >&2
    export QT_QPA_PLATFORM=offscreen
  fi
fi

median() {
  local program=$1 times=()
  "$program" >/dev/null 2>&1  # warm the file cache
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$program" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

orvane=$(median "$build/bench_startup_orvane")
bare=$(median "$build/bench_startup_bare")
ratio=$(awk -v o="$orvane" -v b="$bare" 'BEGIN {printf "%.2f", o / b}')
echo "bare window:     ${bare} us (median of $runs)"
echo "Orvane browser:  ${orvane} us (median of $runs)"
echo "ratio:           ${ratio} (target: at most 1.20)"
awk -v r="$ratio" 'BEGIN {exit !(r <= 1.2)}'
