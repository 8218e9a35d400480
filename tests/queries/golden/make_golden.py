#!/usr/bin/env python3
"""Builds the expected report pages in this folder from the page fragments and the
cards in cards.json, independently of the C++ page builders they check.

Run it after changing cards.json:  python3 make_golden.py
"""
import json
import pathlib

FRAGMENTS = {
    'H1': '<html><head><title>(Save As) to Save',
    'H2': '  (CTRL + P) to Print</title></head><body leftmargin=0>',
    # The series report keeps each card's rows together on a printed page.
    'H2S': '  (CTRL + P) to Print</title><style>tbody.card{page-break-inside:avoid;break-inside:avoid}</style></head><body leftmargin=0>',
    'CB': '<tbody class=card>',
    'CE': '</tbody>',
    'H3': '<table boreder=0 cellspacing=0 cellpadding=0 width=700><tr width=700 bgcolor=black colspan=4><td align=center><font color=white size=4>One Day International</font></td></tr></table>',
    'M1': '<table boreder=0 cellspacing=0 cellpadding=0 width=700><tr width=700 colspan=4><td align=center><font color=red size=3><b>Match Info<br>Match : ',
    'M2': '</font></b></td></tr></table>',
    'T1': '<table boreder=0 cellspacing=0 cellpadding=0 width=700>',
    'S1': '<tr height=17 width=100% bgcolor=#999fff><td colspan=4 align=center><b style=letter-spacing:5>',
    'E1': '</b></td></tr>',
    'R1': '<tr><td colspan=4><table boreder=0 cellspacing=0 cellpadding=0 width=700><tr width=700 colspan=4><td align=center><font color=red size=3><b>Match Info<br>Match : ',
    'R2': '<tr><td colspan=4><table boreder=0 cellspacing=0 cellpadding=0 width=700><tr width=700 colspan=4><td align=center><font color=red size=3><b>The Final<br>Match Info<br>Match : ',
    'R3': '</font></b></td></tr></table></td></tr>',
    'SP': '<tr height=10 bgcolor=#0066ff><td colspan=2></td><td colspan=2></td></tr>',
    'D1': '<tr><td><b>Date:</b></td><td><b>',
    'D2': '</b></td><td><b>Venue:</td><td><b>',
    'D3': '<tr><td><b>Toss:</b></td><td><b>',
    'D4': '</b></td><td><b>Decision:</td><td><b>',
    'D5': '<tr><td><b>',
    'D6': ':</b></td><td><b>',
    'D7': '</b></td><td><b>',
    'D8': '<tr><td><b>Overs:</b></td><td><b>',
    'D9': '</b></td><td><b>Overs:</b></td><td><b>',
    'D10': '<tr><td><b>Result:</b></td><td><b>',
    'D11': '</b></td><td><b>Man of the Match:</b></td><td><b>',
    'G3': '<tr height=3 bgcolor=#999fff><td colspan=2></td><td colspan=2></td></tr>',
    'SB': '<tr><td>&nbsp;</b></td><td align=right><font color=#0066ff size=4>Score&nbsp;</font></td><td><font color=#0066ff size=4>Borad</font></td><td></td></tr>',
    'N1': '<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><font color=#035999 size=4>',
    'N2': '</font></td><td width=50></td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><font color=#035999 size=4>',
    'N3': '</font></td><td width=50><b></b></td></tr></table></td></tr>',
    'BH': '<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><b>Batting</b></td><td width=50>&nbsp;</td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><b>Batting</b></td><td width=50><b>&nbsp;</b></td></tr></table></td></tr>',
    'BN': '<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><b><u>Name</u></b></td><td width=50><b><u>Runs</u></b></td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><b><u>Name</u></b></td><td width=50><b><u>Runs</u></b></td></tr></table></td></tr>',
    'B1': '<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td width=240><b>',
    'B2': '</b></td><td width=50><b>',
    'B3': '</b></td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;<b></td><td width=240><b>',
    'B4': '</b></td></tr></table></td></tr>',
    'BL': '<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td width=240><b>&nbsp;</b></td><td width=50><b>&nbsp;</b></td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;<b></td><td width=240><b>',
    'BR': '</b></td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;<b></td><td width=240><b>&nbsp;</b></td><td width=50><b>&nbsp;</b></td></tr></table></td></tr>',
    'WH': '<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><b>Bowling</b></td><td width=50>&nbsp;</td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><b>Bowling</b></td><td width=50><b>&nbsp;</b></td></tr></table></td></tr>',
    'WN': '<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><b><u>Name</u></b></td><td width=50><b><u>Wkts</u></b></td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><b><u>Name</u></b></td><td width=50><b><u>Wkts</u></b></td></tr></table></td></tr>',
    'W1': '<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><b>',
    'W3': '</b></td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><b>',
    'G7': '<tr height=7 bgcolor=#999fff><td colspan=2></td><td colspan=2></td></tr>',
    'MS': '<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=175>&nbsp;</td><td width=175 align=right>&nbsp;</td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr></td><td width=180 align=right><b><font color=red>Man of The Series :&nbsp;</b></font></td><td width=170><b><font color=red>',
    'WS': '<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=175>&nbsp;</td><td width=175 align=right>&nbsp;</td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr></td><td width=180 align=right><b><font color=red>Winner :&nbsp;</b></font></td><td width=170><b><font color=red>',
    'Z': '</table></body></html>',
}

