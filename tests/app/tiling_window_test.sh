#!/usr/bin/env bash
# Plays a game in two windows side by side under a tiling window manager, which keeps each narrower than
# the game's menus need and refuses to let it grow: each window shows the game whole, drawn at the least
# size that the menus need and scaled down, and takes clicks where it shows what they click. What the
# windows show is compared with what playtest draws at that size, scaled down in the same way.
set -uo pipefail
program=$1 game=$2 playtest=$3

command -v i3 >/dev/null || {
    echo "SKIPPED: the tiling window manager i3 is not installed (packages.txt has it)"
    exit 77
}

# Within a time of its own, so that it ends its display and games itself rather than being killed first.
[[ -n ${TILING_TEST_TIMED:-} ]] || exec timeout 240 env TILING_TEST_TIMED=1 "$0" "$@"

scratch=$(mktemp -d)
started=()
# Whatever does not end when asked is made to, so that nothing outlives the test.
finish() {
    kill "${started[@]}" 2>/dev/null
    for _ in $(seq 50); do
        kill -0 "${started[@]}" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "${started[@]}" 2>/dev/null
    rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 1' TERM INT

fail() {
    echo "FAILED: $*"
    tail -n 5 "$scratch"/said-* 2>/dev/null
    exit 1
}

# A display of its own: the server writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/said-xvfb" &
started+=($!)
for _ in $(seq 100); do grep -q . "$scratch/display" 2>/dev/null && break; sleep 0.1; done
number=$(head -n 1 "$scratch/display")
[[ -n $number ]] || fail "the virtual display did not start"
export DISPLAY=:$number
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

printf '# i3 config file (v4)\nfont pango:DejaVu Sans 8\n' >"$scratch/i3.conf"
i3 -c "$scratch/i3.conf" >"$scratch/said-i3" 2>&1 &
started+=($!)
for _ in $(seq 100); do [[ -n $(i3 --get-socketpath 2>/dev/null) ]] && break; sleep 0.1; done
[[ -n $(i3 --get-socketpath 2>/dev/null) ]] || fail "i3 did not start"

windows=()
for side in left right; do
    "$program" "$game" --data-dir "$scratch/data-$side" 2>"$scratch/said-$side" &
    started+=($!)
    windows+=("$(timeout 60 xdotool search --sync --onlyvisible --pid "$!" | head -n 1)")
    [[ -n ${windows[-1]} ]] || fail "the $side window did not show"
done
sleep 1
read -r width height < <(xdotool getwindowgeometry "${windows[0]}" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
# The least size that the game asked of the window, as its menus and its screen's shape need it.
read -r least_width least_height < <(xprop -id "${windows[0]}" WM_NORMAL_HINTS |
    sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p')
[[ -n $least_width ]] || fail "the window has no least size"
((width < least_width)) || fail "i3 gave each window ${width}x${height}, where the test needs it narrower than the menus"

# The least size grown to the window's shape.
read -r screen_width screen_height < <(awk -v w="$width" -v h="$height" -v lw=$least_width -v lh=$least_height \
    'BEGIN { s = w / lw < h / lh ? w / lw : h / lh; x = int(w / s + 0.5); y = int(h / s + 0.5);
             print (x < lw ? lw : x), (y < lh ? lh : y) }')
printf 'wait 3\nshot title\ntap menu:Title/Options\nwait 1.5\nshot options\n' >"$scratch/shots.txt"
"$playtest" "$game" "$scratch/shots.txt" --size "${screen_width}x${screen_height}" --data-dir "$scratch/data-playtest" \
    --shots "$scratch" >"$scratch/said-playtest" 2>&1 || fail "playtest did not draw the title at ${screen_width}x${screen_height}"
for shot in title options; do convert "$scratch/$shot.png" -resize "${width}x${height}!" "$scratch/$shot-scaled.png"; done

# 1 when the two pictures are the same, less the more they differ.
likeness() { compare -metric NCC "$1" "$2" null: 2>&1; }

# Takes the window's picture again and again, for up to ten seconds, until it is much like SHOT: a busy
# machine draws slowly, and the title moves a little.
await_like() {
    local window=$1 shot=$2 picture=$scratch/window-$1.png
    for _ in $(seq 20); do
        import -window "$window" "$picture"
        awk -v l="$(likeness "$picture" "$scratch/$shot-scaled.png")" 'BEGIN { exit !(l > 0.97) }' && return 0
        sleep 0.5
    done
    echo "the last picture is $(likeness "$picture" "$scratch/$shot-scaled.png") like it"
    return 1
}

for window in "${windows[@]}"; do
    await_like "$window" title || fail "a ${width}x${height} window does not show the title whole"
done
# "Options", the third of the title's buttons, three quarters of the way down the game's 16:9 view, which
# lies between bars above and below in a window this narrow.
options_y=$(awk -v w="$width" -v h="$height" 'BEGIN { view = w * 9 / 16; print int((h - view) / 2 + view * 0.743) }')
xdotool mousemove --window "${windows[0]}" $((width / 2)) "$options_y" \
    sleep 0.3 click 1
await_like "${windows[0]}" options || fail "a click on \"Options\" in a ${width}x${height} window did not open them"
await_like "${windows[1]}" title || fail "the other window did not keep its title"
