#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
# MENUMAKER_PRESET picks the preset (dev by default; CI uses ci).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
preset="${MENUMAKER_PRESET:-dev}"
export QT_QPA_PLATFORM=offscreen
cmake --workflow --preset "$preset"
