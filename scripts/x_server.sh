# Sourced by the end-to-end test and the benchmarks: an X server of the caller's own
# under a window manager, started as a desktop starts them, and a way to wait for
# things to happen. Both expect `set -e`: a wait that runs out ends the script.

# wait_until SECONDS WHAT COMMAND...: runs COMMAND every tenth of a second until it
# succeeds, or says what it waited for and fails once SECONDS have passed.
wait_until() {
    local seconds=$1 what=$2 i
    shift 2
    for ((i = 0; i < seconds * 10; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    echo "FAIL: timed out after $seconds s waiting for $what" >&2
    return 1
}

# start_x_server WORK LOGS LAUNCH...: starts Xvfb, which picks a free display itself,
# then openbox on it, each through LAUNCH (a clean environment, say: env -i ...), and
# returns once both serve. WORK holds the server's display number, LOGS their logs.
# Sets x_display (":N"), xvfb_pid and openbox_pid; ending them is the caller's.
start_x_server() {
    local work=$1 logs=$2
    shift 2
    "$@" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$logs/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until 10 "the X server" grep -qx '[0-9][0-9]*' "$work/display"
    x_display=":$(cat "$work/display")"
    "$@" "DISPLAY=$x_display" openbox --sm-disable >"$logs/openbox.log" 2>&1 &
    openbox_pid=$!
    wait_until 10 "the window manager" x_window_manager_runs
}

x_window_manager_runs() {
    xprop -display "$x_display" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
