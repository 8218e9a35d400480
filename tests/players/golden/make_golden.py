#!/usr/bin/env python3
"""Builds the expected performance pages in this folder from the page pieces and
the matches in performance.json, independently of the C++ code they check.

Run it after changing performance.json:  python3 make_golden.py
"""
import json
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent

L1 = '<tr><td colspan=3><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td width=100><b>'
L2 = '</b></td><td width=290><b>'
L3 = '</b></td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=20><b>&nbsp;<b></td><td width=180><b>'
L4 = '</b></td><td width=50><b>&nbsp;</b></td></tr></table></td></tr>'
SERIES_LINE = '<tr><td colspan=3><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td width=100><b>&nbsp;</b></td><td width=290><b>'
HEAD1 = '<html><head><title>(Save As) to Save'
HEAD2 = '  (CTRL + P) to Print</title></head><body leftmargin=0>'
BANNER = '<table boreder=0 cellspacing=0 cellpadding=0 width=700><tr width=700 bgcolor=black colspan=5><td align=center><font color=white size=4>One Day International</font></td></tr></table>'
TABLE = '<table cellspacing=0 cellpadding=0 width=700>'
NAME1 = '<tr height=17 width=100% bgcolor=#999fff><td colspan=5 align=center><b style=letter-spacing:5>'
NAME2 = '</b></td></tr>'
END = '</table></body></html>'
RULE5 = '<tr height=3 bgcolor=#999fff><td colspan=5></td><td colspan=2></td></tr>'
RULE3 = '<tr height=3 bgcolor=#999fff><td colspan=3></td><td colspan=2></td></tr>'
CLOSE = '<tr height=6 bgcolor=#999fff><td colspan=3></td><td colspan=2></td></tr>'


def heading(title):
    return ('<tr height=17 width=100%><td colspan=5 align=center><b style=letter-spacing:5><u>'
            + title + '</u></b></td></tr>')


def columns(first, second, value):
    return ('<tr><td colspan=3><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td width=100><b>'
            + first + '</b></td><td width=290><b>' + second
            + '</b></td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=20><b>&nbsp;<b></td><td width=180><b><u>'
            + value + '</u></b></td><td width=50><b>&nbsp;</b></td></tr></table></td></tr>')


def total(label):
    return ('<tr><td colspan=3><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td width=100><b>&nbsp;</b></td><td width=290><b>'
            + label + '</b></td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=20><b>&nbsp;<b></td><td width=180><b>')


def esc(value):
    return (value.replace("&", "&amp;").replace("<", "&lt;")
            .replace(">", "&gt;").replace('"', "&quot;"))


def leading(text):
    m = re.match(r'[+-]?(\d+\.?\d*|\.\d+)', text.replace(' ', ''))
    return float(m.group(0)) if m else 0.0


def running_total(figures):
    t = 0
    for f in figures:
        t = round(t + leading(f))  # Python rounds halves to even
    return t


def walk(rows, name):
    bat, bowl, mom, mos = [], [], [], []
    for r in rows:
        g = lambda k: r.get(k, "")
        match = g("team1") + " vs " + g("team2")
        for side in "ab":
            for n in "1234":
                if g(side + "p" + n) == name and g(side + "pr" + n):
                    bat.append((g("date"), match, g(side + "pr" + n)))
        for side in "ab":
            for n in "12":
                if g(side + "b" + n) == name and g(side + "bw" + n):
                    bowl.append((g("date"), match, g(side + "bw" + n)))
        if g("man") == name:
            mom.append((g("date"), match))
        if g("player") == name and g("series"):
            mos.append(g("series"))
    return bat, bowl, mom, mos


def page(rows, typed):
    name = typed.upper()
    bat, bowl, mom, mos = walk(rows, name)
    out = HEAD1 + HEAD2 + BANNER + TABLE + NAME1 + esc(name) + NAME2
    line = lambda d, m, v: L1 + esc(d) + L2 + esc(m) + L3 + esc(v) + L4
    if bat:
        out += heading("Batting Performance") + columns("<u>Date</u>", "<u>Match</u>", "Runs")
        out += "".join(line(*e) for e in bat)
        out += RULE5 + total("Total Runs:") + str(running_total(e[2] for e in bat)) + L4 + CLOSE
    if bowl:
        out += heading("Bowling Performance") + columns("<u>Date</u>", "<u>Match</u>", "Wickets")
        out += "".join(line(*e) for e in bowl)
        out += RULE3 + total("Total Wickets:") + str(running_total(e[2] for e in bowl)) + L4 + CLOSE
    if mom:
        out += heading("Man of The Matches") + columns("<u>Date</u>", "<u>Match</u>", "Number")
        out += "".join(line(d, m, str(i + 1)) for i, (d, m) in enumerate(mom))
        out += RULE3 + total("Total Man of the Matches:") + str(len(mom)) + L4 + CLOSE
    if mos:
        out += heading("Man of The Series") + columns("&nbsp;", "<u>Series</u>", "Number")
        out += "".join(SERIES_LINE + esc(s) + L3 + str(i + 1) + L4 for i, s in enumerate(mos))
        out += RULE3 + total("Total Man of the Series:") + str(len(mos)) + L4 + CLOSE
    return out + END


def main():
    data = json.loads((HERE / "performance.json").read_text(encoding="utf-8"))
    for file, typed in data["pages"].items():
        (HERE / f"performance-{file}.htm").write_text(
            page(data["matches"], typed), encoding="utf-8", newline="")


if __name__ == "__main__":
    main()
