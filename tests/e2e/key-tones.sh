#!/usr/bin/env bash
# End to end: the key tones of the built Vantopad, heard through a private PulseAudio null
# sink. Starts PulseAudio (no system configuration, its own socket), Xvfb and Vantopad in a
# throw-away home, records the sink's monitor while keys are typed, and decodes the recording:
# every key must be heard, in order, the first press of each included, also a key typed the
# moment the window shows, before Vantopad has loaded its sound module. Then again with key
# sounds off, when nothing may be heard, and with the sound server stopped, killed and started
# again, or gone. Skips (77) where PulseAudio cannot start.
#   key-tones.sh VANTOPAD_PROGRAM
set -euo pipefail
vantopad=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
keys="5551234#*09"
early_key=7

test_name=key-tones
source "$here/x11-session.sh"
fail() {
  echo "key-tones: $*" >&2
  [ -f "$work/vantopad.log" ] && tail -20 "$work/vantopad.log" >&2
  [ -n "${KEY_TONES_KEEP:-}" ] && cp "$work/vantopad.log" "$KEY_TONES_KEEP/failed.log" 2>/dev/null
  exit 1
}

for tool in pulseaudio pactl parec Xvfb xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

use_throwaway_home "$work/share"
# No session bus: one that cannot be reached, so none is started on the side.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

# PulseAudio of the test's own: no configuration files, a null sink and one private socket.
# Clients find it through PULSE_SERVER and never start another.
socket="$XDG_RUNTIME_DIR/pulse.socket"
export PULSE_SERVER="unix:$socket"
export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse" PULSE_STATE_PATH="$work/pulse-state"
printf 'autospawn = no\n' > "$work/client.conf"
export PULSE_CLIENTCONFIG="$work/client.conf"
# Starts the test's PulseAudio, and waits until it answers; false if it does not.
start_pulse() {
  pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --use-pid-file=false \
    --log-target=stderr \
    -L "module-null-sink sink_name=keytones rate=44100 channels=1" \
    -L "module-native-protocol-unix socket=$socket auth-anonymous=1" \
    >>"$work/pulseaudio.log" 2>&1 &
  echo $! > "$work/pulseaudio.pid"
  wait_for 10 pulse_settled || true
  pulse_up
}
pulse_up() { timeout 2 pactl info >/dev/null 2>&1; }
# Waits while it runs and does not answer yet.
pulse_settled() { ! kill -0 "$(cat "$work/pulseaudio.pid")" 2>/dev/null || pulse_up; }
stop_pulse() {
  kill "-${1:-TERM}" "$(cat "$work/pulseaudio.pid")"
  wait "$(cat "$work/pulseaudio.pid")" 2>/dev/null || true
  rm -f "$work/pulseaudio.pid"
}
if ! start_pulse; then
  tail -5 "$work/pulseaudio.log" >&2
  skip "PulseAudio did not start here"
fi
# The null sink is the only one, so it is the default already; this only makes sure.
pactl set-default-sink keytones || true

start_xvfb

# Whether the null sink's latency is below 50 ms.
sink_caught_up() {
  local latency
  latency=$(pactl list sinks | sed -n 's/^[[:space:]]*Latency: \([0-9]*\) usec.*/\1/p' | head -1)
  [ -n "$latency" ] && [ "$latency" -lt 50000 ]
}

# Starts Vantopad as start_vantopad does, and types the key $1 the moment its window shows:
# before the sound module (loaded once the window is painted) can be there.
start_vantopad_typing() {
  "$vantopad" >"$work/vantopad.log" 2>&1 &
  echo $! >"$work/vantopad.pid"
  local window="" deadline=$((SECONDS + 20))
  until [ -n "$window" ]; do
    [ $SECONDS -lt $deadline ] || fail "the Vantopad window did not appear"
    window=$(vantopad_window)
  done
  xdotool windowfocus --sync "$window" type "$1"
  wait_for 20 grep -q "method finished running" "$work/vantopad.log" || fail "the launch did not end"
  sleep 0.3
}

# Starts Vantopad with key sounds as $1 says (true or false), the key $2 typed as soon as the
# window shows, if given.
launch() {
  local sound=$1 early=${2:-}
  # The release note was seen on an earlier launch, so nothing covers the keypad.
  printf '[General]\nopenedYet0556="YES"\n' > "$XDG_CONFIG_HOME/vantopad/com.vantopadDefaults.ini"
  printf '[General]\nsound=%s\n' "$sound" > "$XDG_CONFIG_HOME/vantopad/vantopad.ini"
  if [ -n "$early" ]; then
    start_vantopad_typing "$early"
  else
    start_vantopad "$vantopad" vantopad
  fi
  xdotool windowfocus --sync "$(vantopad_window)"
}

