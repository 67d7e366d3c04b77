#!/usr/bin/env python3
"""Taps every control of every screen, dialog and popup that the driver can open, and reports the dead ones.

For each name of `list` the screen is opened in a fresh game on a copy of a save (new, mid or finished, as
tools/scripts/make-save.sh makes them), and each reachable control with a handler is tapped after the screen
has been opened again. A tap counts when something changes: the scene, the screen, the dialogs or popups, a
reachable control or a visible text, a stored value or a figure of the fight. Texts and values that change by
themselves (timers, play time, a fighter's moves) are learnt from a second look before the tap and left out. A
tap that logs an error line is a fault too. A control shown on several screens is tried on the first one only,
and one that goes away by itself before it can be tapped again (a tooltip) is left alone.

    tools/scripts/sweep-controls.py [--drive build/dev/drive] [--save new|mid|finished] [--jobs 4] [--only NAME ...]
                                    [--deep N] [--json FILE] [--verbose]

Taps that are meant to do nothing are listed in IDLE, each with its reason, and in IDLE_BY_SAVE those that do
nothing in one save alone; controls that the game puts in a random place are in WANDERING. It exits 1 when any
other control is dead, cannot be reached again, or logs an error.
"""

import argparse
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

NOW = "2026-01-05T10:00:00"
SETTLE = 1.0  # seconds of play after a tap before the game is looked at again
ARRIVE = 2.5  # seconds for a screen to bring in its buttons
MARK = "sweep.mark"

# Taps that change nothing on purpose, by screen (or "*") and handler (with ":arg" where it matters). Those of
# a new game may answer in a later save; those that do nothing in one later save alone are in IDLE_BY_SAVE.
IDLE = {
    ("ArenaView", "OnToggle:0"): "the tab already shown",
    ("OnlineAndFreeDialog", "OnToggle:0"): "the tab already shown",
    ("QuestsDialog", "OnToggle:DAILYQUESTS"): "the tab already shown",
    ("BoosterDialog", "OnBtnDif:0"): "the difficulty already chosen",
    ("BoosterDialog", "OnBtnDif:1"): "Hard opens once the level is won on Easy",
    ("MenuView", "OnPiggyBank"): "greyed until the second level",
    ("PopupConvert", "OnSelectCardConvert:false"): "moves the mark of the chosen card, a picture",
    ("PopupConvert", "OnSelectCardConvert:true"): "moves the mark of the chosen card, a picture",
    ("PopupPvpEditProfile", "OnButtonClick:0"): "the picture already chosen",
    ("PvpView", "OnButtonClick:0"): "the picture already chosen",
    ("SettingView", "OnButtonClick:0"): "the picture already chosen",
    ("*", "OnTapShade"): "a guidance that waits for a tap on what it shows",
    ("*", "SCREEN_TAB"): "counts only while a beam struggle asks for taps on the screen",
    ("*", "BLOCK"): "guards while it is held; a tap's guard is over before the look",
    ("*", "CHARGE"): "charges while it is held; a tap gathers too little to show",
    ("PopupTalent > OnUpgrade", "OnUpgrade"): "waits for the wheel to stop",
    ("PopupTalent > OnUpgrade", "Close"): "waits for the wheel to stop",
    ("PopupRevive", "OnReviveGem"): "a new player holds fewer gems than it costs",
    ("QuestsDialog", "OnGetRewardProgress"): "a box not yet earned",
    ("SelectMapView", "OnGotoMap:0"): "the chapter already shown",
    ("SelectMapView", "OnSelectDif:0"): "the difficulty already chosen",
    ("SelectModeView", "OnSelectMode:1"): "the mode already chosen",
    ("SettingView", "OnFB"): "opens a page outside the game",
    ("ShopView", "OnButtonSelectHero:1"): "the slot already edited",
    ("ShopView", "Jump:0"): "the hero already shown",
    ("VersusView", "OnP2ChooseDone"): "waits for the second player",
    ("VersusView", "StartGame"): "waits for the second player",
}


