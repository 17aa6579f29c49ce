# shellcheck shell=bash
# Steps of a user's session with the real program on an X server, for the scripts that run
# inside xvfb-run, and the tools they need. Sourced; each function fails with a message on
# stderr.

# Fails unless every tool named is on the PATH.
require_tools() { # tool...
    for tool; do
        command -v "$tool" > /dev/null || { echo "$tool is not installed" >&2; return 1; }
    done
}

# Runs a bash script on a fresh X server, with the sanitizers' options for the program.
run_under_xvfb() { # script args...
    local suppressions
    suppressions="$(dirname "${BASH_SOURCE[0]}")/lsan.supp"
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
    export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" bash "$@"
}

# The id of the first visible window whose name matches the pattern, once it shows within
# the seconds given, while the program's process runs. With "quiet", a message box of the
# program ("Quorvel") seen meanwhile fails at once: the program asked something it should not
# have.
await_window() { # pattern seconds pid [quiet]
    local found=""
    for _ in $(seq 1 $(($2 * 10))); do
        found=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1 || true)
        [[ -n "$found" ]] && { echo "$found"; return 0; }
        kill -0 "$3" 2> /dev/null || { echo "session: the program ended" >&2; return 1; }
        [[ ${4:-} != quiet ]] || refuse_message_box || return 1
        sleep 0.1
    done
    echo "session: no window named $1 appeared" >&2
    return 1
}

# Sends keys to a window as a keyboard would: focused, through XTEST.
keys_to() { # window keys...
    xdotool windowfocus --sync "$1"
    shift
    xdotool key "$@"
}

refuse_message_box() {
    if xdotool search --onlyvisible --name '^Quorvel$' > /dev/null 2>&1; then
        echo "session: the program showed a message box" >&2
        return 1
    fi
}

# File > Exit from the keyboard, then waits for the process and prints its exit status. A
# slow machine may not have the menu open yet when the x arrives; then the menu is closed
# and the keys are sent again.
exit_through_file_menu() { # window pid
    for attempt in 1 2 3; do
        xdotool windowfocus --sync "$1" 2> /dev/null || true
        xdotool key alt+f
        sleep "$attempt"
        xdotool key x
        for _ in $(seq 1 50); do
            kill -0 "$2" 2> /dev/null || break 2
            sleep 0.1
        done
        xdotool key Escape Escape 2> /dev/null || true
    done
    if kill -0 "$2" 2> /dev/null; then
        echo "session: the program did not end after File > Exit" >&2
        kill "$2"
        return 1
    fi
    local status=0
    wait "$2" || status=$?
    echo "$status"
}
