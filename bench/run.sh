#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark under a private X server and prints the game's figures against the
# floor, a bare Qt window of the title's size with the game's fonts and one picture,
# measured in the same run. Takes four minutes or so.
# Usage: bench/run.sh [BUILD_DIR]    (default build/default, with the bench targets built:
#   cmake --build --preset default --target benchmarks)

set -euo pipefail

readonly STARTUP_RUNS=15
readonly WARMUP_RUNS=2
readonly PLAY_WINDOW_MS=20000
readonly PAUSED_S=20
readonly IDLE_S=20
# Ten minutes of game time at x1 take ten real minutes: the run measures a shortened stretch
# at each speed, against the schedule the game set at its start. bench_pause drift RATE
# SECONDS runs a longer one.
readonly DRIFT_S=65

bin="${1:-build/default}/bench"
game="${1:-build/default}/app/torvella"
for program in bench_floor bench_title bench_play bench_startup bench_first_frame bench_save bench_pause \
    bench_sound bench_statistics; do
    if [ ! -x "$bin/$program" ]; then
        echo "no $bin/$program: build the bench targets first" >&2
        exit 1
    fi
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    local status=$?
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb picks a free display and names it once it takes clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for ((tries = 0; tries < 200; tries++)); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
[ -s "$work/display" ] || { echo "the X server did not start" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Saved games of the runs stay here, away from the player's own.
export XDG_DATA_HOME="$work/data"

# Runs a bench program and keeps its key=value lines in the associative array NAME; a
# program that fails stops the run rather than leave holes in the table.
measure() {
    local name=$1 key value output="$work/$1.txt"
    shift
    if ! "$@" >"$output"; then
        echo "failed: $*" >&2
        exit 1
    fi
    local -n figures=$name
    while IFS='=' read -r key value; do
        # shellcheck disable=SC2034 # filled for the caller, through the name
        figures["$key"]=$value
    done <"$output"
}

[ -x "$game" ] || { echo "no $game: build the game first" >&2; exit 1; }

declare -A chart floor_start game_start outside game_play floor_ticks game_save paused drift1 drift4 \
    idle_sound
echo "warming up (fonts, caches)..." >&2
"$bin/bench_startup" "$WARMUP_RUNS" "$bin/bench_floor" >/dev/null
"$bin/bench_startup" "$WARMUP_RUNS" "$bin/bench_title" >/dev/null
echo "start-up, $STARTUP_RUNS runs each..." >&2
measure floor_start "$bin/bench_startup" "$STARTUP_RUNS" "$bin/bench_floor"
measure game_start "$bin/bench_startup" "$STARTUP_RUNS" "$bin/bench_title"
echo "start-up seen from the X server, $STARTUP_RUNS interleaved pairs of the game and the floor..." >&2
measure outside "$bin/bench_first_frame" "$STARTUP_RUNS" "$game" -- "$bin/bench_floor" --ticks 60000
echo "play, ${PLAY_WINDOW_MS} ms with both jobs, then up to the first income tick..." >&2
measure game_play "$bin/bench_play" "$PLAY_WINDOW_MS"
echo "floor repainting at 5 Hz for ${PLAY_WINDOW_MS} ms..." >&2
measure floor_ticks "$bin/bench_floor" --ticks "$PLAY_WINDOW_MS"
echo "saved game: half an hour of busy play on a hand-advanced clock, then saves and loads..." >&2
measure game_save "$bin/bench_save"
echo "the statistics chart painted with a full history..." >&2
measure chart "$bin/bench_statistics"
echo "paused for ${PAUSED_S} s with both jobs under way..." >&2
measure paused "$bin/bench_pause" paused "$PAUSED_S"
echo "an idle game, ${IDLE_S} s without sound and ${IDLE_S} s with it..." >&2
measure idle_sound "$bin/bench_sound" "$IDLE_S"
echo "the income tick's drift, ${DRIFT_S} s at x1 and at x4..." >&2
measure drift1 "$bin/bench_pause" drift 1 "$DRIFT_S"
measure drift4 "$bin/bench_pause" drift 4 "$DRIFT_S"

row() {
    if [ -z "$2" ]; then
        echo "no figure for: $1" >&2
        exit 1
    fi
    awk -v what="$1" -v game="$2" -v floor="$3" -v scale="${4:-1}" 'BEGIN {
        g = game / scale
        if (floor == "") { printf "%-52s %10.2f %10s %8s\n", what, g, "-", "-"; exit }
        f = floor / scale
        ratio = f > 0 ? sprintf("%.2f", g / f) : "-"
        printf "%-52s %10.2f %10.2f %8s\n", what, g, f, ratio
    }'
}

