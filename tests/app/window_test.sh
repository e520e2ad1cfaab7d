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
# The width and height of a JPEG file, from its first frame header.
jpeg_size() {
    python3 - "$1" <<'PYTHON'
import struct, sys
data = open(sys.argv[1], "rb").read()
at = 2
while at + 9 < len(data):
    marker, length = data[at + 1], struct.unpack(">H", data[at + 2:at + 4])[0]
    if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
        height, width = struct.unpack(">HH", data[at + 5:at + 9])
        print(f"{width}x{height}")
        break
    at += 2 + length
PYTHON
}

# A window of odd width and height autosaves after the opening, with a screenshot of a quarter of its size.
save_at_odd_size() {
    local data=$scratch/odd-size
    "$program" "$game" --data-dir "$data" --size 1279x719 2>"$scratch/said" &
    local pid=$!
    xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
    await_title
    # "New game", in the middle of the title.
    xdotool mousemove 640 345 sleep 0.3 click 1
    local screenshot=
    for _ in $(seq 60); do
        kill -0 "$pid" 2>/dev/null || fail "the game ended before its first autosave at 1279x719"
        screenshot=$(find "$data" -name '*_0*.jpg' 2>/dev/null | head -1)
        [[ -n $screenshot ]] && find "$data" -name '*_0*.save' | grep -q . && break
        sleep 1
    done
    [[ -n $screenshot ]] || fail "no autosave was written at 1279x719"
    [[ $(jpeg_size "$screenshot") == 319x179 ]] || fail "the autosave's screenshot is $(jpeg_size "$screenshot")"
    kill -TERM "$pid"
    wait "$pid" || fail "the game did not close cleanly after saving at 1279x719"
}

# How many pixels of two screenshots differ, beyond what the window's own light and shade may vary.
differ() { compare -metric AE -fuzz 10% "$scratch/$1.png" "$scratch/$2.png" null: 2>&1; }
shoot() { import -window root "$scratch/$1.png"; }

# Takes the screenshot NAME again and again, for up to ten seconds, until it differs from the screenshot
# BEFORE by more, or by less, than LIMIT pixels: a busy machine draws slowly.
await_shot() {
    local name=$1 before=$2 way=$3 limit=$4 pixels
    for _ in $(seq 20); do
        shoot "$name"
        pixels=$(differ "$before" "$name")
        case $way in
        more) ((pixels > limit)) && return 0 ;;
        less) ((pixels < limit)) && return 0 ;;
        esac
        sleep 0.5
    done
    return 1
}

# Waits, for up to a minute, until the title covers most of the window: a slow build, such as the thread
# sanitizer's, takes seconds to bring it up, and a click before it is lost.
await_title() {
    [[ -f $scratch/black.png ]] || convert -size 1280x720 xc:black "$scratch/black.png"
    for _ in $(seq 120); do
        shoot title
        (($(differ black title) > 921600 / 2)) && return 0
        sleep 0.5
    done
    fail "the title did not come up"
}

# A desktop player's way through the workshop, by the mouse alone: from the title by its link, the lamp's
# hotspot while the view is still where the room opens, a walk, and back to the title by the pause menu.
# The window is 1280x720 at the origin.
walk_the_workshop() {
    local whole=921600
    rm -rf "$scratch/data"
    "$program" "$game" --data-dir "$scratch/data" 2>"$scratch/said" &
    local pid=$!
    xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
    await_title
    sleep 2
    shoot title
    xdotool mousemove 1200 660 sleep 0.3 click 1
    await_shot workshop title more $((whole / 2)) || fail "the title's Workshop link took no click"
    # The room has opened when its view holds still.
    sleep 2
    shoot workshop
    # The lamp shows the room through the keeper's eyes for a while, and then the room as it opened.
    xdotool mousemove 640 132 sleep 0.3 click 1
    await_shot lamp workshop more $((whole / 3)) || fail "a click on the lamp did not use it"
    await_shot back workshop less $((whole / 50)) || fail "the lamp's view did not end"
    sleep 1
    shoot back
    xdotool mousemove 300 570 sleep 0.3 click 1
    await_shot walked back more $((whole / 10)) || fail "a click on the workshop's floor walked nobody"
    xdotool key Escape sleep 1 mousemove 640 550 sleep 0.3 click 1
    await_shot left title less $((whole / 100)) || fail "the pause menu's Title screen took no click"
    kill -TERM "$pid"
    wait "$pid" || fail "the game did not close cleanly after the workshop"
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

# Made smaller than the menus need where no window manager holds it to its least size, as on the
# virtual display, the window grows back.
stays_no_smaller_than_the_menus() {
    "$program" "$game" --data-dir "$scratch/data" 2>"$scratch/said" &
    local pid=$! window width height
    window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    sleep 1
    xdotool windowsize "$window" 500 400
    sleep 1
    read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
    kill -TERM "$pid"
    wait "$pid" || fail "the game did not close cleanly"
    ((width >= 960 && height >= 660)) || fail "a window made 500x400 stayed at ${width}x${height}"
}

# On the virtual display.
if [[ -n $scratch ]]; then
    play
    save_at_odd_size
    walk_the_workshop
    grows_to_fit_the_menus
    stays_no_smaller_than_the_menus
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

timeout 400 xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$program" "$game" "$scratch"
