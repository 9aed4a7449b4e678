#!/usr/bin/env bash
# Measures the window on the real clock and the real event loop, started as the
# program starts it, where users run it: on an X server, one of the script's own
# (Xvfb under openbox, never the caller's display). Prints a summary:
#   - its CPU share idle, and under a full load (a spray every 3.5 s so that the mist
#     never stops, the slider a little or far off balance so that the droplet drifts,
#     the lift on, the stopwatch running);
#   - how often it wakes up, and how often the thread that runs its event loop gives
#     up the processor, a second and for each wake-up (once is all a frame needs),
#     and how often Qt's other threads do;
#   - the stopwatch's reading against the wall clock, alone, under that load, and
#     with the event loop blocked once for 300 ms half way through.
#
# Usage: bash bench/run.sh [--quick] [--repeat N] [--offscreen] [--shared-memory]
#   --quick          5-second runs, each case once: a smoke run of half a minute
#   --repeat N       run each case N times (default 3, or 1 with --quick)
#   --offscreen      use Qt's offscreen platform instead of an X server: no server to
#                    talk to, so it leaves out what drawing on a screen costs
#   --shared-memory  hand the pixels to the X server in shared memory, the path the
#                    program leaves aside, to compare the two
# The defaults take about eleven minutes, nine and a half with --offscreen.
# The window runs in the caller's environment but for the display, so that what the
# user sets for Qt is measured too.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
source "$repo_root/scripts/x_server.sh"

quick=0
repeat=""
platform=xcb
bench_options=()
while [ $# -gt 0 ]; do
    case "$1" in
    --quick) quick=1 ;;
    --repeat)
        repeat="${2:-}"
        shift
        ;;
    --offscreen) platform=offscreen ;;
    --shared-memory) bench_options+=(--shared-memory) ;;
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

# The stopwatch is read after a minute: over that span a tick lost or gained in a
# thousand and two hundred would already show in its reading. The CPU share of the
# idle window, which does nothing, needs no more than half of that.
if [ $quick -eq 1 ]; then
    idle_seconds=5 run_seconds=5
else
    idle_seconds=30 run_seconds=60
fi

if [ "$platform" = xcb ]; then
    ensure_packages "${run_packages[@]}" xvfb openbox x11-utils
else
    ensure_packages "${run_packages[@]}"
fi
build="$repo_root/build-bench"
cmake -S "$repo_root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOILDROP_BUILD_TESTS=OFF \
    -DOILDROP_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target oildrop_bench -j "$jobs" >/dev/null
bench="$build/bench/oildrop_bench"
export QT_QPA_PLATFORM="$platform"

# What the script starts and writes lives in a folder of its own until it ends, so
# that runs side by side do not mix their figures; the last run's are kept in $build.
work=$(mktemp -d "${TMPDIR:-/tmp}/oildrop-bench.XXXXXX")
xvfb_pid='' openbox_pid=''
cleanup() {
    local status=$? pid
    # What the X server and the window manager said helps where they did not come up.
    [ "$status" -eq 0 ] || cat "$work"/*.log >&2 2>/dev/null || true
    for pid in $openbox_pid $xvfb_pid; do
        kill -TERM "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# An X server of the script's own, started as the end-to-end test starts one: Xvfb
# picks a free display, openbox manages the window as a desktop would, and neither
# sees the caller's display, desktop session or window manager settings.
start_own_x_server() {
    mkdir -p "$work/home" "$work/config" "$work/runtime"
    chmod 700 "$work/runtime"
    start_x_server "$work" "$work" env -i "PATH=$PATH" "HOME=$work/home" "XDG_CONFIG_HOME=$work/config" \
        "XDG_RUNTIME_DIR=$work/runtime" "DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus"
    unset WAYLAND_DISPLAY
    export DISPLAY="$x_display"
}
if [ "$platform" = xcb ]; then
    start_own_x_server
    where="an X server of its own (Xvfb on $DISPLAY under openbox)"
else
    where="the offscreen platform"
fi

results="$work/results.txt"
: >"$results"

echo "oildrop benchmarks on $where, $(nproc) cores, $repeat run(s) of each case"
echo "code: $(git -C "$repo_root" describe --always --dirty 2>/dev/null || echo unknown)"

# Runs one case and keeps its figures; prints them without the leading tag.
measure() {
    local line
    line=$("$bench" "${bench_options[@]}" "$@" | grep '^RESULT ')
    echo "$line" >>"$results"
    echo "  ${line#RESULT }"
}

for ((i = 1; i <= repeat; i++)); do
    echo "round $i of $repeat"
    # The idle window does nothing at all, so offscreen, where each process has a
    # screen of its own, it runs beside the stopwatch alone without disturbing it;
    # that saves half a minute a round. On an X server it would share the screen with
    # the other window and could cover it, so there it waits its turn.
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
if [ "$platform" = xcb ]; then
    # As the program and the user's environment left it: Qt reads it when it connects.
    case "$(sed -n 's/.* x_shared_memory=\([01]\).*/\1/p' "$results" | sort -u | tr -d '\n')" in
    0) echo "Pixels reach the X server in the requests that draw them (Qt's shared memory off)." ;;
    1) echo "Pixels reach the X server through shared memory (Qt's shared memory on)." ;;
    *) echo "Pixels reach the X server through shared memory in some runs only." ;;
    esac
fi
echo
printf "%-16s %-34s %10s %10s %10s  %s\n" case figure min median max target
for label in idle stopwatch loaded-small loaded-big-busy; do
    summarise $label cpu_pct "CPU, % of one core" "$([[ $label == loaded* ]] && echo "<= 2")"
    summarise $label wakeups_per_s "wake-ups per s"
    summarise $label main_switches_per_s "main thread: switches per s"
    summarise $label main_voluntary_per_s "main thread: of them voluntary"
    summarise $label main_switches_per_wakeup "main thread: switches per wake-up" \
        "$([[ $label == loaded* ]] && echo "<= 1.5")"
    summarise $label other_switches_per_s "other threads: switches per s"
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
cp "$results" "$build/bench-results.txt"
echo
echo "Every run's figures are in $build/bench-results.txt"
