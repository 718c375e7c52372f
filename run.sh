#!/usr/bin/env bash
# Installs what is missing, builds, and starts Menu Maker with DIR (default: the current
# directory) as its working directory, where it lists images and writes its files.
set -euo pipefail
workdir="$(pwd)"
if [ $# -gt 0 ]; then
  workdir="$1"
fi
if [ ! -d "$workdir" ]; then
  echo "run.sh: '$workdir' is not a directory" >&2
  exit 1
fi
workdir="$(cd "$workdir" && pwd)"
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target menumaker
program="$(pwd)/build/release/src/app/menumaker"
cd "$workdir"
exec "$program"
