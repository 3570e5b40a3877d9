#!/usr/bin/env bash
# Drives the game in a real X window, as a player would: real pointer and key events, and a shot of the window after
# each step. For looking at screens by hand; not part of the checks, so its packages (tools/window-packages.txt)
# are installed by its `start` when missing, not by ./play or ./check.
#
#   tools/window.sh start PROFILE [GAME FLAGS...]   starts a virtual display (DISPLAY, default :98) and the game
#   tools/window.sh click X Y [WAIT]                clicks at window coordinates, waits (default 1 s)
#   tools/window.sh key KEY [HOLD]                  presses a key, holding it HOLD seconds (default a tap)
#   tools/window.sh type TEXT                       types text
#   tools/window.sh shot FILE.png                   shoots the window
#   tools/window.sh stop                            ends the game and the display that start began
set -euo pipefail
cd "$(dirname "$0")/.."
export DISPLAY=${DISPLAY:-:98}
state=${WINDOW_STATE:-/tmp/ringcraft-window}
mkdir -p "$state"

window() {
    xdotool search --name Ringcraft 2>/dev/null | head -1
}

origin() {
    local id
    id=$(window)
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$X $Y"
}

install_packages() {
    local missing sudo=()
    mapfile -t missing < <(comm -23 <(grep -v '^#' tools/window-packages.txt | sort) \
        <(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' | sed -n 's/^ii //p' | sort -u))
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

case ${1:-} in
start)
    install_packages
    profile=$2
    shift 2
    if ! xdpyinfo >/dev/null 2>&1; then
        Xvfb "$DISPLAY" -screen 0 1600x900x24 >"$state/xvfb.log" 2>&1 &
        echo $! >"$state/xvfb.pid"
        sleep 1
    fi
    build/bin/ringcraft --profile "$profile" "$@" >"$state/game.log" 2>&1 &
    echo $! >"$state/game.pid"
    for _ in $(seq 50); do [[ -n $(window) ]] && break; sleep 0.2; done
    sleep 2
    ;;
click)
    read -r ox oy < <(origin)
    xdotool mousemove $((ox + $2)) $((oy + $3)) click 1
    sleep "${4:-1}"
    ;;
key)
    if [[ -n ${3:-} ]]; then
        xdotool keydown "$2"
        sleep "$3"
        xdotool keyup "$2"
    else
        xdotool key "$2"
    fi
    sleep 0.5
    ;;
type)
    xdotool type --delay 60 "$2"
    ;;
shot)
    read -r ox oy < <(origin)
    import -window root -crop "1280x720+$ox+$oy" +repage "$2"
    ;;
stop)
    for f in game xvfb; do
        [[ -f $state/$f.pid ]] && kill "$(cat "$state/$f.pid")" 2>/dev/null || true
        rm -f "$state/$f.pid"
    done
    ;;
*)
    sed -n '2,12p' "$0"
    exit 2
    ;;
esac
