# shellcheck shell=bash
# The bounded wait and the stop of the end-to-end tests, sourced by their session scripts.

# Runs the command every tenth of a second until it succeeds or the seconds are over; what it
# prints is dropped.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || return 1
        sleep 0.1
    done
}

# Asks the process to end, and kills it if it has not within 5 s; it need not be our child.
stop() {
    local pid=$1 tries=0
    kill -TERM "$pid" 2>/dev/null || return 0
    while kill -0 "$pid" 2>/dev/null && [ $tries -lt 50 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    kill -KILL "$pid" 2>/dev/null || true
}
