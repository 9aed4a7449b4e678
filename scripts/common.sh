# Shared by run.sh and test.sh: finds the Debian packages a command needs and
# installs the missing ones, or says how to.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running the program takes on a fresh Debian 12.
run_packages=(cmake ninja-build g++ qt6-base-dev
              fonts-arphic-gbsn00lp fonts-arphic-gkai00mp fonts-arphic-ukai fonts-wqy-zenhei)
# What the tests take on top: GoogleTest, and for the test of the program on a real
# X server, the X server, a window manager, xprop, and the X libraries its driver
# reads the screen and sends input with.
test_packages=(libgtest-dev xvfb openbox x11-utils libx11-dev libxtst-dev)

ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "These Debian packages are missing. Install them, then run this again:" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Qt complains on every start when this is unset, as it is for root and in CI.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/runtime-$(id -u)"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi

# OILDROP_JOBS caps the parallel builds and tests on a machine shared with others.
jobs=${OILDROP_JOBS:-$(nproc 2>/dev/null || echo 2)}
