/*
 * Reads typed values out of simdjson objects and turns each mismatch into a BadField that says
 * where it lies. The typed readers go through element(), which treats a missing field and a null
 * one alike, then check type and range. Text passes through checkText() whether it comes from a
 * field or an array element. Nested objects inherit the place and lengthen the prefix, so a
 * refusal deep down still gives the whole path. The views returned point into the parser's memory
 * and last only until it parses again or is destroyed.
 */
#include "CricsheetFields.h"

namespace zorek::cricsheet {

namespace {

// Parts that are 0 are left out: innings 1, over 12, ball 0 gives "innings 1, over 12: ", and a
// place of all zeros gives an empty text.
QString placeText(const Place& place)
{
    QString text;
    const auto add = [&text](const char* what, int number) {
        if (number > 0) {
            text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + QString::fromLatin1(what)
                + u' ' + QString::number(number);
        }
    };
    add("innings", place.innings);
    add("over", place.over);
    add("ball", place.ball);
    return text.isEmpty() ? text : text + QStringLiteral(": ");
}

} // namespace

bool HoldsControlCharacter(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Plain char may be signed, and bytes from 0x80 up would then be negative and pass for
        // less than 0x20.
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x20 || byte == 0x7F) {
            return true;
        }
        // U+0080 to U+009F are 0xC2 0x80 to 0xC2 0x9F in UTF-8.
        if (byte == 0xC2 && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            // The second byte decides: C2 85 (U+0085) is refused, while C2 A3, the pound sign,
            // passes.
            if (next >= 0x80 && next <= 0x9F) {
                return true;
            }
        }
    }
    return false;
}

bool HoldsDirectionOrLineControl(std::string_view utf8)
{
    // All of them are three bytes in UTF-8: E2 80 8E-8F (marks), E2 80 A8-AE (the
    // separators, embeddings and overrides), E2 81 A6-A9 (isolates).
    for (std::size_t i = 0; i + 2 < utf8.size(); ++i) {
        if (static_cast<unsigned char>(utf8[i]) != 0xE2) {
            continue;
        }
        const auto second = static_cast<unsigned char>(utf8[i + 1]);
        const auto third = static_cast<unsigned char>(utf8[i + 2]);
        // The override U+202E is E2 80 AE and matches; an en dash, E2 80 93, shares the first two
        // bytes and does not.
        if ((second == 0x80 && (third == 0x8E || third == 0x8F || (third >= 0xA8 && third <= 0xAE)))
            || (second == 0x81 && third >= 0xA6 && third <= 0xA9)) {
            return true;
        }
    }
    return false;
}

std::size_t CharacterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char byte : utf8) {
        // Continuation bytes have the form 10xxxxxx and are not counted: "é" is C3 A9, two bytes
        // but one character. A combining mark counts as a character of its own.
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

void Fields::refuse(std::string_view field, std::string_view why) const
{
    throw BadField { placeText(m_place) + Utf16(m_prefix) + Utf16(field) + u' ' + Utf16(why) };
}

std::optional<simdjson::dom::element> Fields::element(std::string_view key) const
{
    simdjson::dom::element value;
    // The type is not looked at here; each caller checks the one it needs.
    if (m_object.at_key(key).get(value) != simdjson::SUCCESS || value.is_null()) {
        return std::nullopt;
    }
    return value;
}

std::optional<Fields> Fields::object(std::string_view key) const
{
    const auto value = element(key);
    if (!value) {
        return std::nullopt;
    }
    simdjson::dom::object object;
    if (value->get_object().get(object) != simdjson::SUCCESS) {
        refuse(key, "is not an object");
    }
    // Under the prefix "info.", the key "toss" gives "info.toss.", so a refusal of its winner
    // reads "info.toss.winner".
    return Fields(object, m_place, m_prefix + std::string(key) + '.');
}

std::optional<simdjson::dom::array> Fields::array(std::string_view key) const
{
    const auto value = element(key);
    if (!value) {
        return std::nullopt;
    }
    simdjson::dom::array array;
    if (value->get_array().get(array) != simdjson::SUCCESS) {
        refuse(key, "is not a list");
    }
    return array;
}

void Fields::checkText(std::string_view text, std::string_view field, bool isName) const
{
    if (HoldsControlCharacter(text)) {
        refuse(field, "holds a control character");
    }
    if (HoldsDirectionOrLineControl(text)) {
        refuse(field, "holds a character that turns the text's direction or breaks its line");
    }
    // Every ball names three players: a name that starts with a letter of ASCII
    // is looked at no further.
    const bool plainStart = !text.empty() && static_cast<unsigned char>(text.front()) > ' '
        && static_cast<unsigned char>(text.front()) < 0x80;
    // Trimming also removes spaces beyond ASCII, such as U+00A0, so a name starting with a byte
    // from 0x80 up takes the slow way. An empty name is refused here, while an empty text that is
    // no name passes.
    if (isName && !plainStart && Utf16(text).trimmed().isEmpty()) {
        refuse(field, "is blank");
    }
    const std::size_t longest = isName ? kLongestName : kLongestText;
    // The limit is in characters, not bytes, and inclusive: a name of exactly 100 passes even if
    // accents make it longer in bytes.
    if (CharacterCount(text) > longest) {
        refuse(field, "is longer than " + std::to_string(longest) + " characters");
    }
}

std::string_view Fields::checkedText(
    simdjson::dom::element element, std::string_view field, bool isName) const
{
    std::string_view text;
    if (element.get_string().get(text) != simdjson::SUCCESS) {
        refuse(field, "is not a text");
    }
    checkText(text, field, isName);
    return text;
}

std::optional<std::string_view> Fields::optionalText(std::string_view key, bool isName) const
{
    // An empty string is a value, not an absence: for a plain text it comes back as an empty view.
    const auto value = element(key);
    if (!value) {
        return std::nullopt;
    }
    return checkedText(*value, key, isName);
}

std::string_view Fields::requiredText(std::string_view key, bool isName) const
{
    const auto value = optionalText(key, isName);
    if (!value) {
        refuse(key, "is missing");
    }
    return *value;
}

std::optional<std::int64_t> Fields::wholeNumber(
    std::string_view key, std::int64_t lowest, std::int64_t highest) const
{
    const auto value = element(key);
    if (!value) {
        return std::nullopt;
    }
    std::int64_t number = 0;
    // Both ends are allowed. A number written 3.0 or "3" fails get_int64() and is refused with the
    // same words as one out of range.
    if (value->get_int64().get(number) != simdjson::SUCCESS || number < lowest
        || number > highest) {
        const std::string why = "is not a whole number from " + std::to_string(lowest) + " to "
            + std::to_string(highest);
        refuse(key, why);
    }
    return number;
}

std::optional<bool> Fields::flag(std::string_view key) const
{
    const auto value = element(key);
    if (!value) {
        return std::nullopt;
    }
    bool flag = false;
    // Only JSON true and false pass, not 1 or "true"; a missing flag gives nothing, which callers
    // can tell from false.
    if (value->get_bool().get(flag) != simdjson::SUCCESS) {
        refuse(key, "is not true or false");
    }
    return flag;
}

} // namespace zorek::cricsheet
