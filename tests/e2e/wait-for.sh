# shellcheck shell=bash
# The bounded wait of the end-to-end tests, sourced by their session scripts.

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
