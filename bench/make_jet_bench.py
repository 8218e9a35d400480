#!/usr/bin/env python3
"""Writes a Jet 4 Info.mdb of 5,000 matches and 3,000 players for the migration
benchmark: python3 make_jet_bench.py OUT.mdb"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tools" / "jet4"))
from mkmdb import Col, T_DOUBLE, T_LONG, T_TEXT, write_mdb

MATCH_TEXT = ["Date", "Team1", "Team2", "Venue", "Toss", "Decision", "TRuns1", "TRuns2", "Wkt1",
              "Wkt2", "Ovr1", "Ovr2", "AP1", "AP2", "AP3", "AP4", "APR1", "APR2", "APR3", "APR4",
              "BP1", "BP2", "BP3", "BP4", "BPR1", "BPR2", "BPR3", "BPR4", "AB1", "AB2", "ABR1",
              "ABR2", "ABW1", "ABW2", "BB1", "BB2", "BBR1", "BBR2", "BBW1", "BBW2", "RESULT", "MAN",
              "Series", "Player", "Win", "Final"]
TEAMS = ["INDIA", "AUSTRALIA", "ENGLAND", "PAKISTAN", "SRI LANKA", "NEW ZEALAND"]


def main():
    odi_cols = [Col("id", T_LONG, autonum=True)] + [Col(c, T_TEXT, 255) for c in MATCH_TEXT]
    rows = []
    for i in range(5000):
        t1, t2 = TEAMS[i % 6], TEAMS[(i + 1) % 6]
        values = {c: f"PLAYER {i % 300} {c}" for c in MATCH_TEXT}
        values.update({"Date": f"{i % 28 + 1:02d}/{i % 12 + 1:02d}/{1975 + i % 45}", "Team1": t1,
                       "Team2": t2, "Toss": t1, "Series": f"SERIES {i // 20}", "Final": None,
                       "Player": None, "Win": None, "RESULT": f"{t1} won by {i % 9 + 1} wickets"})
        rows.append((i + 1,) + tuple(values[c] for c in MATCH_TEXT))
    player_cols = [Col("Name", T_TEXT, 100), Col("Nation", T_TEXT, 50), Col("Match", T_LONG),
                   Col("Runs", T_LONG), Col("Avg", T_TEXT, 20), Col("Overs", T_DOUBLE),
                   Col("Wkts", T_LONG), Col("Best", T_TEXT, 20)]
    players = [(f"PLAYER {i}", TEAMS[i % 6], i % 400, i * 7, "31.25", 100.3, i % 300, "4/21")
               for i in range(3000)]
    login = [Col("User", T_TEXT, 50), Col("Pass", T_TEXT, 50)]
    write_mdb(sys.argv[1], [("ODI", odi_cols, rows), ("Login", login, [("Administrator", "abc")]),
                            ("Players", player_cols, players)])


if __name__ == "__main__":
    main()
