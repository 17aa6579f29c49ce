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

# A working folder for one run of the program: its data folder (DIR/Quorvel/Data) with the
# default settings (red symbols for player 1, blue for the computer) and the history given
# (its line ends written \n), so that start-up asks nothing, and the folders the program's
# environment points at.
make_run_folder() { # dir history
    mkdir -p "$1/Quorvel/Data" "$1/Quorvel/run" "$1/config" "$1/share" "$1/rt"
    chmod 700 "$1/rt"
    printf '[view_config]\ncolumn = 39\nlines = 24\nsize = 20\nbackground = 16777215\ncolor = 0\nplayer1 = 255\nplayer2 = 32768\ncomputer = 16711680\nsymbol1 = 1\nsymbol2 = 2\nmove = 0\nbehaviour = 0\n' \
        > "$1/Quorvel/Data/quorvel.ini"
    printf '%b' "$2" > "$1/Quorvel/Data/history.nfo"
}

# Runs a bash script on a fresh X server, with the sanitizers' options for the program. The
# server must not reset when its last client leaves (its default): the session's own xdotool
# calls come and go while the program starts, and a program connecting during such a reset is
# refused ("could not connect to display").
run_under_xvfb() { # script args...
    local suppressions
    suppressions="$(dirname "${BASH_SOURCE[0]}")/lsan.supp"
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
    export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp -noreset" bash "$@"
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

# Whether the program shows a menu: a visible window of its class typed as a drop-down menu.
menu_shown() {
    local found
    for found in $(xdotool search --onlyvisible --class quorvel 2> /dev/null); do
        if [[ "$(xprop -id "$found" _NET_WM_WINDOW_TYPE 2> /dev/null)" == *_DROPDOWN_MENU* ]]; then
            return 0
        fi
    done
    return 1
}

# File > Exit from the keyboard: Alt+F, and x once the File menu is shown, then waits for the
# process and prints its exit status.
exit_through_file_menu() { # window pid
    local menu=no
    xdotool windowfocus --sync "$1"
    xdotool key alt+f
    for _ in $(seq 1 100); do
        menu_shown && { menu=yes; break; }
        kill -0 "$2" 2> /dev/null || { echo "session: the program ended" >&2; return 1; }
        sleep 0.1
    done
    if [[ $menu == no ]]; then
        echo "session: Alt+F opened no File menu" >&2
        kill "$2"
        return 1
    fi
    xdotool key x
    await_exit "$2"
}

# Waits up to a minute for the program, told to leave by File > Exit, to end, and prints its
# exit status; leaving writes the data files and, under the sanitizers, checks for leaks.
await_exit() { # pid
    for _ in $(seq 1 600); do
        kill -0 "$1" 2> /dev/null || break
        sleep 0.1
    done
    if kill -0 "$1" 2> /dev/null; then
        echo "session: the program did not end after File > Exit" >&2
        kill "$1"
        return 1
    fi
    local status=0
    wait "$1" || status=$?
    echo "$status"
}

# The pixels of a screenshot's top-left part as text, for colour; the table lies there.
pixels_of() { # screenshot text
    convert "$1" -crop 860x600+0+0 +repage txt:- > "$2"
}

# The colour at a point of the pixels last read into the file named by $pixels.
colour() { # x y
    awk -v at="$1,$2:" '$1 == at { print $3; exit }' "$pixels"
}

# The document's y origin on the screen in $pixels (the view starts at screen x 0), from the
# first black grid corner at x 8.
grid_origin() {
    local y
    for y in $(seq 20 140); do
        if [[ "$(colour 8 "$y")" == "#000000" && "$(colour 9 "$y")" == "#000000" &&
              "$(colour 8 $((y + 1)))" == "#000000" ]]; then
            echo $((y - 10))
            return 0
        fi
    done
    return 1
}

# F2 in the window, then clicks on the free cells in reading order until the results window
# shows; its OK closes it. Prints the number of the click that ended the game (from 0).
play_single_game() { # window columns lines
    local cell results origin
    sleep 0.5
    keys_to "$1" F2
    sleep 0.3
    import -window root "$WORK/board.png"
    pixels="$WORK/board.txt"
    pixels_of "$WORK/board.png" "$pixels"
    origin=$(grid_origin) || { echo "session: no table on the screen" >&2; return 1; }
    for cell in $(seq 0 $(($2 * $3 - 1))); do
        xdotool mousemove $((8 + cell % $2 * 20 + 10)) $((origin + 10 + cell / $2 * 20 + 10)) click 1
        for _ in 1 2 3; do
            results=$(xdotool search --onlyvisible --name '^Quorvel results$' 2> /dev/null | head -n 1 || true)
            [[ -n "$results" ]] && break
            sleep 0.05
        done
        if [[ -n "$results" ]]; then
            xdotool windowfocus --sync "$results" key Return
            for _ in $(seq 1 50); do
                xdotool search --onlyvisible --name '^Quorvel results$' > /dev/null 2>&1 || break
                sleep 0.1
            done
            echo "$cell"
            return 0
        fi
    done
    echo "session: the game showed no results" >&2
    return 1
}
