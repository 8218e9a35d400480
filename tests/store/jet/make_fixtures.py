#!/usr/bin/env python3
"""Writes the Jet 4 fixture files of this folder with tools/jet4/mkmdb.py.

  python3 make_fixtures.py

full.mdb        ODI, Login and Players as an older installation kept them: a plain-text login
                password, NIL/Nil places, a match without Final, a series with Player and Win
                and its final marked, ids with a gap, numeric player columns (DOUBLE overs,
                LONG counts, MONEY), a DATETIME and a BOOL column and a memo the program does
                not know, names beyond ASCII, an empty text and nulls; no database password;
                Players lacks the column Man.
password.mdb    the same tables with the database password "Tobrin7Kale" in the header.
other-password.mdb  with the database password "Someone else".
truncated.mdb   full.mdb cut after its first three pages.
no-players.mdb  ODI and Login only.
rows-missing.mdb  full.mdb whose ODI definition counts one row more than its pages hold, as
                when a damaged page drops rows.
no-login.mdb    full.mdb with an empty Login table.

damaged.mdb (not written by this script) is full.mdb with random bytes changed in its
catalog, table-definition and data pages, kept because mdbtools crashes on it: the
migration must fail cleanly all the same.
"""
import datetime
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[2] / "tools" / "jet4"))
from mkmdb import (Col, T_BOOL, T_DATE, T_DOUBLE, T_INT, T_LONG, T_MEMO, T_MONEY, T_TEXT,
                   write_mdb)

MATCH_TEXT = ["Date", "Team1", "Team2", "Venue", "Toss", "Decision", "TRuns1", "TRuns2", "Wkt1",
              "Wkt2", "Ovr1", "Ovr2", "AP1", "AP2", "AP3", "AP4", "APR1", "APR2", "APR3", "APR4",
              "BP1", "BP2", "BP3", "BP4", "BPR1", "BPR2", "BPR3", "BPR4", "AB1", "AB2", "ABR1",
              "ABR2", "ABW1", "ABW2", "BB1", "BB2", "BBR1", "BBR2", "BBW1", "BBW2", "RESULT", "MAN",
              "Series", "Player", "Win", "Final"]


def match(id_, date, t1, t2, series, player=None, win=None, final=None, ap3="NIL", apr3="Nil"):
    values = {
        "Date": date, "Team1": t1, "Team2": t2, "Venue": "Wankhede Stadium", "Toss": t1,
        "Decision": "Elected to Bat first", "TRuns1": "274", "TRuns2": "277", "Wkt1": "6",
        "Wkt2": "4", "Ovr1": "50", "Ovr2": "48.2", "AP1": "DPMD JAYAWARDENE", "AP2": "KC SANGAKKARA",
        "AP3": ap3, "AP4": "NIL", "APR1": "103*", "APR2": "48", "APR3": apr3, "APR4": "Nil",
        "BP1": "G GAMBHIR", "BP2": "MS DHONI", "BP3": "NIL", "BP4": "NIL", "BPR1": "97",
        "BPR2": "91*", "BPR3": "Nil", "BPR4": "Nil", "AB1": "SL MALINGA", "AB2": "TM DILSHAN",
        "ABR1": "42", "ABR2": "27", "ABW1": "2", "ABW2": "1", "BB1": "YUVRAJ SINGH", "BB2": "Z KHAN",
        "BBR1": "49", "BBR2": "60", "BBW1": "2", "BBW2": "2", "RESULT": "India won by 6 wickets",
        "MAN": "MS DHONI", "Series": series, "Player": player, "Win": win, "Final": final,
    }
    return (id_,) + tuple(values[c] for c in MATCH_TEXT) + ("kept as a note",)


def tables(with_players=True, odi_claims=None, with_login_row=True):
    odi_cols = [Col("id", T_LONG, autonum=True)] + [Col(c, T_TEXT, 255) for c in MATCH_TEXT] \
        + [Col("Notes", T_MEMO)]
    odi_rows = [
        match(1, "30/03/2011", "INDIA", "PAKISTAN", "ICC CRICKET WORLD CUP 2011",
              player="YUVRAJ SINGH", win="INDIA"),
        match(2, "02/04/2011", "SRI LANKA", "INDIA", "ICC CRICKET WORLD CUP 2011", final="TRUE",
              ap3="TM DILSHAN", apr3="33"),
        # An id after a gap: a deleted match left it.
        match(7, "13/01/2017", "AUSTRALIA", "PAKISTAN", "ŚRI LANKĀ IN ÉNGLAND", final=""),
    ]
    login = ("Login", [Col("User", T_TEXT, 50), Col("Pass", T_TEXT, 50)],
             [("Administrator", "abc")] if with_login_row else [])
    player_cols = [Col("Name", T_TEXT, 100), Col("Nation", T_TEXT, 50), Col("Birth", T_INT),
                   Col("Match", T_LONG), Col("Bathand", T_TEXT, 50), Col("Inng", T_LONG),
                   Col("Notout", T_LONG), Col("Runs", T_LONG), Col("Avg", T_TEXT, 20),
                   Col("Balls", T_LONG), Col("Fifty", T_LONG), Col("Hundred", T_LONG),
                   Col("Highest", T_TEXT, 20), Col("BowlHand", T_TEXT, 50), Col("Overs", T_DOUBLE),
                   Col("Md", T_LONG), Col("BowlRuns", T_MONEY), Col("Wkts", T_LONG),
                   Col("BowlAvg", T_TEXT, 20), Col("Economy", T_TEXT, 20), Col("Five", T_LONG),
                   Col("Best", T_TEXT, 20), Col("Catch", T_LONG), Col("Last", T_TEXT, 50),
                   Col("Date", T_TEXT, 20), Col("Added", T_DATE), Col("Retired", T_BOOL)]
    player_rows = [
        ("Muttiah Muralitharan", "Sri Lanka", 39, 350, "Right Hand Batsman", 162, 56, 674, "6.35",
         1150, 0, 0, "33*", "Right Hand Bowler", 3129.4, 9, 12326.0, 534, "23.08", "3.93", 10,
         "7/30", 130, "India", "02/04/2011", datetime.datetime(2011, 4, 2), True),
        ("Yuvraj Singh", "India", 29, 304, "Left Hand Batsman", 278, 39, 8701, "36.55", 9900, 52,
         14, "150", "Left Hand Bowler", 1391.2, 30, 6200.5, 111, "55.86", "4.46", 1, "5/31", 94,
         None, None, datetime.datetime(2011, 4, 2, 14, 30), False),
    ]
    odi = ("ODI", odi_cols, odi_rows) if odi_claims is None else ("ODI", odi_cols, odi_rows, odi_claims)
    result = [odi, login]
    if with_players:
        result.append(("Players", player_cols, player_rows))
    return result


def main():
    write_mdb(HERE / "full.mdb", tables())
    write_mdb(HERE / "password.mdb", tables(), password="Tobrin7Kale", created=40000.25)
    write_mdb(HERE / "other-password.mdb", tables(), password="Someone else", created=39000.5)
    write_mdb(HERE / "no-players.mdb", tables(with_players=False))
    write_mdb(HERE / "rows-missing.mdb", tables(odi_claims=4))
    write_mdb(HERE / "no-login.mdb", tables(with_login_row=False))
    (HERE / "truncated.mdb").write_bytes((HERE / "full.mdb").read_bytes()[:3 * 4096])


if __name__ == "__main__":
    main()
