#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The end of scripts/perf.sh: every ratio line of the programs' log as one
table, then what a reader needs to trust it (how many goals were met, each
one missed with its known cause, each that cannot be met on this machine
with the measurement that shows it, each peer that could not run), and a
chart of every ratio against its goal, grouped by area, drawn by gnuplot.

    perf/summary.py <perf.log> <table.txt> <chart.svg> [--color]
"""
import re
import shutil
import subprocess
import sys
from collections import OrderedDict

LINE = re.compile(
    r"^ratio\s+(?P<ours>.+?)\s+/\s+(?P<peer>.+?)\s+(?P<ratio>-|-?\d+(?:\.\d+)?)\s+"
    r"(?:goal <= (?P<goal>\d+(?:\.\d+)?)\s+(?P<verdict>met|MISSED|BOUND|NO PEER|FAILED)|\(no goal\))"
    r"\s*(?P<rest>.*?)\s*$"
)
VERDICTS = ("met", "MISSED", "BOUND", "NO PEER", "FAILED")
COLORS = {"met": "#2ca02c", "MISSED": "#d62728", "BOUND": "#ff7f0e"}


def read_rows(log):
    rows, area = [], "?"
    with open(log, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("== "):
                area = line[3:].strip().removeprefix("perf_")
                continue
            m = LINE.match(line)
            if not m:
                continue
            rest = m["rest"]
            notes = []
            while n := re.search(r"\s*\[([^\[\]]*)\]$", rest):
                notes.insert(0, n[1])
                rest = rest[: n.start()]
            note = "; ".join(notes)
            rows.append({
                "area": area, "ours": m["ours"], "peer": m["peer"],
                "ratio": None if m["ratio"] == "-" else float(m["ratio"]),
                "goal": float(m["goal"]) if m["goal"] else None,
                "verdict": m["verdict"] or "(no goal)",
                "why": rest.removeprefix("why: "), "note": note,
            })
    return rows


def table(rows, color):
    out = ["%-16s %-44s %-44s %8s %9s  %s" % ("area", "ours", "peer", "ratio", "goal", "result")]
    for r in rows:
        verdict = r["verdict"]
        if color and verdict in ("MISSED", "BOUND", "NO PEER", "FAILED"):
            verdict = "\033[31m%s\033[0m" % verdict
        ratio = "-" if r["ratio"] is None else "%.2f" % r["ratio"]
        goal = "-" if r["goal"] is None else "<= %.2f" % r["goal"]
        note = "  [%s]" % r["note"] if r["note"] else ""
        out.append("%-16s %-44s %-44s %8s %9s  %s%s" % (r["area"], r["ours"], r["peer"], ratio, goal, verdict, note))
    return out


def grouped(rows, verdict, heading, most=None):
    """The rows of one verdict, grouped by area and cause, one line each
    (beyond most rows of a group, their number)."""
    chosen = [r for r in rows if r["verdict"] == verdict]
    if not chosen:
        return []
    out = ["", heading]
    groups = OrderedDict()
    for r in chosen:
        why, _, shown = r["why"].partition("; shown by: ")
        groups.setdefault((r["area"], why), []).append((r, shown))
    for (area, why), members in groups.items():
        out.append("  %s: %s" % (area, why or "(no cause recorded)"))
        for r, shown in members[:most]:
            if r["ratio"] is None:
                out.append("    %s / %s" % (r["ours"], r["peer"]))
            else:
                extra = "; ".join(x for x in (shown, r["note"]) if x)
                out.append("    %-44s / %-44s %7.2f > %.2f%s"
                           % (r["ours"], r["peer"], r["ratio"], r["goal"], "  (" + extra + ")" if extra else ""))
        if most is not None and len(members) > most:
            out.append("    ... and %d more of the same (the table lists them)" % (len(members) - most))
    return out


def summary(rows):
    count = {v: sum(r["verdict"] == v for r in rows) for v in VERDICTS + ("(no goal)",)}
    goals = sum(count[v] for v in VERDICTS)
    noisy = sum(r["verdict"] == "MISSED" and "spread" in r["note"] for r in rows)
    out = ["", "goals met: %d of %d; MISSED: %d (%d of them by less than the repetitions' spread); "
               "cannot be met on this machine (BOUND): %d; peer could not run (NO PEER): %d; "
               "not measured (FAILED): %d; shown without a goal: %d"
               % (count["met"], goals, count["MISSED"], noisy, count["BOUND"], count["NO PEER"], count["FAILED"],
                  count["(no goal)"])]
    out += grouped(rows, "MISSED", "MISSED, by area and known cause (ratio > goal):")
    out += grouped(rows, "BOUND", "Cannot be met on this machine, with the measurement that shows it:")
    out += grouped(rows, "NO PEER", "Peers that could not run:", 4)
    out += grouped(rows, "FAILED", "Not measured:", 4)
    return out


def chart(rows, svg):
    """Each ratio with a goal as a bar from the goal to ratio / goal on a log
    scale: left of the line the goal is met. Areas are separated and named."""
    gnuplot = shutil.which("gnuplot")
    if not gnuplot:
        return "no chart: gnuplot is not installed (scripts/setup.sh installs it)"
    data, y, area = [], 0, None
    for r in rows:
        if r["goal"] is None:
            continue
        if r["area"] != area:
            area = r["area"]
            data.append('%d NaN 0 "[ %s ]" ""' % (y, area))
            y += 1
        label = ("%s / %s" % (r["ours"], r["peer"])).replace('"', "'")
        if r["ratio"] is None:
            data.append('%d NaN 0 "%s (%s)" ""' % (y, label, r["verdict"].lower()))
        else:
            color = int(COLORS[r["verdict"]][1:], 16)
            value = r["ratio"] / r["goal"]
            data.append('%d %g %d "%s" "%.2f / %.2f"' % (y, value, color, label, r["ratio"], r["goal"]))
        y += 1
    dat = svg.rsplit(".", 1)[0] + ".dat"
    with open(dat, "w", encoding="utf-8") as f:
        f.write("\n".join(data) + "\n")
    values = [r["ratio"] / r["goal"] for r in rows if r["goal"] and r["ratio"]]
    low = min([0.1] + [v / 2 for v in values])
    high = max([10] + [v * 3 for v in values])
    height = 120 + 11 * y
    terminal = "pngcairo" if svg.endswith(".png") else "svg"
    script = f"""
