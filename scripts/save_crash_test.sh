#!/usr/bin/env bash
# save_crash_test.sh [ROUNDS] [SAVE_TOOL]: the save files under real crashes and a real full disk.
#  1. A process saving in a loop is killed (kill -9) at ROUNDS random moments (default 300); after each
#     kill a fresh process must find a whole save that is one of the saved states, never an older one
#     than the last found.
#  2. As root: a 64 KiB tmpfs is filled up, then made read-only; a save there must fail with a clear
#     log line and leave the last good save readable.
#  3. Damaged and left-over files on the real file system: each gives a log line and no crash.
# SAVE_TOOL defaults to the Release build's, then the test build's (scripts/build.sh builds them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-300}
tool=${2:-}
if [ -z "$tool" ]; then
  for candidate in "$root/build/release/tests/save_tool" "$root/build/test/tests/save_tool"; do
    [ -x "$candidate" ] && { tool=$candidate; break; }
  done
fi
[ -x "$tool" ] || { echo "no save_tool: build first (scripts/build.sh build/release Release)" >&2; exit 1; }
work=$(mktemp -d)
mounted=""
cleanup() {
  [ -n "$mounted" ] && umount "$mounted" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# ---- 1. kill -9 at random moments ----
saves="$work/kill"
mkdir -p "$saves"
last=0 none=0 recovered=0 removed=0
start=$(date +%s)
for ((round = 1; round <= rounds; round++)); do
  "$tool" soak "$saves" $((last + 1)) 2>/dev/null &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 120)))"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  set +e
  found=$("$tool" check "$saves" 2>"$work/check.log")
  status=$?
  set -e
  grep -q "Recovered the save" "$work/check.log" && recovered=$((recovered + 1))
  grep -q "Removed the unfinished save" "$work/check.log" && removed=$((removed + 1))
  case $status in
    0) [ "$found" -ge "$last" ] || fail "round $round found state $found after state $last"
       last=$found ;;
    2) [ "$last" -eq 0 ] || fail "round $round found no save after state $last"
       none=$((none + 1)) ;;
    *) fail "round $round: $found ($(cat "$work/check.log"))" ;;
  esac
done
echo "kill -9: $rounds rounds in $(( $(date +%s) - start )) s, every restart found a whole saved state" \
     "(last state $last; $none kills before the first save; unfinished .temp removed $removed times," \
     "recovered $recovered times)"

# ---- 2. a full disk and a read-only disk ----
if [ "$(id -u)" -eq 0 ] && mkdir -p "$work/tmpfs" && mount -t tmpfs -o size=64k tmpfs "$work/tmpfs" 2>/dev/null; then
  mounted="$work/tmpfs"
  disk="$work/tmpfs"
  "$tool" save "$disk" 5 2>/dev/null || fail "the first save on the small disk"
  dd if=/dev/zero of="$disk/filler" bs=1k count=1024 2>/dev/null || true
  if "$tool" save "$disk" 6 2>"$work/full.log"; then fail "a save on a full disk was reported as done"; fi
  grep -q "Error writing save file!: .*No space left on device" "$work/full.log" || fail "no clear log line: $(cat "$work/full.log")"
  [ "$("$tool" check "$disk" 2>/dev/null)" = 5 ] || fail "the last good save was lost on a full disk"
  [ ! -e "$disk/data.txt.temp" ] || fail "a .temp was left on the full disk"
  echo "full disk: $(grep -o 'Error writing save file!:.*' "$work/full.log" | head -1)"
  rm "$disk/filler"
  "$tool" save "$disk" 7 2>/dev/null || fail "saving once there is room again"
  mount -o remount,ro "$disk"
  if "$tool" save "$disk" 8 2>"$work/ro.log"; then fail "a save on a read-only disk was reported as done"; fi
  grep -q "Error writing save file!: .*Read-only file system" "$work/ro.log" || fail "no clear log line: $(cat "$work/ro.log")"
  [ "$("$tool" check "$disk" 2>/dev/null)" = 7 ] || fail "the last good save was lost on a read-only disk"
  echo "read-only folder: $(grep -o 'Error writing save file!:.*' "$work/ro.log" | head -1)"
  umount "$disk"
  mounted=""
else
  echo "full disk: skipped (needs root to mount a tmpfs)"
fi

# ---- 3. damaged and left-over files ----
damaged="$work/damaged"
for kind in empty truncated garbage temp-only partial-temp; do
  rm -rf "$damaged"
  mkdir -p "$damaged"
  "$tool" save "$damaged" 3 2>/dev/null
  case $kind in
    empty) : > "$damaged/data.txt"; expected=none ;;
    truncated) head -c 100 "$damaged/data.txt" > "$damaged/cut" && mv "$damaged/cut" "$damaged/data.txt"; expected=none ;;
    garbage) head -c 3000 /dev/urandom > "$damaged/data.txt"; expected=none ;;
    temp-only) mv "$damaged/data.txt" "$damaged/data.txt.temp"; expected=3 ;;
    partial-temp) head -c 100 "$damaged/data.txt" > "$damaged/data.txt.temp"; expected=3 ;;
  esac
  set +e
  found=$("$tool" check "$damaged" 2>"$work/damaged.log")
  set -e
  [ "$found" = "$expected" ] || fail "$kind: found $found, expected $expected"
  echo "$kind: $(head -1 "$work/damaged.log")"
  "$tool" save "$damaged" 4 2>/dev/null || fail "$kind: the next save"
  [ "$("$tool" check "$damaged" 2>/dev/null)" = 4 ] || fail "$kind: the next save does not read back"
done
echo "all save crash tests passed"
