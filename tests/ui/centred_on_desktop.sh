#!/usr/bin/env bash
# The window program opens with its outer frame centred on the desktop, on a
# bare X server and under a window manager that frames it (openbox, whose title
# bar and borders are known only after the window is mapped).
#   centred_on_desktop.sh PROGRAM [openbox]
# Starts its own Xvfb (and openbox); exits 77 (skipped) when one is missing.
set -euo pipefail

program=$1
manager=${2:-}
for tool in Xvfb xdotool xwininfo xprop $manager; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

readonly width=1280 height=1024
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

if [ -n "$manager" ]; then
    "$manager" --sm-disable >"$work/wm.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
fi

LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$program" &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zantrel 041207$' | head -n 1)
sleep 2  # the window manager's frame reported and acted on

# The client area's place and size, and the frame around it (none on a bare server).
read -r x y w h < <(xwininfo -id "$window" | awk '
    /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}')
frame=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
IFS=, read -r left right top bottom <<<"${frame:-0,0,0,0}"

outer_w=$((w + left + right)) outer_h=$((h + top + bottom))
got="$((x - left)),$((y - top))"
want="$(((width - outer_w) / 2)),$(((height - outer_h) / 2))"
echo "client ${w}x${h}+${x}+${y}, frame extents ${left},${right},${top},${bottom}: outer corner $got, centred $want"
[ "$got" = "$want" ] || { echo "FAIL: the outer frame is not centred"; exit 1; }