set terminal {terminal} size 1500,{height} font "DejaVu Sans,8" background rgb "white" noenhanced
set output "{svg}"
set title "Tavix benchmarks: each ratio ours / peer divided by its goal (1 = the goal; left of the line, met)"
set logscale x
set xrange [{low:g}:{high:g}]
set yrange [{y}:-1]
set lmargin 75
set format x "%g"
set grid xtics
set xtics font ",8"
set ytics nomirror font ",6"
set key off
set arrow from 1, graph 0 to 1, graph 1 nohead lw 1.5 lc rgb "black" front
plot "{dat}" using (($2 < 1) ? $2 : 1):1:(($2 < 1) ? $2 : 1):(($2 < 1) ? 1 : $2):($1 - 0.4):($1 + 0.4):3:ytic(4) \\
         with boxxyerror fs solid 0.8 noborder lc rgb variable, \\
     "{dat}" using (($2 < 1) ? 1.1 : $2 * 1.1):1:5 with labels left font ",6" textcolor rgb "#444444"
"""
    done = subprocess.run([gnuplot], input=script, text=True, capture_output=True)
    if done.returncode != 0:
        return "no chart: gnuplot failed: " + done.stderr.strip()
    return "chart: " + svg


def main():
    log, txt, svg = sys.argv[1:4]
    color = "--color" in sys.argv[4:]
    rows = read_rows(log)
    lines = table(rows, False) + summary(rows)
    lines.append(chart(rows, svg))
    with open(txt, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    if color:
        lines = table(rows, True) + lines[len(rows) + 1:]
    print("\n".join(lines))
    print("table: " + txt)


if __name__ == "__main__":
    main()
