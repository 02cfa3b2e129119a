#!/usr/bin/env bash
# Runs a command under its own Xvfb server. The server picks a free display
# number itself (-displayfd) and says it when it is ready, so any number of
# these can start at once without two sharing a display. -noreset: by
# default the server resets when its last client leaves, and a window opened
# in that moment finds no display.
#   with-xvfb COMMAND [ARGS...]
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$fifo"' EXIT
read -r display <"$fifo" || { echo "with-xvfb: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$display "$@"
