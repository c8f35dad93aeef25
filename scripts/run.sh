#!/usr/bin/env bash
# Builds the game and runs it; arguments go to the game (for example --headless).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
build="${QUILLMERE_BUILD_DIR:-$root/build}"
exec "$build/src/quillmere" "$@"