IDLE_BY_SAVE = {
    "finished": {
        ("SelectMapView", "OnClaimFree"): "the free reward of the star track already taken",
        ("SelectMapView", "OnCollect"): "the premium reward of the star track already taken",
    },
}

# Controls that a tap may find elsewhere than where the sweep first saw them, or not at all. With more than one
# free hero, the heroes' screen opens on one picked at random, whose card may already be the one shown or may
# have scrolled off the screen.
WANDERING = {
    ("ShopView", "Jump"): "the list of heroes opens on one picked at random",
}


def wandering_reason(result):
    """Why the control, or a control on the way to it, may not be where the sweep first saw it."""
    steps = [*result["control"]["route"], result["control"]]
    return next((reason for step in steps if (reason := idle_reason(
        WANDERING, result["screen"], [], step["path"], step["handler"], step.get("arg", "")))), None)


def idle_reason(table, screen, via, path, handler, arg):
    """By the screen swept and the taps on the way, the screen swept, or the screen or dialog that holds the
    control, which the path names."""
    places = [" > ".join([screen, *via]), screen, *path.split("/"), "*"]
    return next((table[key] for where in places for key in ((where, f"{handler}:{arg}"), (where, handler))
                 if key in table), None)


class Game:
    """One run of the driver on a data folder of its own, which starts as a copy of the save."""

    save = None  # the folder that make-save.sh filled, or None for a new game

    def __init__(self, drive, data):
        self.data = data
        if Game.save:
            shutil.copytree(Game.save, data, dirs_exist_ok=True)
        self.proc = subprocess.Popen(
            [drive, "--data", data, "--seed", "7", "--now", NOW],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.marks = 0

    def run(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            raise RuntimeError(f"the game ended at \"{line}\"")
        return json.loads(answer)

    def must(self, line):
        answer = self.run(line)
        if not answer.get("ok"):
            raise RuntimeError(f"\"{line}\": {answer.get('error')}")
        return answer

    def stored(self):
        """Every stored value; setting a mark flushes the store."""
        self.marks += 1
        self.must(f"set {MARK} {self.marks}")
        # The game holds its file for itself: read a copy, with the log of the latest writes.
        with tempfile.TemporaryDirectory() as copy:
            for suffix in ("", "-wal"):
                source = os.path.join(self.data, "settings.db" + suffix)
                if os.path.exists(source):
                    shutil.copyfile(source, os.path.join(copy, "settings.db" + suffix))
            db = sqlite3.connect(os.path.join(copy, "settings.db"))
            try:
                return {key: value for key, value in db.execute("SELECT key, value FROM settings") if key != MARK}
            finally:
                db.close()

    def look(self):
        state = self.must("state")
        ui = self.must("ui")
        return {
            "where": (state["scene"], state["view"], tuple(state["dialogs"]), tuple(state["popups"]),
                      state.get("quitting", False)),
            "errors": state["errors"],
            "controls": {(c["path"], c["handler"], c.get("arg", "")) for c in ui["controls"]},
            "texts": {(t["path"], t["text"]) for t in ui["texts"]},
            "stored": self.stored(),
            "fight": fight_of(state),
            "ui": ui["controls"],
        }

    def close(self):
        try:
            self.run("quit")
        except (RuntimeError, BrokenPipeError, ValueError):
            pass
        self.proc.wait(timeout=30)


def fight_of(state):
    """The fighters' figures, by name, as in "player.x"; the clock left out."""
    fight = state.get("fight") or {}
    return {f"{side}.{key}": value for side in ("player", "enemy") for key, value in (fight.get(side) or {}).items()}


def differing(first, second):
    return {k for k in first.keys() | second.keys() if first.get(k) != second.get(k)}


def changes(before, after, restless):
    """What differs between two looks, without what changed by itself."""
    found = []
    if before["where"] != after["where"]:
        found.append(f"{before['where']} -> {after['where']}")
    if before["controls"] != after["controls"]:
        found.append("controls")
    texts = {path for path, _ in before["texts"] ^ after["texts"]} - restless["texts"]
    if texts:
        found.append("texts")
    keys = differing(before["stored"], after["stored"]) - restless["stored"]
    if keys:
        found.append("stored " + ",".join(sorted(keys)[:4]))
    figures = differing(before["fight"], after["fight"]) - restless["fight"]
    if figures:
        found.append("fight " + ",".join(sorted(figures)[:4]))
    return found


def restless_between(first, second):
    return {
        "texts": {path for path, _ in first["texts"] ^ second["texts"]},
        "stored": differing(first["stored"], second["stored"]),
        "fight": differing(first["fight"], second["fight"]),
    }


def open_alone(game, name):
    """Opens the screen, and closes what the game put above it by itself, such as the daily gifts."""
    game.must(f"open {name}")
    for _ in range(4):
        state = game.must("state")
        if not state["dialogs"] or state["dialogs"][-1] == name or name in state["popups"]:
            return
        game.must("back")
        game.must("wait 0.5")


def named(controls):
    """A tap takes the first control of a name: names each by what sets it apart from the others."""
    def count(name):
        return sum(name in (c["handler"], f"{c['handler']}:{c.get('arg', '')}", c["text"]) or
                   ("/" + c["path"]).endswith("/" + name) for c in controls)
    for control in controls:
        choices = [control["handler"], f"{control['handler']}:{control.get('arg', '')}", control["path"]]
        control["name"] = next((n for n in choices if count(n) == 1), None)
        control.setdefault("route", [])
    return [c for c in controls if c["handler"]]


def controls_of(drive, name):
    with tempfile.TemporaryDirectory() as data:
        game = Game(drive, data)
        try:
            open_alone(game, name)
            game.must(f"wait {ARRIVE}")
            return named(game.must("ui")["controls"])
        finally:
            game.close()


def press(game, control, shown):
    """Taps the control by its name, or else at its middle if it is still where it was."""
    if control["name"]:
        return game.run(f"tap {control['name']}")
    if control["path"] not in {c["path"] for c in shown}:
        return {"ok": False, "error": "gone"}
    x, y, w, h = control["rect"]
    game.must(f"touch 0 {x + w // 2} {y + h // 2}")
    return game.run("lift 0")


def tap_once(game, name, control):
    """Opens the screen, taps the way to the control, then the control. Answers a verdict, a detail and what
    the game showed after the tap."""
    open_alone(game, name)
    for step in control["route"]:
        game.must(f"wait {ARRIVE - SETTLE}")
        answer = press(game, step, game.must("ui")["controls"])
        if not answer.get("ok"):
            return None, f"on the way: {answer.get('error')}", None
    game.must(f"wait {ARRIVE - SETTLE}")
    first = game.look()
    game.must(f"wait {SETTLE}")
    before = game.look()
    restless = restless_between(first, before)
    answer = press(game, control, before["ui"])
    if not answer.get("ok"):
        key = (control["path"], control["handler"], control.get("arg", ""))
        if key in first["controls"] and key not in before["controls"]:
            return "gone", "went away by itself before the tap", None
        return None, answer.get("error"), None
    game.must(f"wait {SETTLE}")
    after = game.look()
    if after["errors"] > before["errors"]:
        return "error", f"{after['errors'] - before['errors']} error line(s)", after
    found = changes(before, after, restless)
    return ("ok", "; ".join(found), after) if found else ("dead", "nothing changed", after)


def sweep(drive, name, controls):
    results = []
    game = data = None

    def fresh():
        nonlocal game, data
        if game:
            game.proc.kill()
            game.proc.wait()
        if data:
            data.cleanup()
        data = tempfile.TemporaryDirectory()
        game = Game(drive, data.name)

    try:
        for control in controls:
            if game is None:
                fresh()
            verdict = None
            # What an earlier tap left (a video, a scene on its way) may stand in the way, or cover the control
            # soon after the screen opened: then once more, afresh.
            for attempt in range(2):
                try:
                    verdict, detail, after = tap_once(game, name, control)
                except (RuntimeError, ValueError, BrokenPipeError) as failure:
                    verdict, detail, after = "broken", str(failure), None
                if verdict not in (None, "broken") and (verdict != "gone" or attempt):
                    if game.must("state").get("quitting"):  # the game asked to end: the next tap needs another
                        game.close()
                        game = None
                    break
                fresh()
            results.append({"screen": name, **{k: control[k] for k in ("path", "handler", "arg", "text")},
                            "verdict": verdict or "unreachable", "detail": detail,
                            "via": [step["name"] or step["path"] for step in control["route"]],
                            "control": control, "after": after["ui"] if after and verdict == "ok" else []})
    finally:
        if game:
            game.close()
        if data:
            data.cleanup()
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default="build/dev/drive")
    parser.add_argument("--save", choices=("new", "mid", "finished"), default="new")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--only", nargs="*")
    parser.add_argument("--json")
    parser.add_argument("--deep", type=int, default=0, help="levels of controls that taps bring up, to tap too")
    parser.add_argument("--verbose", action="store_true", help="also lists the taps that are idle on purpose")
    options = parser.parse_args()

    save = tempfile.TemporaryDirectory()
    if options.save != "new":
        Game.save = os.path.join(save.name, "data")
        subprocess.run([os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-save.sh"), options.save,
                        Game.save], check=True, env={**os.environ, "DRIVE": os.path.abspath(options.drive), "NOW": NOW})
    with tempfile.TemporaryDirectory() as data:
        game = Game(options.drive, data)
        names = game.must("list")["names"]
        game.close()
    if options.only:
        names = [n for n in names if n in options.only]

    with ThreadPoolExecutor(options.jobs) as pool:
        found = dict(zip(names, pool.map(lambda n: controls_of(options.drive, n), names)))
    seen = set()

    def plan_of(found):
        plan = {}
        for name, controls in found.items():
            mine = plan.setdefault(name, [])
            for control in controls:
                key = (control["path"], control["handler"], control.get("arg", ""))
                if key not in seen:
                    seen.add(key)
                    mine.append(control)
        return plan

    def run(plan):
        with ThreadPoolExecutor(options.jobs) as pool:
            return [r for rs in pool.map(lambda n: sweep(options.drive, n, plan[n]), plan) for r in rs]

    results = run(plan_of(found))
    # One level further: what the taps brought up, reached by the same tap.
    for _level in range(options.deep):
        further = {}
        for r in [r for r in results if r["after"]]:
            for control in named(r["after"]):
                control["route"] = r["control"]["route"] + [r["control"]]
                further.setdefault(r["screen"], []).append(control)
            r["after"] = []
        results += run(plan_of(further))

    idle = {**IDLE, **IDLE_BY_SAVE.get(options.save, {})}
    for r in results:
        place = (r["screen"], r["via"], r["path"], r["handler"], r["arg"])
        if r["verdict"] == "dead" and (reason := idle_reason(idle, *place)):
            r["verdict"], r["detail"] = "idle", reason
        elif r["verdict"] in ("dead", "unreachable") and (reason := wandering_reason(r)):
            r["verdict"], r["detail"] = "wandering", reason
    bad = [r for r in results if r["verdict"] not in ("ok", "idle", "wandering", "gone")]
    if options.verbose:
        for r in results:
            if r["verdict"] in ("idle", "wandering", "gone"):
                print(f"{r['verdict']:11} {r['screen']}: {r['handler']}{':' + r['arg'] if r['arg'] else ''}: {r['detail']}")
    for r in bad:
        via = "".join(f" > {step}" for step in r["via"])
        print(f"{r['verdict']:11} {r['screen']}{via}: {r['handler']}{':' + r['arg'] if r['arg'] else ''} "
              f"\"{r['text']}\" at {r['path']}: {r['detail']}")
    sys.stdout.flush()
    print(f"{options.save} save: {len(results)} controls on {len(names)} screens, {len(bad)} not answering",
          file=sys.stderr)
    if options.json:
        with open(options.json, "w") as out:
            json.dump([{k: v for k, v in r.items() if k not in ("control", "after")} for r in results], out, indent=1)
    save.cleanup()
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
