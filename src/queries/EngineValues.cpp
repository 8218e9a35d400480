#include "EngineValues.h"

#include <sqlite3.h>

namespace zorek {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Past the blanks and the sign a number may begin with: whether it is negative.
bool signOf(std::string_view text, std::size_t& i)
{
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        return text[i++] == '-';
    }
    return false;
}

} // namespace

std::string EngineUpper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

QString EngineTwoPlaces(double value)
{
    char* text = sqlite3_mprintf("%.2f", value);
    const QString written = QString::fromUtf8(text);
    sqlite3_free(text);
    return written;
}

std::int64_t EngineRounded(double value)
{
    return value >= 0 ? static_cast<std::int64_t>(value + 0.5)
                      : -static_cast<std::int64_t>(-value + 0.5);
}

std::int64_t EngineInteger(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = signOf(text, i);
    std::int64_t value = 0;
    for (; i < text.size() && isDigit(text[i]) && value < 100000000000000000; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

double EngineReal(std::string_view text)
{
    // Read by hand, not by strtod(), whose decimal point is the locale's.
    std::size_t i = 0;
    const bool negative = signOf(text, i);
    double value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
    }
    if (i < text.size() && text[i] == '.') {
        double place = 0.1;
        for (++i; i < text.size() && isDigit(text[i]); ++i) {
            value += (text[i] - '0') * place;
            place /= 10;
        }
    }
    return negative ? -value : value;
}

} // namespace zorek
