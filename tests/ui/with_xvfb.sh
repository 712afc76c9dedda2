#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, with a temporary folder of its own (TMPDIR).
# Xvfb takes the first display that no other X server holds (-displayfd), so test runs side by
# side, or other X servers on the machine, never meet on one display. The command finds the
# server's process id in QV_XVFB_PID; the server ends with the command, whose status this script
# ends with, and the temporary folder goes with both.
# Usage: with_xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
set -u
screen=$1
shift
folder=$(mktemp -d "${TMPDIR:-/tmp}/xvfb-display.XXXXXX") || exit 1
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$folder/display" 2>"$folder/log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$folder"' EXIT
# The server writes its display number, with a line end, once it accepts clients.
for _ in $(seq 400); do
  grep -q '^[0-9][0-9]*$' "$folder/display" 2>/dev/null && break
  kill -0 $server 2>/dev/null || break
  sleep 0.05
done
if ! grep -q '^[0-9][0-9]*$' "$folder/display" 2>/dev/null; then
  echo "Xvfb did not start:" >&2
  cat "$folder/log" >&2
  exit 1
fi
mkdir "$folder/tmp" || exit 1
DISPLAY=":$(head -n 1 "$folder/display")" QV_XVFB_PID=$server TMPDIR="$folder/tmp" "$@"
exit $?
