#!/usr/bin/env bash
# Builds oildrop and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${run_packages[@]}"
cmake -S "$repo_root" -B "$repo_root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOILDROP_BUILD_TESTS=OFF >/dev/null
cmake --build "$repo_root/build" --target oildrop -j "$jobs"
exec "$repo_root/build/app/oildrop"
