# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034 # the constants serve the scenarios that source this
# Shared by the end-to-end scenarios, sourced, never run: a private X server, the game
# under it, clicks at the layout's positions and checks read from screenshots.
#
# A scenario calls e2e_start with the program, the output folder and its own name, then
# drives the game with the helpers below; every wait polls the screen with a timeout, so
# the run is as quick as the machine allows and still patient on a loaded one.

set -euo pipefail

# A scenario may set its own screen size before sourcing this. The default holds the stage
# at scale 1 with its menu bar above it.
readonly SCREEN_W=${SCREEN_W:-1024}
readonly SCREEN_H=${SCREEN_H:-832}
readonly TWIPS_PER_PIXEL=15
readonly POLL_SECONDS=0.05
# Generous: a loaded two-core machine may take seconds where an idle one takes 100 ms.
readonly STEP_TIMEOUT=15
# A wait for the game's clock to bring something (incomes, an order's end) takes what the
# game's time needs on top of what the machine needs: longer still.
readonly GAME_TIME_TIMEOUT=90

# The palette, as the windows paint it.
readonly DARK_BLUE=0,0,64
readonly SEAWEED_GREEN=0,75,0
readonly WHITE=255,255,255
readonly RED=255,0,0
readonly BLUE=0,0,255

# The bar's own window starts here on the stage; the cost panel lies inside the bar.
readonly BAR_X=12825
readonly COST_X=$((BAR_X + 120))
readonly COST_Y=4080

e2e_work=""
e2e_output=""
e2e_scenario=""
e2e_program=""
# A command the game runs under, e.g. a faster clock; a scenario may set it before e2e_start.
game_launcher=()
# A function a scenario runs once the display and the bus are up, before the game starts;
# the processes it starts go into helper_pids, stopped at the end.
before_game=""
helper_pids=()
xvfb_pid=""
bus_pid=""
wm_pid=""
panel_pid=""
game_pid=""
game_status=""
kept_shots=()
shot=""
window_id=""
window_x=0
window_y=0
window_w=0
window_h=0
# Pixels per 15 twips of the current window, and where its design starts inside it, under
# its menu bar if it shows one.
window_scale=1
origin_x=0
origin_y=0
menu_bar_height=0

e2e_start() {
    e2e_prepare "$@"
    start_game
}

# Like e2e_start, with openbox managing the windows, and a panel PANEL pixels high along
# the bottom of the screen unless PANEL is 0: what a desktop gives the game.
# Usage: e2e_start_managed PROGRAM OUTPUT_DIR SCENARIO PANEL
e2e_start_managed() {
    local panel=$4
    e2e_prepare "$1" "$2" "$3"
    start_window_manager
    [ "$panel" -eq 0 ] || start_panel "$panel"
    start_game
}

e2e_prepare() {
    e2e_program=$1
    e2e_output=$2
    e2e_scenario=$3
    require_tools
    [ -x "$e2e_program" ] || fail_early "no program at $e2e_program"
    mkdir -p "$e2e_output"
    rm -f "$e2e_output/$e2e_scenario"-failure.png "$e2e_output/$e2e_scenario"-game.log
    e2e_work=$(mktemp -d)
    shot="$e2e_work/screen.ppm"
    use_private_home
    trap cleanup EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 141' PIPE
    trap 'exit 143' TERM
    start_display
    start_bus
    [ -z "$before_game" ] || "$before_game"
}

require_tools() {
    local tool missing=()
    for tool in Xvfb dbus-daemon xdotool xprop xwininfo import convert; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] || fail_early "missing tools: ${missing[*]} (scripts/install-deps.sh installs them)"
}

fail_early() {
    echo "FAIL [${e2e_scenario:-e2e}]: $*" >&2
    exit 1
}