F = FRAGMENTS
HERE = pathlib.Path(__file__).resolve().parent


def esc(value):
    return (value.replace("&", "&amp;").replace("<", "&lt;")
            .replace(">", "&gt;").replace('"', "&quot;"))


def nil(value):
    return value.lower() == "nil"


def place(ln, lr, rn, rr):
    left_empty = nil(ln) and nil(lr)
    right_empty = nil(rn) and nil(rr)
    if left_empty and right_empty:
        return ""
    if left_empty:
        return F["BL"] + esc(rn) + F["B2"] + esc(rr) + F["B4"]
    if right_empty:
        return F["B1"] + esc(ln) + F["B2"] + esc(lr) + F["BR"]
    if not any(nil(v) for v in (ln, lr, rn, rr)):
        return F["B1"] + esc(ln) + F["B2"] + esc(lr) + F["B3"] + esc(rn) + F["B2"] + esc(rr) + F["B4"]
    return ""


def body(c):
    g = lambda k: esc(c.get(k, ""))
    out = F["D1"] + g("date") + F["D2"] + g("venue") + F["E1"]
    out += F["D3"] + g("toss") + F["D4"] + g("decision") + F["E1"]
    out += (F["D5"] + g("team1") + F["D6"] + g("truns1") + " for " + g("wkt1") + " wkts "
            + F["D7"] + g("team2") + F["D6"] + g("truns2") + " for " + g("wkt2") + " wkts " + F["E1"])
    out += F["D8"] + g("ovr1") + F["D9"] + g("ovr2") + F["E1"]
    out += F["D10"] + g("result") + F["D11"] + g("man") + F["E1"]
    out += F["G3"] + F["SB"]
    out += F["N1"] + g("team1") + F["N2"] + g("team2") + F["N3"]
    out += F["G3"] + F["BH"] + F["G3"] + F["BN"]
    for n in ("1", "2"):
        out += (F["B1"] + g("ap" + n) + F["B2"] + g("apr" + n) + F["B3"] + g("bp" + n) + F["B2"]
                + g("bpr" + n) + F["B4"])
    for n in ("3", "4"):
        out += place(c.get("ap" + n, ""), c.get("apr" + n, ""), c.get("bp" + n, ""), c.get("bpr" + n, ""))
    out += F["G3"] + F["WH"] + F["G3"] + F["WN"]
    for n in ("1", "2"):
        out += (F["W1"] + g("ab" + n) + F["B2"] + g("abr" + n) + " / " + g("abw" + n) + F["W3"]
                + g("bb" + n) + F["B2"] + g("bbr" + n) + " / " + g("bbw" + n) + F["B4"])
    return out


def card_page(c):
    return (F["H1"] + F["H2"] + F["H3"] + F["M1"] + esc(c.get("team1", "")) + " vs "
            + esc(c.get("team2", "")) + F["M2"] + F["T1"] + F["S1"] + esc(c.get("series", ""))
            + F["E1"] + body(c) + F["Z"])


def series_page(cards, facts):
    out = F["H1"] + F["H2S"] + F["H3"] + F["T1"] + F["S1"] + esc(cards[0].get("series", "")) + F["E1"]
    for i, c in enumerate(cards):
        if i:
            out += F["SP"]
        final = facts.get("finalId", "") != "" and c.get("id", "") == facts["finalId"]
        out += F["CB"] + (F["R2"] if final else F["R1"]) + esc(c.get("team1", "")) + " vs " + esc(c.get("team2", "")) + F["R3"]
        out += body(c) + F["CE"]
    if facts.get("manOfSeries") and facts.get("winner"):
        out += F["G7"] + F["MS"] + esc(facts["manOfSeries"]) + F["R3"] + F["WS"] + esc(facts["winner"]) + F["R3"]
    return out + F["Z"]


def main():
    data = json.loads((HERE / "cards.json").read_text(encoding="utf-8"))
    for name, card in data["cards"].items():
        (HERE / f"card-{name}.htm").write_text(card_page(card), encoding="utf-8", newline="")
    for name, series in data["series"].items():
        cards = [data["cards"][c] for c in series["cards"]]
        (HERE / f"series-{name}.htm").write_text(series_page(cards, series["facts"]), encoding="utf-8", newline="")


if __name__ == "__main__":
    main()
