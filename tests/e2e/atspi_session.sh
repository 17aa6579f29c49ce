# shellcheck shell=bash
# A private accessibility bus for a test on an X server: a session bus of its own, behind
# which the AT-SPI bus (at-spi2-core's org.a11y.Bus) starts on demand when the program or the
# client first asks for it, and Qt's accessibility switched on as a screen reader would. Sourced;
# start_atspi_bus exports what the program and the client need, stop_atspi_bus ends every
# daemon it started, by their process ids.

# Starts the session bus; exports DBUS_SESSION_BUS_ADDRESS and QT_LINUX_ACCESSIBILITY_ALWAYS_ON,
# and keeps the bus's process id in ATSPI_SESSION_PID.
start_atspi_bus() {
    local started
    command -v dbus-daemon > /dev/null || { echo "dbus-daemon is not installed" >&2; return 1; }
    [[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "at-spi2-core is not installed" >&2; return 1; }
    started=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || return 1
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<< "$started")
    ATSPI_SESSION_PID=$(sed -n 2p <<< "$started")
    export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The process ids of every descendant of the process, deepest first.
descendants_of() { # pid
    local child
    for child in $(ps -o pid= --ppid "$1" 2> /dev/null); do
        descendants_of "$child"
        echo "$child"
    done
}

# Ends the daemons the session bus started (the AT-SPI bus launcher, its bus and registry),
# then the session bus itself.
stop_atspi_bus() {
    [[ -n "${ATSPI_SESSION_PID:-}" ]] || return 0
    local pid
    for pid in $(descendants_of "$ATSPI_SESSION_PID") "$ATSPI_SESSION_PID"; do
        kill "$pid" 2> /dev/null || true
    done
    for _ in $(seq 1 50); do
        kill -0 "$ATSPI_SESSION_PID" 2> /dev/null || break
        sleep 0.1
    done
    ATSPI_SESSION_PID=""
}
