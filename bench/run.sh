#!/usr/bin/env bash
# Measures the window on the real clock and the real event loop, started as the
# program starts it, and prints a summary:
#   - its CPU share idle, and under a full load (a spray every 3.5 s so that the mist
#     never stops, the slider a little or far off balance so that the droplet drifts,
#     the lift on, the stopwatch running);
#   - the stopwatch's reading against the wall clock, alone, under that load, and
#     with the event loop blocked once for 300 ms half way through.
#
# Usage: bash bench/run.sh [--quick] [--repeat N] [--display]
#   --quick      5-second runs, each case once: a smoke run of half a minute
#   --repeat N   run each case N times (default 3, or 1 with --quick)
#   --display    use the X display named by $DISPLAY (an Xvfb, say) instead of the
#                offscreen platform
# The defaults take about nine and a half minutes offscreen, eleven with --display.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

quick=0
repeat=""
platform=offscreen
while [ $# -gt 0 ]; do
    case "$1" in
    --quick) quick=1 ;;
    --repeat)
        repeat="${2:-}"
        shift
        ;;
    --display) platform=xcb ;;
    -h | --help)
        sed -n '2,/^set -euo/p' "${BASH_SOURCE[0]}" | sed '$d' | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *)
        echo "bench/run.sh: unknown option $1 (try --help)" >&2
        exit 2
        ;;
    esac
    shift
done
if [ -z "$repeat" ]; then
    repeat=$([ $quick -eq 1 ] && echo 1 || echo 3)
fi
if ! [[ "$repeat" =~ ^[1-9][0-9]*$ ]]; then
    echo "bench/run.sh: --repeat wants a whole number of 1 or more" >&2
    exit 2
fi
if [ "$platform" = xcb ] && [ -z "${DISPLAY:-}" ]; then
    echo "bench/run.sh: --display needs DISPLAY set, e.g. Xvfb :99 & DISPLAY=:99 bash bench/run.sh --display" >&2
    exit 2
fi

# The stopwatch is read after a minute, as the target asks; the CPU share needs no
# more than half of that when the window is idle.
if [ $quick -eq 1 ]; then
    idle_seconds=5 run_seconds=5
else
    idle_seconds=30 run_seconds=60
fi

ensure_packages "${run_packages[@]}"
build="$repo_root/build-bench"
cmake -S "$repo_root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOILDROP_BUILD_TESTS=OFF \
    -DOILDROP_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target oildrop_bench -j "$jobs" >/dev/null
bench="$build/bench/oildrop_bench"
export QT_QPA_PLATFORM="$platform"

results="$build/bench-results.txt"
: >"$results"

echo "oildrop benchmarks: $platform platform, $(nproc) cores, $repeat run(s) of each case"
echo "code: $(git -C "$repo_root" describe --always --dirty 2>/dev/null || echo unknown)"

# Runs one case and keeps its figures; prints them without the leading tag.
measure() {
    local line
    line=$("$bench" "$@" | grep '^RESULT ')
    echo "$line" >>"$results"
    echo "  ${line#RESULT }"
}

for ((i = 1; i <= repeat; i++)); do
    echo "round $i of $repeat"
    # The idle window does nothing at all, so offscreen, where each process has a
    # screen of its own, it runs beside the stopwatch alone without disturbing it;
    # that saves half a minute a round. On a shared display it could cover the other
    # window, so there it waits its turn.
    if [ "$platform" = offscreen ]; then
        measure --label idle --load idle --seconds "$idle_seconds" &
        idle=$!
        measure --label stopwatch --load stopwatch --seconds "$run_seconds"
        wait "$idle"
    else
        measure --label idle --load idle --seconds "$idle_seconds"
        measure --label stopwatch --load stopwatch --seconds "$run_seconds"
    fi
    measure --label loaded-small --load full --drift-volts 12 --seconds "$run_seconds"
    measure --label loaded-big-busy --load full --drift-volts 100 --busy-ms 300 --seconds "$run_seconds"
done

# Prints min, median and max of one figure of one case over its runs.
summarise() {
    local label=$1 key=$2 title=$3 target=${4:-}
    # The figures are written with a point; read them so whatever the user's locale.
    grep "label=$label " "$results" | sed -n "s/.* $key=\([^ ]*\).*/\1/p" | LC_ALL=C sort -g |
        LC_ALL=C awk -v label="$label" -v title="$title" -v target="$target" '
            { v[NR] = $1 }
            END {
                if (NR == 0) exit
                median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                printf "%-16s %-34s %10s %10s %10s  %s\n", label, title, v[1], median, v[NR], target
            }'
}

echo
echo "Cases: idle = window open, nothing running ($idle_seconds s); stopwatch = the stopwatch alone;"
echo "loaded-small = spray every 3.5 s, slider 12 V below balance, lift on, stopwatch running;"
echo "loaded-big-busy = the same with the slider 100 V below balance and the event loop"
echo "blocked 300 ms once half way. All but idle run $run_seconds s; the stopwatch is stopped"
echo "half a tick (25 ms) past that, so that its last tick is never a matter of microseconds."
echo
printf "%-16s %-34s %10s %10s %10s  %s\n" case figure min median max target
for label in idle stopwatch loaded-small loaded-big-busy; do
    summarise $label cpu_pct "CPU, % of one core" "$([[ $label == loaded* ]] && echo "<= 2")"
    summarise $label wakeups_per_s "wake-ups per s"
    summarise $label ticks_per_s "timer ticks per s"
    summarise $label cpu_us_per_tick "CPU per tick, us"
    summarise $label form_paints_per_s "paints per s: window"
    summarise $label field_paints_per_s "paints per s: field of view"
    summarise $label control_paints_per_s "paints per s: other controls"
    summarise $label form_px_per_paint "pixels per paint: window"
    summarise $label field_px_per_paint "pixels per paint: field of view"
    summarise $label sw_reading_s "stopwatch reading, s"
    summarise $label sw_wall_s "wall clock, s"
    summarise $label sw_diff_s "reading - wall, s" "within 0.1"
    summarise $label sw_lost_ticks "stopwatch ticks lost" "0"
    summarise $label sw_most_ticks_per_wakeup "most stopwatch ticks in a wake-up"
    summarise $label busy_ms "event loop blocked, ms"
done
echo
echo "Every run's figures are in $results"
