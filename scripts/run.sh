#!/usr/bin/env bash
# Builds Quorvex and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Parallel build jobs: JOBS, or every core.
cmake --build build -j "${JOBS:-$(nproc)}" --target quorvex
exec build/quorvex "$@"