echo
printf '%-52s %10s %10s %8s\n' "measure" "game" "floor" "ratio"
printf '%-52s %10s %10s %8s\n' "----------------------------------------------------" "----------" "----------" "--------"
row "fork to first frame on the X server, median (ms)" "${outside[a_frame_median_ms]}" "${outside[b_frame_median_ms]}"
row "  fastest of the $STARTUP_RUNS pairs (ms)" "${outside[a_frame_min_ms]}" "${outside[b_frame_min_ms]}"
row "fork to the window mapped, median (ms)" "${outside[a_map_median_ms]}" "${outside[b_map_median_ms]}"
row "start to first title frame, in-process, median (ms)" "${game_start[startup_median_ms]}" "${floor_start[startup_median_ms]}"
row "  fastest of the $STARTUP_RUNS runs (ms)" "${game_start[startup_min_ms]}" "${floor_start[startup_min_ms]}"
row "peak memory, started to the title (MB)" "${game_start[peak_rss_kb]}" "${floor_start[peak_rss_kb]}" 1024
row "peak memory, through play (MB)" "${game_play[peak_rss_kb]}" "${floor_ticks[peak_rss_kb]}" 1024
row "CPU per minute of play, both jobs (s/min)" "${game_play[cpu_s_per_min]}" "${floor_ticks[cpu_s_per_min]}"
row "200 ms timer lateness, mean (ms)" "${game_play[tick_late_mean_ms]}" "${floor_ticks[tick_late_mean_ms]}"
row "200 ms timer lateness, max (ms)" "${game_play[tick_late_max_ms]}" "${floor_ticks[tick_late_max_ms]}"
row "30 s timer lateness, first tick (ms)" "${game_play[income_late_max_ms]}" ""
row "a save's cost to the event thread, median (ms)" "${game_save[event_thread_median_ms]}" ""
row "a save's cost to the event thread, max (ms)" "${game_save[event_thread_max_ms]}" ""
row "one save, written and flushed, median (ms)" "${game_save[save_median_ms]}" ""
row "one save, max (ms)" "${game_save[save_max_ms]}" ""
row "one load, read and checked, median (ms)" "${game_save[load_median_ms]}" ""
row "one load, max (ms)" "${game_save[load_max_ms]}" ""
row "saves per minute of busy play" "${game_save[saves_per_minute]}" ""
row "a save's cost to the event thread, full history, median (ms)" \
    "${game_save[event_thread_full_history_median_ms]}" ""
row "a save's cost to the event thread, full history, max (ms)" \
    "${game_save[event_thread_full_history_max_ms]}" ""
row "the saved game with a full history (kB)" "${game_save[full_history_bytes]}" "" 1000
row "the saved game after ${game_save[long_game_hours]} hours of play (kB)" \
    "${game_save[long_game_bytes]}" "" 1000
row "statistics chart, full history, 1024 x 768, median (ms)" \
    "${chart[paint_1024x768_log_median_ms]}" ""
row "statistics chart, full history, 3840 x 2160, median (ms)" \
    "${chart[paint_3840x2160_log_median_ms]}" ""
row "the history at its bound (kB)" "${chart[history_bytes]}" "" 1000
row "paused: CPU per minute (s/min)" "${paused[paused_cpu_s_per_min]}" ""
row "paused: timer events per minute" "${paused[paused_timer_events_per_min]}" ""
row "paused: event thread wake-ups per minute" "${paused[paused_wakeups_per_min]}" ""
row "paused: game time moved (ms)" "${paused[paused_game_ms_moved]}" ""
row "idle game: CPU per minute, sound on against off (s/min)" \
    "${idle_sound[idle_sound_on_cpu_s_per_min]}" "${idle_sound[idle_sound_off_cpu_s_per_min]}"
row "income tick at x1: first tick late (ms)" "${drift1[x1_first_late_ms]}" ""
row "income tick at x1: latest tick late (ms)" "${drift1[x1_late_max_ms]}" ""
row "income tick at x1: drift, first to last tick (ms)" "${drift1[x1_drift_ms]}" ""
row "income tick at x4: first tick late (ms)" "${drift4[x4_first_late_ms]}" ""
row "income tick at x4: latest tick late (ms)" "${drift4[x4_late_max_ms]}" ""
row "income tick at x4: drift, first to last tick (ms)" "${drift4[x4_drift_ms]}" ""
echo
echo "Floor: the bare window; through play and for the CPU, repainted whole every 200 ms."
echo "Timer fires timed: ${game_play[tick_fires]} of the game's two job timers over ${game_play[wall_s]} s," \
    "${floor_ticks[tick_fires]} of the floor's; ${game_play[income_fires]} income tick."
echo "Paused: the timer events include the one that ends the bench's stretch; the game's own" \
    "fire none. Drift: ${drift1[x1_ticks]} income ticks at x1 (${drift1[x1_game_min]} game minutes)," \
    "${drift4[x4_ticks]} at x4 (${drift4[x4_game_min]} game minutes), against the schedule set at the start."
echo "Total bench time: ${SECONDS} s."
