#!/usr/bin/env bash
# The program as a user meets it: started with no arguments on an X server of this
# test's own (Xvfb) under a window manager (openbox), driven with real input by
# user_session, closed through the window manager, and gone afterwards with nothing
# of the test left running. Nothing of the caller's display or desktop is used.
#
# Usage: on_x_server.sh OILDROP USER_SESSION OUTPUT_DIR
# The screenshots and the logs of the X server, the window manager and the program
# land in OUTPUT_DIR.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_server.sh"

oildrop=$(realpath "$1")
session=$(realpath "$2")
out=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in Xvfb openbox xprop timeout; do
    command -v "$tool" >/dev/null || fail "$tool is missing; bash scripts/test.sh installs it"
done

unset DISPLAY WAYLAND_DISPLAY
work=$(mktemp -d "${TMPDIR:-/tmp}/oildrop-on-x.XXXXXX")
mkdir -p "$out" "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
rm -f "$out"/*.png "$out"/*.log

# Every process of the test carries this mark in its environment, so that the end
# can tell whether any of them, or anything they started, is still there.
mark="OILDROP_ON_X_RUN=$work"

# A fresh login's environment: none of the caller's display, desktop session, Qt
# settings or window manager configuration reaches the processes of the test.
# The session has no message bus. Left without an address, the D-Bus library would
# start a bus of its own for the display (dbus-launch), which outlives the program;
# pointed at a socket that does not exist, it does without.
clean_env=(env -i "PATH=$PATH" "HOME=$work/home" "XDG_CONFIG_HOME=$work/config"
           "XDG_RUNTIME_DIR=$work/runtime" "LANG=C.UTF-8"
           "DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus" "$mark")
# What the caller asks of the sanitizers passes through, and so does a choice of how
# the pixels reach the X server that the caller made for Qt.
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS QT_XCB_NO_MITSHM; do
    [ -z "${!name:-}" ] || clean_env+=("$name=${!name}")
done

marked_processes() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        if tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "$mark"; then
            echo "$pid"
        fi
    done
}

kill_marked() {
    local pid
    for pid in $(marked_processes); do
        kill -KILL "$pid" 2>/dev/null || true
    done
}

# Ends one of the test's processes, by its id, if it still runs.
stop() {
    local pid=$1 i
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null || return 0
    for ((i = 0; i < 30; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

xvfb_pid='' openbox_pid='' oildrop_pid='' session_pid='' watchdog_pid=''

cleanup() {
    local status=$?
    stop "$session_pid"
    stop "$oildrop_pid"
    stop "$openbox_pid"
    stop "$xvfb_pid"
    kill_marked
    stop "$watchdog_pid"
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# A test runner's timeout may kill this script outright, which no trap sees; then
# the watchdog ends what the test started.
(
    while kill -0 $$ 2>/dev/null; do sleep 0.5; done
    kill_marked
    rm -rf "$work"
) &
watchdog_pid=$!

# The X server picks a free display itself and writes its number once it accepts
# clients.
start_x_server "$work" "$out" "${clean_env[@]}"
display=$x_display
number=${display#:}
echo "X server on $display"

# As a user starts it: no arguments, from the home folder.
(cd "$work/home" && exec "${clean_env[@]}" "DISPLAY=$display" "$oildrop") >"$out/oildrop.log" 2>&1 &
oildrop_pid=$!

# Waited for in the background, so that a signal to this script ends it at once.
env "$mark" timeout 45 "$session" "$display" "$oildrop_pid" "$out" &
session_pid=$!
if ! wait "$session_pid"; then
    session_pid=
    cat "$out/oildrop.log" >&2
    fail "the user's session failed (screenshots and logs in $out)"
fi
session_pid=

# Closing the window ends the program at once, and cleanly.
ended() { ! kill -0 "$oildrop_pid" 2>/dev/null; }
wait_until 5 "the program to end after its window was closed" ended
status=0
wait "$oildrop_pid" || status=$?
oildrop_pid=
if [ "$status" -ne 0 ]; then
    cat "$out/oildrop.log" >&2
    fail "the program ended with status $status"
fi
echo "the program ended with status 0 after its window was closed"
left=$(marked_processes | grep -vxF -e "$xvfb_pid" -e "$openbox_pid" || true)
[ -z "$left" ] || fail "the program left processes running: $(ps -o pid=,args= -p "${left//$'\n'/,}")"

# The window manager and the X server end on request and take their sockets along.
kill -TERM "$openbox_pid" "$xvfb_pid"
openbox_ended() { ! kill -0 "$openbox_pid" 2>/dev/null; }
xvfb_ended() { ! kill -0 "$xvfb_pid" 2>/dev/null; }
wait_until 5 "the window manager to end" openbox_ended
wait_until 5 "the X server to end" xvfb_ended
wait "$openbox_pid" "$xvfb_pid" || true
openbox_pid='' xvfb_pid=''
[ ! -e "/tmp/.X11-unix/X$number" ] || fail "the X server left its socket behind"
left=$(marked_processes)
[ -z "$left" ] || fail "processes of the test are still running: $(ps -o pid=,args= -p "${left//$'\n'/,}")"
echo "nothing of the test is left running"
