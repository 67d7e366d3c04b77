#!/usr/bin/env bash
# Makes a save in a data folder for the long runs and the control sweep to start from: a new one, one in the
# middle of the game or a finished one. The game is started on it once, until the main menu has loaded, and
# quit, so that the folder holds a save that a real player could have.
#
#   tools/scripts/make-save.sh new|mid|finished DIR
#
# new    nothing: the first launch, with its tutorial.
# mid    seven chapters won on Easy with all their stars, the star tracks of the first two claimed in part,
#        six heroes owned (the leader at the level that asks for a rank-up, one ranked up once), a full team,
#        and some coins, gems, keys and stones.
# finished  every level won with all its stars on both difficulties, every track claimed with its premium
#        half, every hero owned, at the last level and rank, a full team; started in test mode, which grants
#        a great deal of every currency and fragment.
#
# DRIVE names the program to run (build/sanitize/drive by default); NOW the device's time at the start, as
# in the driver's --now (the clock of this machine by default).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

save=${1:?new, mid or finished} data=${2:?a data folder}
drive=$(readlink -f "${DRIVE:-build/sanitize/drive}")
mkdir -p "$data"
readonly heroes=37 chapters=15 levels=15 track_cells=8 most_rank_ups=3 last_level=49

case $save in
  new) exit 0 ;;
  mid | finished) ;;
  *) echo "make-save: there is no save \"$save\"" >&2 && exit 1 ;;
esac

log=$(mktemp)
switches=(--data "$data" --seed 1)
[[ -n ${NOW:-} ]] && switches+=(--now "$NOW")
[[ $save == finished ]] && switches+=(--test-mode)
coproc GAME { exec "$drive" "${switches[@]}" 2>"$log"; }
game=$GAME_PID

fail() {
  echo "make-save $save: $* (log in $log)" >&2
  exit 1
}

ask() {
  local reply
  echo "$1" >&"${GAME[1]}"
  read -r reply <&"${GAME[0]}" || fail "the game ended during \"$1\""
  [[ $reply == '{"ok":true'* ]] || fail "\"$1\" failed: $reply"
}

# Campaign levels won on one difficulty, with all their stars, up to the start of chapter `upto`.
win_chapters() {
  local dif=$1 upto=$2 map level star suffix=
  ((dif)) && suffix=.hard
  for ((map = 0; map < upto && map < chapters; ++map)); do
    for ((level = 0; level < levels; ++level)); do
      ask "set storymode.level.$level.dif.$dif.map$map 1"
      ask "set campaign.complete.level.$level.dif.$dif.map$map 1"
      for star in 0 1 2; do ask "set campaign.star.level.$level.dif.$dif.map$map.st$star 1"; done
    done
  done
  ask "set campaign.target.map$suffix $((upto < chapters ? upto : chapters - 1))"
  ask "set campaign.target.level$suffix $((upto < chapters ? 0 : levels - 1))"
  ask "set storymode.level.0.dif.$dif.map$((upto < chapters ? upto : chapters - 1)) 1"
}

# A hero owned, at a level (counted from 0) and a count of rank-ups.
own_hero() {
  local key
  key=$(printf hero%02d "$1")
  ask "set ${key}unlock 1"
  ask "set ${key}level $2"
  ask "set ${key}.rankuped $3"
}

bool() { (($1)) && echo true || echo false; }

# The first `claimed` cells of a chapter's star track taken, the free half and, with `premium`, the other.
claim_track() {
  local map=$1 claimed=$2 premium=$3 cell cells=
  for ((cell = 0; cell < track_cells; ++cell)); do
    local taken=$((cell < claimed)) collected=$((cell < claimed && premium))
    cells+="${cells:+,}{\"noteId\":$cell,\"IdMap\":$map,\"isUnlock\":$(bool 1),\"isclaim\":$(bool $taken),"
    cells+="\"isCollect\":$(bool $collected),\"isLastTrans\":false}"
  done
  ask "set com.rewardstar.data_$map {\"IdMap\":$map,\"isUnlockEspen\":$(bool "$premium"),\"lstCell\":[$cells]}"
}

team() {
  ask "set player.current $1"
  ask "set player.current2 $2"
  ask "set player.current3 $3"
  # The first visit to the menu empties the third place, for the guidance that fills it.
  ask "set 3vs3.menu.show.first 1"
}

ask "set quorl.first 1"
case $save in
  mid)
    win_chapters 0 7
    ask 'set SAVE_GAME_DATA {"brell":12000,"diamond":150,"commonkey":2,"stone_0":5,"stone_1":2,"freeRevival":1}'
    own_hero 0 29 0
    own_hero 1 34 1
    for hero in 2 3 4 5; do own_hero "$hero" $((hero * 3)) 0; done
    team 0 1 2
    claim_track 0 "$track_cells" 0
    claim_track 1 3 0
    ;;
  finished)
    win_chapters 0 "$chapters"
    win_chapters 1 "$chapters"
    for ((hero = 0; hero < heroes; ++hero)); do own_hero "$hero" "$last_level" "$most_rank_ups"; done
    team 0 1 2
    for ((map = 0; map < chapters; ++map)); do claim_track "$map" "$track_cells" 1; done
    ;;
esac

ask "wait 1"
ask "tap InitGame"
for ((step = 0; ; ++step)); do
  ((step < 60)) || fail "the main menu never loaded"
  echo state >&"${GAME[1]}"
  read -r reply <&"${GAME[0]}" || fail "the game ended while starting"
  [[ $(jq -r .view <<<"$reply") == MenuView ]] && break
  ask "wait 0.5"
done
ask "wait 2"
ask quit
wait "$game" || fail "the game ended badly"
rm -f "$log"
