#!/usr/bin/env bash
# Fails when a layer includes a layer above it. Dependencies point down only:
#   app -> scenes -> game -> platform -> engine; SDL only in app.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root/src"
status=0
forbid() {  # forbid LAYER PATTERN WHAT
  local found
  found=$(grep -rnE "^\s*#\s*include\s*[<\"]($2)" "$1" || true)
  if [ -n "$found" ]; then
    echo "$1/ must not include $3:" >&2
    echo "$found" | sed 's/^/  /' >&2
    status=1
  fi
}
forbid engine   'platform/|game/|scenes/|app/|SDL' 'platform, game, scenes, app or SDL'
forbid platform 'game/|scenes/|app/|SDL'           'game, scenes, app or SDL'
forbid game     'scenes/|app/|SDL'                 'scenes, app or SDL'
forbid scenes   'app/|SDL'                         'app or SDL'
[ $status -eq 0 ] && echo "layers include only downwards"
exit $status
