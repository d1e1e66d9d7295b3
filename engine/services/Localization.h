#pragma once
// Localization: the phrase tables of the game's languages and the language shown. Texts are
// written in English in the scenes; what a player sees is the chosen language's phrase for
// that text. A text whose numbers change ("LEVEL 12", "500 CASH") is found by its pattern,
// the numbers standing as {0}, {1}, ... in the table, and shown with its own numbers put back.
// A text with no phrase in the table is shown as written (names, figures, log lines).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class World;
class Log;

class Localization {
public:
    static constexpr const char* SourceLanguage = "English";
    static constexpr const char* TableFolder = "Lang/";  // text resources "Lang/<language>"
    using Table = std::unordered_map<std::string, std::string>;

    explicit Localization(World& world);
    static Localization& of(World& world);

    // Reads the tables of these languages from the text resources (once each); a missing or
    // broken table is logged and its language falls back to English.
    void loadTables(const std::vector<std::string>& languages);
    void setTable(const std::string& language, Table phrases);
    const Table* table(std::string_view language) const;
    // Parses a table file: one JSON object of English text to phrase.
    static bool parseTable(std::string_view json, Table& out, std::string* error = nullptr);

    // Sets the shown language by name; false, and nothing changes, for a name without a table.
    bool setLanguage(std::string_view name);
    const std::string& language() const { return language_; }
    // The name the game last told the facility it is showing (kept apart from the language set).
    std::string currentLanguageName = SourceLanguage;

    // What the player sees for an English text in the shown language.
    std::string translate(std::string_view english) const;
    // Tells every text to show the current language again: drawn texts read `revision`.
    void refreshAll() { ++revision_; }
    uint32_t revision() const { return revision_; }

    // The text's pattern key: each run of digits replaced by {0}, {1}, ...; the runs in `numbers`.
    static std::string patternOf(std::string_view text, std::vector<std::string_view>& numbers);

private:
    World& world_;
    std::unordered_map<std::string, Table> tables_;
    std::string language_ = SourceLanguage;
    const Table* shown_ = nullptr;  // null while English is shown
    uint32_t revision_ = 0;
};

}  // namespace eng
