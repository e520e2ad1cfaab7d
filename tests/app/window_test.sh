#!/usr/bin/env bash
# Plays a game in a real window on a virtual display, with real clicks, and closes it as a desktop
# would. Also checks that a missing game folder or display is told in one line, with a failing exit.
set -uo pipefail
program=$1 game=$2 scratch=${3:-}

fail() {
    echo "FAILED: $*"
    cat "$scratch/said" 2>/dev/null
    exit 1
}

# Counts which of its lines on standard error are the program's own.
own_lines() { grep -c '^plotwright: ' "$scratch/said"; }

play() {
    "$program" "$game" --data-dir "$scratch/data" 2>"$scratch/said" &
    local pid=$!
    xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
    for point in "640 345" "900 450" "100 650"; do
        # shellcheck disable=SC2086
        xdotool mousemove $point sleep 0.3 click 1 sleep 1
        kill -0 "$pid" 2>/dev/null || fail "the game ended after a click at $point"
    done
    # The window manager's close button sends the same request.
    kill -TERM "$pid"
    wait "$pid" || fail "the game did not close cleanly"
}
# A window asked for smaller than the game's menus grows to fit them: the sample's conversation panel is
# 960 pixels wide, and its title and saves menus are 660 high.
grows_to_fit_the_menus() {
    "$program" "$game" --data-dir "$scratch/data" --size 400x300 2>"$scratch/said" &
    local pid=$! window width height
    window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    sleep 1
    read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
    kill -TERM "$pid"
    wait "$pid" || fail "the game did not close cleanly"
    ((width >= 960 && height >= 660)) || fail "a window asked for at 400x300 stayed at ${width}x${height}"
}
# On the virtual display.
if [[ -n $scratch ]]; then
    play
    grows_to_fit_the_menus
    exit
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$program" "$scratch/nowhere" --data-dir "$scratch/data" 2>"$scratch/said" && fail "a missing game folder was played"
[[ $(wc -l <"$scratch/said") == 1 && $(own_lines) == 1 ]] || fail "a missing game folder took more than one line"

for display in "" ":4711"; do
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" "$program" "$game" --data-dir "$scratch/data" \
        2>"$scratch/said" && fail "a game was played without the display \"$display\""
    [[ $(wc -l <"$scratch/said") == 1 && $(own_lines) == 1 ]] ||
        fail "a missing display \"$display\" took more than one line"
done

timeout 120 xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$program" "$game" "$scratch"
