#pragma once

#include <QString>

#include <string>
#include <vector>

namespace zorek::testing {

// The tables exactly as the first layout made them (versions 0 to 2 share them),
// written out here rather than taken from today's definitions, so that a change
// of today's layout meets a real older file. Each line is one column: name, then
// I (the id), T (a text) or N (a number).
std::vector<std::string> FirstLayoutMatchColumns();
std::vector<std::string> FirstLayoutLoginColumns();
std::vector<std::string> FirstLayoutPlayerColumns();

// CREATE TABLE text of such a table, as the first layout wrote it.
std::string FirstLayoutCreateSql(const char* table, const std::vector<std::string>& columns);

// A new Info.mdb of the first layout (version 1): its three tables, empty but for
// the login row, keyed with the test password.
void MakeFirstLayoutFile(const QString& path);

} // namespace zorek::testing
