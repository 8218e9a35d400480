#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace zorek {

// Values as the engine's own functions make them, for the records worked out
// in memory to give, to the letter, what the statements give.

// upper() of an engine built without ICU: ASCII letters alone.
std::string EngineUpper(std::string_view text);
// printf('%.2f', value).
QString EngineTwoPlaces(double value);
// CAST(round(value) AS INTEGER).
std::int64_t EngineRounded(double value);
// CAST(text AS INTEGER) and CAST(text AS REAL): the longest prefix, after
// blanks, that reads as a number; 0 for none.
std::int64_t EngineInteger(std::string_view text);
double EngineReal(std::string_view text);

} // namespace zorek
