#pragma once

namespace zorek::sql {
class Connection;
}

namespace zorek::schema {

// The record beyond the card, for the matches imported from Cricsheet: the file
// each came from, every batting innings, bowling spell, dismissal's fielders,
// playing XI, official and award, the people (one per Cricsheet registry
// identifier) with every name their files gave them, and which person stands in
// each name place of the card. Each row belongs to its ODI row and goes with it.
// Makes whatever of them the file lacks, with the indexes the searches read them
// by; what is there is left as it is.
void CreateRecordTables(sql::Connection& connection);

// Gives each player of a playing XI his place in it, as the file lists the
// players (most often the batting order), so that who did not bat and the XIs
// read in that order. A row stored before has none until its file is imported
// again; such rows read by the person's identifier, as they did.
void AddTeamSheetPlaces(sql::Connection& connection);

// Gives each imported match its ground's key (GroundKeyOf its label), indexed,
// so that the records take a ground's spellings as one ground.
void AddGroundKeys(sql::Connection& connection);

// A match whose file named no city, at a ground its name is known in one city
// only, joins that city's ground.
void JoinCitylessGrounds(sql::Connection& connection);

// The extras of an innings as a correction of its scorecard left them: an innings
// without a row has the extras its balls add up to.
void CreateInningsExtras(sql::Connection& connection);

} // namespace zorek::schema
