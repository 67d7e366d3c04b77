#!/usr/bin/env bash
# Fails when a folder includes one above it, or when anything but the platform includes a device library.
set -euo pipefail
cd "$(dirname "$0")/../.."

# From the bottom up. The folders of one layer may include each other.
layers=('platform' 'core' 'services' 'gui' 'fight battle' 'skills' 'shell progression economy' 'app')

faults=$(
  for ((i = 0; i < ${#layers[@]} - 1; ++i)); do
    above="${layers[*]:i+1}"
    for folder in ${layers[i]}; do
      grep -rnE "^#include \"(${above// /|})/" "src/$folder" || true
    done
  done
  grep -rnE '^#include <(SDL|AL/|al\.h|alc\.h|sqlite3|curl/|box2d/)' src --exclude-dir=platform || true
)
if [[ -n $faults ]]; then
  printf 'These includes break the layering of docs/architecture.md:\n%s\n' "$faults" >&2
  exit 1
fi
