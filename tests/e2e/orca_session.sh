# shellcheck shell=bash
# A desktop session with a real screen reader for a test on an X server: inside a private
# session bus (dbus-run-session), the AT-SPI bus, a window manager and Orca, speaking through
# speech-dispatcher and espeak-ng into a null sound device, with everything it speaks written
# to its debug log as "SPEECH OUTPUT:" lines the moment it speaks. Sourced; the folders and
# daemons are the session's own (under the home it is given), and stop_orca_session ends what
# start_orca_session started, by their process ids.

# The settings of a home of its own: speech-dispatcher's module and sound output, a null
# sound device, and a copy of Orca's launcher whose debug log is written line by line
# (Debian's writes it in blocks) and holds what Orca speaks and does, not every detail it
# weighs: writing those slows Orca's answer to each key past the tenth of a second Qt waits
# for it, and Qt then prints "QSpiApplication::keyEventError ... NoReply" and sends the key
# on by itself.
prepare_orca_home() { # home
    local home=$1
    mkdir -p "$home/.config/speech-dispatcher" "$home/orca" "$home/rt" "$home/.cache"
    chmod 700 "$home/rt"
    cat > "$home/.config/speech-dispatcher/speechd.conf" <<'CONF'
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
AudioOutputMethod "alsa"
CONF
    printf 'pcm.!default { type null }\n' > "$home/.asoundrc"
    sed -e "s/debug.debugFile = open(args.debug_file, 'w')/debug.debugFile = open(args.debug_file, 'w', buffering=1)/" \
        -e "s/debug.debugLevel = debug.LEVEL_ALL/debug.debugLevel = debug.LEVEL_INFO/" \
        /usr/bin/orca > "$home/orca-launcher"
    if ! grep -q "buffering=1" "$home/orca-launcher" ||
        ! grep -q "debug.LEVEL_INFO" "$home/orca-launcher"; then
        echo "orca: its launcher has changed" >&2
        return 1
    fi
}

# Starts the AT-SPI bus, openbox and Orca in the session bus of dbus-run-session, and waits
# until Orca is about to listen; its log is $ORCA_LOG.
start_orca_session() { # home
    export HOME=$1 XDG_CONFIG_HOME=$1/.config XDG_RUNTIME_DIR=$1/rt XDG_CACHE_HOME=$1/.cache
    export XDG_DATA_HOME=$1/.local/share
    ORCA_LOG=$1/orca.log
    gsettings set org.gnome.desktop.interface toolkit-accessibility true
    gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true
    # Each is disowned: the shell then says nothing when stop_orca_session ends it.
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    ORCA_SESSION_PIDS=($!)
    disown
    openbox > "$1/openbox.log" 2>&1 &
    ORCA_SESSION_PIDS+=($!)
    disown
    : > "$ORCA_LOG"
    /usr/bin/python3 "$1/orca-launcher" --debug --debug-file "$ORCA_LOG" -u "$1/orca" > "$1/orca.out" 2>&1 &
    ORCA_PID=$!
    ORCA_SESSION_PIDS+=("$ORCA_PID")
    disown
    for _ in $(seq 1 300); do
        grep -q "INFO: About to launch Orca" "$ORCA_LOG" && return 0
        kill -0 "$ORCA_PID" 2> /dev/null || break
        sleep 0.1
    done
    echo "orca: did not start" >&2
    cat "$1/orca.out" >&2
    return 1
}

# Ends Orca, the speech server it started (found by its pid file in the session's runtime
# folder), openbox and the AT-SPI bus, and waits for each to go.
stop_orca_session() {
    local pid pids=("${ORCA_SESSION_PIDS[@]}")
    local speechd=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
    [[ -f "$speechd" ]] && pids+=("$(cat "$speechd")")
    for pid in "${pids[@]}"; do
        kill "$pid" 2> /dev/null || true
    done
    for pid in "${pids[@]}"; do
        for _ in $(seq 1 50); do
            kill -0 "$pid" 2> /dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2> /dev/null || true
    done
}