# Every program of the scenario (the game, the buses, the window manager, the readers)
# keeps its settings, caches and sockets in the scenario's own folders: scenarios running at
# once, or the developer's own session, never meet in a file.
use_private_home() {
    export HOME="$e2e_work/home"
    export XDG_CONFIG_HOME="$e2e_work/settings"
    export XDG_DATA_HOME="$e2e_work/data"
    export XDG_CACHE_HOME="$e2e_work/cache"
    export XDG_STATE_HOME="$e2e_work/state"
    export XDG_RUNTIME_DIR="$e2e_work/runtime"
    # The game plays its sound on OpenAL Soft's device that mixes to nowhere, whether the
    # machine has a sound card or not, and so says nothing of it.
    export ALSOFT_DRIVERS=null
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# Xvfb picks a free display itself and reports it once it accepts clients, so parallel
# runs and other people's servers never collide and no sleep guesses at its start-up.
start_display() {
    local number_file="$e2e_work/display"
    Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -noreset -nolisten tcp \
        3>"$number_file" 2>"$e2e_work/xvfb.log" &
    xvfb_pid=$!
    poll_until "the X server to start" file_has_line "$number_file"
    DISPLAY=":$(head -n 1 "$number_file")"
    export DISPLAY
}

# Qt's accessibility bridge asks the session bus for a screen reader. Without a bus libdbus
# would launch one of its own (dbus-launch) that outlives the game, and the developer's
# own bus would make the run depend on what it holds; a private one, ended with the
# scenario, answers the same every time.
start_bus() {
    local address_file="$e2e_work/bus-address"
    dbus-daemon --session --nofork --nopidfile --nosyslog --address="unix:path=$e2e_work/bus" \
        --print-address=3 3>"$address_file" 2>"$e2e_work/bus.log" &
    bus_pid=$!
    poll_until "the session bus to start" file_has_line "$address_file"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
    export DBUS_SESSION_BUS_ADDRESS
}

file_has_line() {
    [ -n "$(head -n 1 "$1" 2>/dev/null)" ]
}

# openbox as Debian sets it up, whatever the user's own configuration says (its desktops,
# margins or theme would move the work area and the frames), and with a log of its own. It
# announces itself on the root window as it starts, and publishes the work area of each
# desktop once it has set them up.
start_window_manager() {
    command -v openbox >/dev/null || fail_early "missing tool: openbox (scripts/install-deps.sh installs it)"
    XDG_CONFIG_HOME="$e2e_work/config" \
        openbox --sm-disable >"$e2e_work/openbox.log" 2>&1 &
    wm_pid=$!
    poll_until "openbox to manage the screen" has_work_area
}

# A dock window on every desktop that reserves the bottom strip: once the window manager
# manages it, the work area of the desktop on show leaves the strip out.
start_panel() {
    local height=$1
    "$(dirname "${BASH_SOURCE[0]}")/panel.py" "$height" >"$e2e_work/panel.log" 2>&1 &
    panel_pid=$!
    poll_until "the work area to leave out the panel" \
        work_area_is "0 0 $SCREEN_W $((SCREEN_H - height))"
}

# Prints X Y WIDTH HEIGHT of the current desktop's work area; fails while there is none.
# _NET_WORKAREA holds four numbers a desktop.
current_work_area() {
    local desktop areas
    desktop=$(xprop -root _NET_CURRENT_DESKTOP 2>/dev/null | sed -n 's/.* = //p')
    areas=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.* = //p')
    [ -n "$desktop" ] && [ -n "$areas" ] || return 1
    awk -v first=$((4 * desktop + 1)) -F ', ' \
        'NF >= first + 3 { print $first, $(first + 1), $(first + 2), $(first + 3); found = 1 }
         END { exit !found }' <<<"$areas"
}

has_work_area() {
    current_work_area >/dev/null
}

work_area_is() {
    [ "$(current_work_area)" = "$1" ]
}

# What the window manager shows of the desktop, as wmctrl would list it: the root window's
# properties and each managed window's, then the logs of openbox and of the panel.
print_desktop() {
    local id
    echo "--- the desktop: openbox $(process_state "$wm_pid"), the panel $(process_state "$panel_pid") ---"
    xprop -root _NET_SUPPORTING_WM_CHECK _NET_NUMBER_OF_DESKTOPS _NET_CURRENT_DESKTOP \
        _NET_WORKAREA _NET_CLIENT_LIST 2>&1
    for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
        echo "window $id:"
        xprop -id "$id" WM_NAME _NET_WM_WINDOW_TYPE _NET_WM_DESKTOP _NET_WM_STRUT_PARTIAL \
            _NET_FRAME_EXTENTS 2>&1 | sed 's/^/  /'
        xwininfo -id "$id" 2>&1 | grep -E 'Absolute|Width|Height' | sed 's/^ */  /'
    done
    echo "--- openbox's output ---"
    tail -n 20 "$e2e_work/openbox.log" 2>/dev/null
    if [ -n "$panel_pid" ]; then
        echo "--- the panel's output ---"
        tail -n 20 "$e2e_work/panel.log" 2>/dev/null
    fi
}

process_state() {
    if [ -z "$1" ]; then
        echo "not started"
    elif process_ended "$1"; then
        echo "ended"
    else
        echo "running"
    fi
}

# Starts the game with the given options; a scenario may start it anew once it has ended.
# Each scenario starts without a saved game or settings: its data and settings folders are
# its own (use_private_home).
# shellcheck disable=SC2120 # e2e_start passes none, the scenarios that start it anew do
start_game() {
    # A launcher must exec the game (as env does), so that game_pid stays the game's own.
    "${game_launcher[@]}" "$e2e_program" "$@" >"$e2e_work/game.log" 2>&1 &
    game_pid=$!
}

cleanup() {
    local status=$? pid
    stop_process "$game_pid"
    stop_process "$panel_pid"
    stop_process "$wm_pid"
    stop_process "$bus_pid"
    stop_process "$xvfb_pid"
    for pid in "${helper_pids[@]}"; do
        stop_process "$pid"
    done
    if [ -n "$e2e_work" ]; then
        [ -s "$e2e_work/game.log" ] && cp "$e2e_work/game.log" "$e2e_output/$e2e_scenario-game.log"
        rm -rf "$e2e_work"
    fi
    exit "$status"
}

stop_process() {
    local pid=$1 tries
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || return 0
    for ((tries = 0; tries < 40; tries++)); do
        process_ended "$pid" && break
        sleep "$POLL_SECONDS"
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Our own children linger as zombies until waited for, and a zombie still answers kill -0.
process_ended() {
    local state
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 0
    [ -z "$state" ] || [ "$state" = Z ]
}

fail() {
    echo "FAIL [$e2e_scenario]: $*" >&2
    if [ -s "$shot" ]; then
        convert "$shot" "$e2e_output/$e2e_scenario-failure.png" 2>/dev/null &&
            echo "screen at the failure: $e2e_output/$e2e_scenario-failure.png" >&2
    fi
    if [ -s "$e2e_work/game.log" ]; then
        echo "--- the game's output ---" >&2
        tail -n 40 "$e2e_work/game.log" >&2
    fi
    [ -z "$wm_pid" ] || print_desktop >&2
    exit 1
}

# Runs CHECK with its arguments until it succeeds; fails the scenario after the timeout.
poll_until() {
    poll_within "$STEP_TIMEOUT" "$@"
}

# Like poll_until, for a state that the game's clock brings: the timeout is
# GAME_TIME_TIMEOUT, whatever pace the clock reaches on a loaded machine.
poll_game_time() {
    poll_within "$GAME_TIME_TIMEOUT" "$@"
}

poll_within() {
    local timeout=$1 what=$2
    shift 2
    local deadline=$((SECONDS + timeout))
    until "$@"; do
        process_ended "$xvfb_pid" && fail "the X server stopped while waiting for $what"
        [ -z "$wm_pid" ] || ! process_ended "$wm_pid" || fail "openbox ended while waiting for $what"
        [ -z "$panel_pid" ] || ! process_ended "$panel_pid" ||
            fail "the panel ended while waiting for $what"
        [ "$SECONDS" -lt "$deadline" ] || fail "timed out after ${timeout}s waiting for $what"
        sleep "$POLL_SECONDS"
    done
}

# Like poll_until, with a fresh screenshot before each try of CHECK.
wait_for_screen() {
    local what=$1
    shift
    poll_until "$what" screen_shows "$@"
}

# Like wait_for_screen, for what the game's clock brings (see poll_game_time).
wait_for_screen_game_time() {
    local what=$1
    shift
    poll_game_time "$what" screen_shows "$@"
}

screen_shows() {
    game_running
    import -window root -depth 8 "$shot" 2>/dev/null || return 1
    "$@"
}

game_running() {
    if process_ended "$game_pid"; then
        collect_game_status
        fail "the game ended early, status $game_status"
    fi
}

# Sets game_status; the game must have ended. Runs in this shell: only the parent can wait.
collect_game_status() {
    game_status=0
    wait "$game_pid" || game_status=$?
    game_pid=""
}

# Waits for the one visible window of the game that has the given size, and takes its
# origin as the origin of the twips that the other helpers take.
wait_for_window() {
    local width=$1 height=$2
    poll_until "a ${width}x${height} window named TORVELLA II" window_of_size "$width" "$height"
}

window_of_size() {
    local id X="" Y="" WIDTH="" HEIGHT=""
    game_running
    for id in $(xdotool search --onlyvisible --name '^TORVELLA II$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
        if [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ]; then
            window_id=$id
            window_x=$X
            window_y=$Y
            window_w=$WIDTH
            window_h=$HEIGHT
            window_scale=1
            origin_x=0
            origin_y=0
            menu_bar_height=0
            return 0
        fi
    done
    return 1
}

# The window found last carries the game's icon for the window manager, in every size that
# the game's list of its art names up to the largest a window carries; ctest passes them
# (tests/e2e/CMakeLists.txt).
# The window's icons come a moment after its first frame, so that decoding them does not
# hold it up: waits for them.
check_window_icon() {
    local size expected=""
    [ -n "${TORVELLA_ICON_SIZES:-}" ] && [ -n "${TORVELLA_LARGEST_WINDOW_ICON:-}" ] ||
        fail "no TORVELLA_ICON_SIZES or TORVELLA_LARGEST_WINDOW_ICON: run the scenario through ctest"
    for size in $TORVELLA_ICON_SIZES; do
        if [ "$size" -le "$TORVELLA_LARGEST_WINDOW_ICON" ]; then
            expected+="${size}x$size "
        fi
    done
    poll_until "the window to carry icons of '${expected% }'" window_icons_are "$expected"
}

window_icons_are() {
    # xprop reads 64 KiB of a property unless told more; the 512 x 512 icon alone takes 1 MiB.
    [ "$(xprop -len $((16 << 20)) -id "$window_id" _NET_WM_ICON 2>/dev/null |
        sed -nE 's/.*Icon \(([0-9]+) x ([0-9]+)\):.*/\1x\2/p' | sort -n | tr '\n' ' ')" = "$1" ]
}

# Waits for a visible window of the game whose size has the aspect of a design of
# DESIGN_W x DESIGN_H twips, at whatever scale it opened, and takes it as the current
# window: its scale and the origin of its design.
wait_for_scaled_window() {
    poll_until "a window named TORVELLA II shaped like $1 x $2 twips" window_shaped "$1" "$2"
}

window_shaped() {
    local id X="" Y="" WIDTH="" HEIGHT="" fit
    game_running
    for id in $(xdotool search --onlyvisible --name '^TORVELLA II$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
        [ -n "$WIDTH" ] && [ -n "$HEIGHT" ] || continue
        # The scale is the smaller of the two ratios; the window is of this design when
        # the other side is within two pixels of the design's shape. The game's window may
        # carry a menu bar: then the design takes the whole width, under a band at the top.
        fit=$(awk -v w="$WIDTH" -v h="$HEIGHT" -v dw="$1" -v dh="$2" -v t="$TWIPS_PER_PIXEL" 'BEGIN {
            s = w * t / dw; if (h * t / dh < s) s = h * t / dh
            if (w - dw * s / t <= 2 && h - dh * s / t <= 2) {
                printf "%.6f %.3f %.3f 0", s, (w - dw * s / t) / 2, (h - dh * s / t) / 2; exit 0 }
            s = w * t / dw; band = h - dh * s / t
            if (band < 8 || band > 64) exit 1
            printf "%.6f 0 %.3f %d", s, band, band }') || continue
        read -r window_scale origin_x origin_y menu_bar_height <<<"$fit"
        window_id=$id
        # Under a window manager xdotool counts the frame twice; xwininfo does not.
        window_x=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
        window_y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
        window_w=$WIDTH
        window_h=$HEIGHT
        return 0
    done
    return 1
}

# The current window with its frame: FRAME_X FRAME_Y FRAME_W FRAME_H on the screen, from
# the frame extents that the window manager gives it.
window_frame() {
    local extents left right top bottom
    extents=$(xprop -id "$window_id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
    [ -n "$extents" ] || extents="0, 0, 0, 0"
    IFS=', ' read -r left right top bottom <<<"$extents"
    echo "$((window_x - left)) $((window_y - top)) $((window_w + left + right)) $((window_h + top + bottom))"
}

# Layout positions are twips relative to the current window, at its scale: 15 twips a
# pixel at scale 1.
px() {
    echo $(($1 / TWIPS_PER_PIXEL))
}

# The screen pixel, across or down, of a position in twips of the current window.
screen_x() {
    awk -v t="$1" -v o="$window_x" -v d="$origin_x" -v s="$window_scale" -v u="$TWIPS_PER_PIXEL" \
        'BEGIN { printf "%d", o + d + t * s / u }'
}

screen_y() {
    awk -v t="$1" -v o="$window_y" -v d="$origin_y" -v s="$window_scale" -v u="$TWIPS_PER_PIXEL" \
        'BEGIN { printf "%d", o + d + t * s / u }'
}

# An ImageMagick geometry, on the screen, for a rectangle X Y W H given in twips.
region() {
    local left top right bottom
    left=$(screen_x "$1")
    top=$(screen_y "$2")
    right=$(screen_x $(($1 + $3)))
    bottom=$(screen_y $(($2 + $4)))
    echo "$((right - left))x$((bottom - top))+$left+$top"
}

click_twips() {
    xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")" click 1
}

# Clicks the middle of a control's rectangle, given in twips.
click_control() {
    click_twips $(($1 + $3 / 2)) $(($2 + $4 / 2))
}

# Checks rules against the current screenshot, all in one run of ImageMagick: polling
# stays quick on a loaded machine. A rule reads "GEOMETRY R,G,B TEST PERCENT": the share
# of GEOMETRY painted exactly in that colour must be lt (below), ge (at least) or eq the
# given percentage.
screen_has() {
    local rule geometry colour test share crops=() tests=()
    for rule in "$@"; do
        read -r geometry colour test share <<<"$rule"
        crops+=(\( mpr:screen -crop "$geometry" +repage
            -fill black +opaque "rgb($colour)" -fill white -opaque "rgb($colour)" \))
        tests+=("$test $share")
    done
    convert "$shot" -write mpr:screen +delete "${crops[@]}" -format '%[fx:100 * mean]\n' info: |
        paste -d ' ' - <(printf '%s\n' "${tests[@]}") |
        awk '{ passed = ($2 == "lt" && $1 < $3) || ($2 == "ge" && $1 >= $3) || ($2 == "eq" && $1 == $3) }
             !passed { failed = 1 }
             END { exit failed }'
}

# A fingerprint of each GEOMETRY exactly as painted, one a line.
region_prints() {
    prints_of "" "$@"
}

# A fingerprint of what is drawn inside each GEOMETRY, wherever it sits there, one a line:
# two figures with the same text in the same font print alike even where their labels
# lie apart.
ink_prints() {
    prints_of -trim "$@"
}

prints_of() {
    local trim=$1 geometry crops=()
    shift
    for geometry in "$@"; do
        crops+=(\( mpr:screen -crop "$geometry" +repage ${trim:+"$trim"} +repage \))
    done
    convert "$shot" -write mpr:screen +delete "${crops[@]}" -format '%w %h %#\n' info: 2>/dev/null
}

# Keeps the current screenshot as NAME.png in the output folder.
keep_shot() {
    convert "$shot" -define png:compression-level=6 "$e2e_output/$1.png"
    kept_shots+=("$e2e_output/$1.png")
}

# Runs the click given as arguments and expects the game to end with status 0.
click_and_expect_exit() {
    local what=$1
    shift
    "$@"
    poll_until "the game to end after $what" process_ended "$game_pid"
    collect_game_status
    [ "$game_status" -eq 0 ] || fail "$what ended the game with status $game_status, expected 0"
}

e2e_pass() {
    local file
    echo "PASS [$e2e_scenario] in ${SECONDS}s; screenshots:"
    for file in "${kept_shots[@]}"; do
        echo "  $file"
    done
}
