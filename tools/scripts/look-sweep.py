#!/usr/bin/env python3
"""Photographs every screen, dialog and popup in each language and size, and prints what looks broken.

    tools/scripts/look-sweep.py [--drive build/dev/drive] [--out DIR] [--langs en,ja] [--sizes 1280x720]
                                [--only NAME,NAME] [--jobs 4] [--no-shots]

For every name of `list` it opens the sample, waits, asks for `ui` and writes OUT/LANG-WxH/NAME.png. It prints
one line per problem: a text that does not fit, a text that shows its key instead of a translation, a text or a control
that lies partly off the screen, and a control that another one on the same layer covers. It also checks every
text of assets/text against the font's coverage. It ends with the count of problems and fails if there are any.
"""

import argparse
import concurrent.futures
import glob
import json
import os
import re
import subprocess
import sys
import tempfile

LANGUAGES = {"en": 10, "vi": 39, "ja": 22, "pt": 28, "es": 34}
SIZES = ["1280x720", "1024x768", "2340x1080"]
FONT_FILES = "/usr/share/fonts/opentype/mplus/Mplus2-{}.otf"
FONT_WEIGHTS = ["Bold", "ExtraBold", "Black"]
KEY_LIKE = re.compile(r"^[A-Z][A-Za-z0-9]*(\.[A-Za-z_][A-Za-z0-9_]*)+$")
# The ids of the scrolling lists, whose rows may run past the edge of the screen.
SCROLLERS = {"cells", "list", "magnetic", "tfContent", "tfScrollViewFragment"}
# Controls this large are the screen's own tap areas, not buttons that can hide one another.
BACKDROP_SHARE = 0.4
# A control counts as covered when another one hides more than this share of it.
COVERED_SHARE = 0.3


def font_coverage(weight):
    out = subprocess.run(["fc-query", "--format=%{charset}", FONT_FILES.format(weight)],
                         capture_output=True, text=True, check=True).stdout
    covered = set()
    for part in out.split():
        first, _, last = part.partition("-")
        covered.update(range(int(first, 16), int(last or first, 16) + 1))
    return covered


def glyph_problems(root):
    covered = None
    for weight in FONT_WEIGHTS:
        cover = font_coverage(weight)
        covered = cover if covered is None else covered & cover
    problems = []
    for file in sorted(glob.glob(os.path.join(root, "assets/text/*.json"))):
        with open(file, encoding="utf-8") as handle:
            rows = json.load(handle)
        for key, row in rows.items():
            if not isinstance(row, dict):
                continue
            for lang, text in row.items():
                if not isinstance(text, str):
                    continue
                missing = sorted({c for c in text if ord(c) >= 0x20 and ord(c) not in covered})
                if missing:
                    shown = " ".join(f"U+{ord(c):04X}({c})" for c in missing)
                    problems.append(f"glyph {os.path.basename(file)} {key} [{lang}]: {shown}")
    return problems


def overlap(a, b):
    w = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    h = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return max(w, 0) * max(h, 0)


def contains(outer, inner):
    return (outer[0] <= inner[0] and outer[1] <= inner[1] and outer[0] + outer[2] >= inner[0] + inner[2]
            and outer[1] + outer[3] >= inner[1] + inner[3])


def ui_problems(ui, width, height):
    problems = []
    for text in ui.get("texts", []):
        if not text.get("fits", True):
            problems.append(f"cut text {text['text']!r} at {text['rect']} ({text['path']})")
        x, y, w, h = text["rect"]
        scrolls = SCROLLERS & set(text["path"].split("/"))
        if w > 0 and text["text"].strip() and not scrolls and (x < -1 or y < -1 or x + w > width + 1 or y + h > height + 1):
            problems.append(f"text off screen {text['text']!r} at {text['rect']} ({text['path']})")
        if KEY_LIKE.match(text.get("text", "").strip()):
            problems.append(f"key shown {text['text']!r} ({text['path']})")
    controls = [c for c in ui.get("controls", [])
                if c["rect"][2] * c["rect"][3] < BACKDROP_SHARE * width * height and c["rect"][2] > 0]
    for control in controls:
        x, y, w, h = control["rect"]
        if x < -1 or y < -1 or x + w > width + 1 or y + h > height + 1:
            problems.append(f"off screen {control['handler']} {control['text']!r} at {control['rect']} "
                            f"({control['path']})")
    for i, a in enumerate(controls):
        for b in controls[i + 1:]:
            # A popup that leaves the screen below reachable covers it on purpose.
            if a["path"].split("/")[0] != b["path"].split("/")[0]:
                continue
            if contains(a["rect"], b["rect"]) or contains(b["rect"], a["rect"]):
                continue
            shared = overlap(a["rect"], b["rect"])
            smaller = min(a["rect"][2] * a["rect"][3], b["rect"][2] * b["rect"][3])
            if smaller > 0 and shared > COVERED_SHARE * smaller:
                problems.append(f"covered {a['handler']} {a['rect']} / {b['handler']} {b['rect']} "
                                f"({a['path']} / {b['path']})")
    return problems


def sweep(drive, out, lang, size, only, shots):
    width, height = (int(v) for v in size.split("x"))
    folder = os.path.join(out, f"{lang}-{size}")
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as data:
        proc = subprocess.Popen([drive, "--data", data, "--size", size], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

        def ask(command):
            proc.stdin.write(command + "\n")
            proc.stdin.flush()
            line = proc.stdout.readline()
            if not line:
                raise RuntimeError(f"the driver ended at {command!r}")
            return json.loads(line)

        problems = []
        try:
            for command in (f"set language {LANGUAGES[lang]}", "wait 3", "tap InitGame", "wait 3"):
                ask(command)
            names = ask("list")["names"]
            for name in names:
                if only and name not in only:
                    continue
                opened = ask(f"open {name}")
                if not opened.get("ok"):
                    problems.append(f"{lang} {size} {name}: cannot open: {opened.get('error')}")
                    continue
                ask("wait 1.5")
                for problem in ui_problems(ask("ui"), width, height):
                    problems.append(f"{lang} {size} {name}: {problem}")
                errors = ask("state").get("errors", 0)
                if errors:
                    problems.append(f"{lang} {size} {name}: {errors} error lines so far")
                if shots:
                    ask(f"shot {os.path.join(folder, name + '.png')}")
            ask("quit")
        except (RuntimeError, json.JSONDecodeError) as error:
            problems.append(f"{lang} {size}: {error}")
        finally:
            proc.kill()
            proc.wait()
        return problems


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default=os.path.join(root, "build/dev/drive"))
    parser.add_argument("--out", default=os.path.join(tempfile.gettempdir(), "look"))
    parser.add_argument("--langs", default=",".join(LANGUAGES))
    parser.add_argument("--sizes", default=",".join(SIZES))
    parser.add_argument("--only", default="")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--no-shots", action="store_true")
    args = parser.parse_args()
    only = set(filter(None, args.only.split(",")))

    problems = glyph_problems(root)
    runs = [(lang, size) for lang in args.langs.split(",") for size in args.sizes.split(",")]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(sweep, args.drive, args.out, lang, size, only, not args.no_shots)
                   for lang, size in runs]
        for future in futures:
            problems += future.result()
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problems; pictures in {args.out}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
