#!/usr/bin/env bash
# first_frame.sh [CARMERGE [RUNS [CARMERGE...]]]: how long the game takes from the start of its
# process to the first frame shown in its window, under Xvfb, on a fresh game, and the median of
# the runs. Any build works (it watches SDL_RenderPresent through a small preloaded library), so it
# can compare builds: given several, it takes turns between them, so that a busy machine weighs on
# each alike. Each build starts once unmeasured first, which fills its own cache of painted art
# (builds of different art would otherwise clear each other's).
# CPUS=0,1 runs the game and its X server on those processors only (taskset), as on a 2-core machine.
# COLD=1 measures every start with an empty cache of painted art, as on the first start after an update.
set -euo pipefail
bins=("$(realpath "${1:-build/release/carmerge}")")
runs=${2:-5}
for extra in "${@:3}"; do bins+=("$(realpath "$extra")"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/shim.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>
static struct timespec start;
__attribute__((constructor)) static void Started(void) { clock_gettime(CLOCK_MONOTONIC, &start); }
void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*);
    static int shown;
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    if (shown++ == 0) {
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        fprintf(stderr, "first frame %.1f ms\n",
                (now.tv_sec - start.tv_sec) * 1e3 + (now.tv_nsec - start.tv_nsec) / 1e6);
    }
}
C
cc -shared -fPIC -O2 -o "$work/shim.so" "$work/shim.c" -ldl
export SDL_AUDIODRIVER=dummy
pin=()
[[ -n "${CPUS:-}" ]] && pin=(taskset -c "$CPUS")
# One start of build number $1 with data folder $2 and art cache $3: its "first frame N ms" line.
start() {
  XDG_CACHE_HOME="$3" "${pin[@]}" xvfb-run -a -s "-screen 0 640x1000x24" bash -c \
    "LD_PRELOAD='$work/shim.so' timeout 5 '${bins[$1]}' --data-dir '$2' 2>&1 | grep -m1 '^first frame'" || true
}
for b in "${!bins[@]}"; do start "$b" "$work/warm$b" "$work/cache$b" >/dev/null; done
for i in $(seq "$runs"); do
  for b in "${!bins[@]}"; do
    cache="$work/cache$b"
    [[ -n "${COLD:-}" ]] && cache="$work/cold$b-$i"
    line=$(start "$b" "$work/data$b-$i" "$cache")
    echo "$line"
    [[ ${#bins[@]} -gt 1 ]] && echo "  (${bins[$b]})"
    echo "${line//[!0-9.]/}" >> "$work/times$b"
  done
done
echo "load: $(uptime | sed 's/.*load average/load average/')"
for b in "${!bins[@]}"; do
  median=$(sort -n "$work/times$b" | grep . | awk '{v[NR]=$1} END {print NR ? (NR % 2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2) : "none"}')
  echo "median ${median} ms of ${runs} runs${COLD:+ (art cache empty)}: ${bins[$b]}"
done
