#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <simdjson.h>
#include <string>
#include <string_view>

namespace zorek::cricsheet {

// A field of a match file that is not what the format says it holds; the text
// names the field ("innings 1, over 12, ball 3: runs.batter is not a whole number
// from 0 to 10"). Thrown while a card is read, caught where the file is skipped.
struct BadField
{
    QString reason;
};

// Where a field lies: the innings, over and ball counted from 1 as a scorer
// counts them (0 where it does not apply).
struct Place
{
    int innings = 0;
    int over = 0;
    int ball = 0;
};

// The fields of one object of the file, read with their types and ranges checked.
class Fields
{
public:
    // The prefix names the object on the way to its fields: "info.", "runs.".
    Fields(simdjson::dom::object object, Place place, std::string prefix = {})
        : m_object(object)
        , m_place(place)
        , m_prefix(std::move(prefix))
    { }

    // Each throws BadField when the field is there with another type or outside its
    // range; the optional forms give nothing for a field that is missing or null.
    std::optional<simdjson::dom::element> element(std::string_view key) const;
    std::optional<Fields> object(std::string_view key) const;
    std::optional<simdjson::dom::array> array(std::string_view key) const;
    // A text holds no control characters, no bidirectional override and no line
    // separator, and is as long as a real card's texts at most (kLongestText).
    std::optional<std::string_view> text(std::string_view key) const
    {
        return optionalText(key, false);
    }
    std::string_view requiredText(std::string_view key) const { return requiredText(key, false); }
    // A person's or a team's name: a text, not blank, at most kLongestName long.
    std::optional<std::string_view> name(std::string_view key) const
    {
        return optionalText(key, true);
    }
    std::string_view requiredName(std::string_view key) const { return requiredText(key, true); }
    std::optional<std::int64_t> wholeNumber(
        std::string_view key, std::int64_t lowest, std::int64_t highest) const;
    std::optional<bool> flag(std::string_view key) const;

    // A refusal for one of this object's fields, or for an element of one of its
    // arrays ("teams[1]").
    [[noreturn]] void refuse(std::string_view field, std::string_view why) const;
    // The text of an array element, checked as text() checks a field.
    std::string_view textIn(simdjson::dom::element element, std::string_view field) const
    {
        return checkedText(element, field, false);
    }
    // The same for a name, checked as name() checks a field.
    std::string_view nameIn(simdjson::dom::element element, std::string_view field) const
    {
        return checkedText(element, field, true);
    }
    // Refuses the text as a name of the field unless it is one (a member's key).
    void checkName(std::string_view text, std::string_view field) const
    {
        checkText(text, field, true);
    }

    Place place() const { return m_place; }
    // The object itself, for walking its members.
    simdjson::dom::object members() const { return m_object; }

private:
    void checkText(std::string_view text, std::string_view field, bool isName) const;
    std::string_view checkedText(
        simdjson::dom::element element, std::string_view field, bool isName) const;
    std::optional<std::string_view> optionalText(std::string_view key, bool isName) const;
    std::string_view requiredText(std::string_view key, bool isName) const;

    simdjson::dom::object m_object;
    Place m_place;
    std::string m_prefix;
};

// The longest texts a real card holds, in characters: a ground, a series, a
// city; a person's or a team's name.
constexpr std::size_t kLongestText = 200;
constexpr std::size_t kLongestName = 100;

// True when the UTF-8 text holds a control character (C0, DEL or C1).
bool HoldsControlCharacter(std::string_view utf8);
// True when it holds a character that turns the direction of the text around it
// (an embedding, override or isolate, or a direction mark) or breaks a line
// (U+2028, U+2029): on a card "evil" would read "live".
bool HoldsDirectionOrLineControl(std::string_view utf8);
// The characters of a UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);

inline QString Utf16(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace zorek::cricsheet
