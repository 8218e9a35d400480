/*
 * Writes a value as one CSV field, choosing between bare text, quoted text and quoted text behind
 * an apostrophe. The QString form goes through the same UTF-8 writer.
 */
#include "CsvField.h"

#include <charconv>

namespace zorek {

namespace {

bool looksLikeAFormula(std::string_view value)
{
    if (value.empty()) {
        return false;
    }
    const char first = value.front();
    if (first != '=' && first != '+' && first != '-' && first != '@' && first != '\t'
        && first != '\r') {
        return false;
    }
    const std::string_view number = first == '+' ? value.substr(1) : value;
    double parsed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // The number must take up the whole text: "-5" does, but in "-5+2" parsing stops at the second
    // sign, so it counts as a formula. from_chars takes no leading plus, hence the cut above.
    const bool isNumber = error == std::errc() && end == number.data() + number.size()
        && !number.empty() && number != "-";
    return !isNumber;
}

} // namespace

void AppendCsvField(std::string& out, std::string_view value, bool quoteEmpty)
{
    const bool formula = looksLikeAFormula(value);
    const bool quoted = formula || (quoteEmpty && value.empty())
        || value.find_first_of(",\"\r\n") != std::string_view::npos;
    if (!quoted) {
        out += value;
        return;
    }
    out += formula ? "\"'" : "\"";
    for (const char c : value) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

QString CsvField(const QString& value)
{
    std::string field;
    AppendCsvField(field, value.toStdString());
    return QString::fromStdString(field);
}

} // namespace zorek