# Types the keys $1 a little apart, so each tone (0.12 s) ends before the next key, and waits
# until Vantopad has taken $2 keys in all.
type_each() {
  local i
  for ((i = 0; i < ${#1}; i++)); do
    xdotool type "${1:i:1}"
    sleep 0.3
  done
  all_keys_in() { [ "$(grep -c "countryCode = US" "$work/vantopad.log")" -ge "$2" ]; }
  wait_for 5 all_keys_in "$1" "$2" || fail "not every key reached Vantopad"
}

# Quits Vantopad with Ctrl+Q and waits up to $1 seconds (10 unless given) for it to end.
quit_vantopad() {
  local program
  program=$(cat "$work/vantopad.pid")
  xdotool key ctrl+q
  ended() { ! kill -0 "$program" 2>/dev/null; }
  wait_for "${1:-10}" ended || fail "Vantopad did not end within ${1:-10} s of Ctrl+Q"
  local status=0
  wait "$program" || status=$?
  rm -f "$work/vantopad.pid"
  [ "$status" = 0 ] || fail "Vantopad quit with status $status"
}

# Starts Vantopad with key sounds as $1 says (true or false), types the keys (the key $2 first,
# as soon as the window shows, if given), and quits it.
type_keys() {
  local early=${2:-}
  launch "$1" "$early"
  type_each "$keys" $((${#keys} + ${#early}))
  # Quitting right after a tone, with the sound output still open, ends the program at once.
  sleep 0.2
  quit_vantopad
}

# Records the null sink's monitor to $1 from now on, once the sink has caught up with the clock.
start_recording() {
  parec -d keytones.monitor --raw --format=s16le --rate=8000 --channels=1 --latency-msec=20 \
    > "$1" 2>"$work/parec.log" &
  echo "$!" > "$work/parec.pid"
  recording_started=$SECONDS
  # An idle null sink runs up to two seconds ahead of the clock; once recorded from, it comes
  # back within a second or two. Tones played before then would be heard late or not at all.
  wait_for 10 sink_caught_up || fail "the null sink did not come back to a low latency"
}

# Ends the recording $1 once it covers the time it ran, and prints the keys heard in it.
keys_heard() {
  local recording=$1 seconds=$((SECONDS - recording_started))
  sleep 0.4
  # The recording reaches the monitor in blocks: wait until it covers the time it ran.
  recorded_enough() { [ "$(stat -c %s "$recording")" -ge $((seconds * 16000)) ]; }
  wait_for 10 recorded_enough || fail "the recording stopped short"
  local recorder
  recorder=$(cat "$work/parec.pid")
  kill -INT "$recorder" 2>/dev/null || true
  wait "$recorder" 2>/dev/null || true
  rm -f "$work/parec.pid"
  # KEY_TONES_KEEP=DIR keeps the recordings and the program's logs there, to listen to.
  if [ -n "${KEY_TONES_KEEP:-}" ]; then
    cp "$recording" "$KEY_TONES_KEEP/" 2>/dev/null || true
    cp "$work/vantopad.log" "$KEY_TONES_KEEP/$(basename "$recording" .raw).log" 2>/dev/null || true
  fi
  /usr/bin/python3 "$here/dtmf-decode.py" "$recording"
}

# Types the keys as type_keys does while recording the sink, and prints what was heard.
heard_while_typing() {
  local recording="$work/sound-$1${2:+-early}.raw"
  start_recording "$recording"
  type_keys "$1" "${2:-}"
  keys_heard "$recording"
}

logged() { grep -c "$1" "$work/vantopad.log" || true; }

heard=$(heard_while_typing true)
echo "key-tones: typed $keys, heard '$heard' with key sounds on"
[ "$heard" = "$keys" ] || fail "heard '$heard' instead of '$keys' with key sounds on"
played=$(logged "supposedly sound is turned on, played")
[ "$played" = "${#keys}" ] || fail "logged $played plays for ${#keys} keys"

heard=$(heard_while_typing true "$early_key")
echo "key-tones: typed $early_key at once and then $keys, heard '$heard' with key sounds on"
[ "$heard" = "$early_key$keys" ] ||
  fail "heard '$heard' instead of '$early_key$keys' with a key typed as the window showed"
played=$(logged "supposedly sound is turned on, played")
[ "$played" = $((${#keys} + 1)) ] || fail "logged $played plays for $((${#keys} + 1)) keys"

heard=$(heard_while_typing false)
echo "key-tones: typed $keys, heard '$heard' with key sounds off"
[ -z "$heard" ] || fail "heard '$heard' with key sounds off"
off=$(logged "sound turned off")
[ "$off" = "${#keys}" ] || fail "logged 'sound turned off' $off times for ${#keys} keys"

# The sound server stopped (SIGSTOP) before the launch: keys are not logged as played, and
# Ctrl+Q ends the process within a second or so, leaving the single-instance place free.
kill -STOP "$(cat "$work/pulseaudio.pid")"
launch true
type_each 55 2
[ "$(logged "supposedly sound is turned on, played")" = 0 ] ||
  fail "a key was logged as played with the sound server stopped"
quit_vantopad 3
# A start right after is the one instance: its window shows, it does not hand over and exit.
launch true
quit_vantopad 3
kill -CONT "$(cat "$work/pulseaudio.pid")"
echo "key-tones: with the sound server stopped, Vantopad quit within 3 s and started again"

# The sound server killed and started again $1 seconds later, while typing or, with $2 "idle",
# while no output is open: once the player has found it again every key is heard, and until
# then each key is logged as played or as not played, truthfully. Back at once, it is found by
# Qt's own attempt, 3 s after the loss (asked sooner as well, an engine would connect twice);
# back later, by the player's, at the next key.
sound_server_restarted() {
  local gap=$1 idle=${2:-}
  launch true
  type_each 123 3
  # The output closes 2 s after the last tone.
  [ -z "$idle" ] || sleep 2.5
  stop_pulse KILL
  sleep "$gap"
  start_pulse || fail "PulseAudio did not start again"
  type_each 456 6
  local before pressed=6
  before=$(logged "supposedly sound is turned on, played")
  # A key every half second until one is played again, each taken back so the field never fills.
  played_again() {
    xdotool type 1
    pressed=$((pressed + 1))
    sleep 0.4
    xdotool key BackSpace
    [ "$(logged "supposedly sound is turned on, played")" -gt "$before" ]
  }
  for ((tries = 0; tries < 30; tries++)); do played_again && break; done
  [ "$(logged "supposedly sound is turned on, played")" -gt "$before" ] ||
    fail "no key was played in $pressed presses after the sound server came back"
  local found_after=$((pressed - 6)) i
  for ((i = 0; i < 6; i++)); do xdotool key BackSpace; done
  # The tone that found it is heard out, and its output closed (2 s after it), before the
  # recording starts.
  sleep 2.5
  local recording="$work/sound-restarted-$gap$idle.raw"
  start_recording "$recording"
  type_each "$keys" $(($(logged "countryCode = US") + ${#keys}))
  sleep 0.5
  quit_vantopad
  heard=$(keys_heard "$recording")
  echo "key-tones: sound server back after $gap s${idle:+ (lost while idle)}, found again at" \
    "key $found_after, heard '$heard'"
  [ "$heard" = "$keys" ] || fail "heard '$heard' instead of '$keys' after the sound server came back"
  # Every key but the last before the quit (its outcome may be on its way) says what it got.
  local played refused total=$((pressed + ${#keys}))
  played=$(logged "supposedly sound is turned on, played")
  refused=$(logged "sound not played: ")
  [ $((played + refused)) -ge $((total - 1)) ] && [ $((played + refused)) -le "$total" ] ||
    fail "$total keys, logged $played played and $refused not played"
}
sound_server_restarted 0
sound_server_restarted 0 idle
sound_server_restarted 5

# Without a sound server: every key still works, none is logged as played once the player has
# looked for an output, and the program still quits at once.
stop_pulse TERM
type_keys true
refused=$(logged "sound not played: ")
played=$(logged "supposedly sound is turned on, played")
echo "key-tones: without a sound server, $refused of ${#keys} keys logged as not played"
[ "$played" -le 1 ] && [ $((refused + played)) = "${#keys}" ] ||
  fail "without a sound server: $refused keys not played, $played played"

echo "key-tones: passed"
