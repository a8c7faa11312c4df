#!/usr/bin/env bash
# first_frame.sh [CARMERGE [RUNS]]: how long the game takes from the start of its process to the
# first frame shown in its window, under Xvfb, on a fresh game; the first run may fill the cache of
# painted art, later runs take it from there. Any build works (it watches SDL_RenderPresent
# through a small preloaded library), so it can compare builds.
set -euo pipefail
bin=$(realpath "${1:-build/release/carmerge}")
runs=${2:-5}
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
export XDG_CACHE_HOME="$work/cache" SDL_AUDIODRIVER=dummy
for i in $(seq "$runs"); do
  xvfb-run -a -s "-screen 0 640x1000x24" bash -c \
    "LD_PRELOAD='$work/shim.so' timeout 5 '$bin' --data-dir '$work/data$i' 2>&1 | grep -m1 'first frame'" || true
done
