#!/usr/bin/env bash
# Plays the game with random input for a long time, from a new, a mid-game or a finished save (as
# tools/scripts/make-save.sh makes them), and checks after every chunk that no error line was logged, that no
# balance is negative and that the main menu can still be reached. It stops at the first fault, with the save and the log kept for a look.
#
#   tools/scripts/monkey.sh new|mid|finished SEED ACTIONS [CHUNK]
#
# DRIVE names the program to run (build/sanitize/drive by default, whose sanitizers end it on any memory
# fault); WORK the folder for the save and the log (a fresh temporary one by default); REMOTE a remote settings
# file to play with (as tools/scripts/hostile-remote.json), whose wrong values the game reports as error lines
# of the remote settings, as it should: those alone are then allowed.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

save=${1:?new, mid or finished} seed=${2:?a seed} actions=${3:?the number of actions} chunk=${4:-1000}
drive=$(readlink -f "${DRIVE:-build/sanitize/drive}")
work=${WORK:-$(mktemp -d)}
mkdir -p "$work/data"
log=$work/drive.log
readonly heroes=37
readonly menu_steps=150
# What leads out of a screen, a dialog or a fight, most likely first.
readonly exits='^(OnBack|OnX|OnClose|OnHome|OnExit|OnNoThanks?|OnNothank|OnNo|OnOK|OnNext|CloseAd|OnTapShade|OnYes|OnClaim)$'

fail() {
  echo "monkey $save $seed: $* (save and log in $work)" >&2
  exit 1
}

DRIVE=$drive tools/scripts/make-save.sh "$save" "$work/data" || fail "the save could not be made"
[[ -n ${REMOTE:-} ]] && cp "$REMOTE" "$work/data/remote.json"
coproc GAME { exec "$drive" --data "$work/data" --seed "$seed" 2>"$log"; }
game=$GAME_PID

reply=
ask() {
  echo "$1" >&"${GAME[1]}"
  read -r reply <&"${GAME[0]}" || fail "the game ended during \"$1\"; see the end of the log"
  [[ $reply == '{"ok":true'* ]] || fail "\"$1\" failed: $reply"
}

check_balances() {
  ask "get SAVE_GAME_DATA"
  local negative
  negative=$(jq -r '.value // "{}" | fromjson | to_entries[]
    | select((.key | test("^(brell|diamond|commonkey|epickey|ticket_spin|freeRevival|stone_[0-9])$")) and .value < 0)
    | "\(.key)=\(.value)"' <<<"$reply")
  [[ -z $negative ]] || fail "a negative balance: $negative"
  local hero
  for ((hero = 0; hero < heroes; ++hero)); do
    ask "get hero_$hero"
    (($(jq -r '.value // 0' <<<"$reply") >= 0)) || fail "a negative count of fragments of hero $hero: $reply"
  done
}

readonly remote_errors='\[error\] (\[FirebaseRemote\]|Firebase Remote Config)'
check_errors() {
  ask state
  if [[ -n ${REMOTE:-} ]]; then
    local other
    other=$(grep '\[error\]' "$log" | grep -m1 -vE "$remote_errors" || true)
    [[ -z $other ]] || fail "an error line was logged: $other"
  else
    (($(jq -r .errors <<<"$reply") == 0)) || fail "an error line was logged: $(grep -m1 -i error "$log")"
  fi
}

# Taps on what leads out, back keys and, in a fight, the scripted player, until the main menu shows with
# nothing over it.
reach_menu() {
  local step where plain controls pick
  for ((step = 0; step < menu_steps; ++step)); do
    ask state
    where=$(jq -c '[.scene, .view, .dialogs, .popups]' <<<"$reply")
    if [[ $where == '["Main","MenuView",[],[]]' ]]; then
      ask "bot off"
      return 0
    fi
    plain=$(jq -r '.fight.fighting == true and .view == "EmptyView" and .dialogs == [] and .popups == []' <<<"$reply")
    ask ui
    controls=$(jq -r '.controls[] | .handler' <<<"$reply")
    pick=$(grep -iE "$exits" <<<"$controls" | shuf -n1 --random-source=<(yes "$seed$step") || true)
    ((step % 5 == 4)) && pick=$(shuf -n1 --random-source=<(yes "$step$seed") <<<"$controls" || true)
    if [[ $plain == true ]] && ((step % 3)); then
      ask "bot on"
      ask "wait 3"
    elif [[ -z $pick ]] || ((step % 3 == 0)); then
      ask back
    else
      ask "tap $pick"
    fi
    ask "wait 0.6"
  done
  fail "the main menu was not reached in $menu_steps steps; it stays at $where, with $(tr '\n' ' ' <<<"$controls")"
}

for ((done = 0; done < actions; done += chunk)); do
  ask "monkey $((actions - done < chunk ? actions - done : chunk))"
  check_errors
  check_balances
  reach_menu
  check_errors
  echo "monkey $save $seed: $((done + chunk < actions ? done + chunk : actions)) actions"
done
ask quit
# The sanitizers report leaks, and faults of the orderly quit, in the exit status.
wait "$game" || fail "the game ended badly after quitting; see the end of the log"
[[ -n ${WORK:-} ]] || rm -rf "$work"
echo "monkey $save $seed: $actions actions, no fault"
