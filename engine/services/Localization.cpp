/*
 * Turns English text into the shown language's phrase, using one table per language. shown_ points
 * into tables_, or is null for English, and translate works from it alone; filling or replacing a
 * table sets it again, and setLanguage moves it. Lookup tries the exact text, then a pattern with
 * the digits taken out, and ends with the English text itself. Changing the language leaves
 * revision_ alone, so texts already drawn need refreshAll as well.
 */
#include "engine/services/Localization.h"

#include "engine/core/World.h"
#include "engine/services/Json.h"
#include "engine/services/Resources.h"

namespace eng {

namespace {

// A flat object of strings; anything else is an error.
class TableReader : public JsonHandler {
public:
    explicit TableReader(Localization::Table& out) : out_(out) {}
    bool null() override { return false; }
    bool boolean(bool) override { return false; }
    bool number(std::string_view) override { return false; }
    bool string(std::string& value) override {
        // A value counts only directly inside the outer object and after a key. The key is cleared
        // once used; a key that comes twice keeps its last phrase.
        if (depth_ != 1 || key_.empty()) return false;
        out_[key_] = std::move(value);
        key_.clear();
        return true;
    }
    // The outer object brings the depth to 1; one nested in it would make it 2 and is refused.
    bool startObject() override { return ++depth_ == 1; }
    bool key(std::string& name) override {
        key_ = std::move(name);
        return !key_.empty();
    }
    bool endObject() override {
        --depth_;
        return true;
    }
    bool startArray() override { return false; }
    bool endArray() override { return false; }

private:
    Localization::Table& out_;
    std::string key_;
    int depth_ = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Localization::Localization(World& world) : world_(world) {}

Localization& Localization::of(World& world) { return world.state<Localization>(); }

bool Localization::parseTable(std::string_view json, Table& out, std::string* error) {
    TableReader reader(out);
    return parseJson(json, reader, error);
}

void Localization::loadTables(const std::vector<std::string>& languages) {
    for (const std::string& name : languages) {
        // A language that failed to load has an empty table by now, so it is neither read nor
        // warned about a second time.
        if (tables_.contains(name)) continue;
        const std::optional<std::string> text = world_.resources().loadText(TableFolder + name);
        Table phrases;
        std::string error;
        if (!text || !parseTable(*text, phrases, &error)) {
            world_.log().warning("Localization: phrase table " + std::string(TableFolder) + name +
                                 (text ? " is broken: " + error : " is missing") + "; shown in English");
            // Parsing writes straight into the table, so a file broken halfway has left phrases
            // behind. Emptied, the table still lets setLanguage accept the name, and its texts
            // come out in English.
            phrases.clear();
        }
        tables_[name] = std::move(phrases);
    }
    // The shown language may have gained its table just now. English stays null even if a table of
    // that name exists.
    shown_ = language_ == SourceLanguage ? nullptr : table(language_);
}

void Localization::setTable(const std::string& language, Table phrases) {
    tables_[language] = std::move(phrases);
    shown_ = language_ == SourceLanguage ? nullptr : table(language_);
}

const Localization::Table* Localization::table(std::string_view language) const {
    auto it = tables_.find(std::string(language));
    return it == tables_.end() ? nullptr : &it->second;
}

bool Localization::setLanguage(std::string_view name) {
    const Table* t = table(name);
    // The source language needs no table.
    if (!t && name != SourceLanguage) return false;
    language_ = std::string(name);
    shown_ = name == SourceLanguage ? nullptr : t;
    return true;
}

// "LEVEL 12 OF 30" gives the key "LEVEL {0} OF {1}" and the numbers "12" and "30". The numbers are
// views into `text`, which must outlive them.
std::string Localization::patternOf(std::string_view text, std::vector<std::string_view>& numbers) {
    std::string key;
    key.reserve(text.size() + 4);
    numbers.clear();
    for (size_t i = 0; i < text.size();) {
        if (!isDigit(text[i])) {
            key += text[i++];
            continue;
        }
        const size_t start = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        numbers.push_back(text.substr(start, i - start));
        key += '{' + std::to_string(numbers.size() - 1) + '}';
    }
    return key;
}

std::string Localization::translate(std::string_view english) const {
    if (!shown_ || english.empty()) return std::string(english);
    if (auto it = shown_->find(std::string(english)); it != shown_->end()) return it->second;
    std::vector<std::string_view> numbers;
    const std::string key = patternOf(english, numbers);
    // Without digits the key equals the text, which was already looked up above.
    if (numbers.empty()) return std::string(english);
    auto it = shown_->find(key);
    if (it == shown_->end()) return std::string(english);
    // Put the numbers back where the phrase has their places, in whatever order it uses them.
    const std::string& phrase = it->second;
    std::string out;
    out.reserve(phrase.size() + english.size());
    for (size_t i = 0; i < phrase.size(); ++i) {
        // With the numbers 3 and 20, the phrase "{1} / {0}" becomes "20 / 3". A brace that forms
        // no such place, or names a number the text lacks, is copied as it stands.
        if (phrase[i] == '{' && i + 2 < phrase.size() && isDigit(phrase[i + 1]) && phrase[i + 2] == '}') {
            const size_t n = static_cast<size_t>(phrase[i + 1] - '0');
            if (n < numbers.size()) {
                out += numbers[n];
                i += 2;
                continue;
            }
        }
        out += phrase[i];
    }
    return out;
}

}  // namespace eng
