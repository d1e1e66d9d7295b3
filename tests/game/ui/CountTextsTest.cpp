// Shown texts with a count: every language has a phrase for each of them, whatever the number.
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "MenuFixture.h"
#include "UiScriptWidgets.h"
#include "content/economy/Catalogues.h"
#include "engine/services/Localization.h"
#include "engine/services/Resources.h"
#include "engine/ui/Text.h"
#include "game/ui/Languages.h"

using menu_tests::MenuTest;

namespace {

// A number and a word: "3 PACKS", "100 coins" (plain figures and "x3" are left as they are).
bool countsSomething(const std::string& text) {
    // Two neighbouring letters make a word, so the single letter in "x3" does not count. Digit and
    // word may stand in any order. The casts are needed because isdigit and isalpha are undefined
    // for negative char values.
    bool digit = false, letters = false;
    for (size_t i = 0; i < text.size(); ++i) {
        digit |= std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        letters |= i + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[i])) && std::isalpha(static_cast<unsigned char>(text[i + 1]));
    }
    return digit && letters;
}

TEST_F(MenuTest, TheStoresCountTextsHaveAPhraseInEveryLanguage) {
    // The language tables are read from under this root, so it is set before anything loads them.
    world().resources().setTextRoot(std::filesystem::path(YB_CONTENT_DIR) / "resources");
    yb::content::placeEconomyCatalogues(world());
    openMenu("1_1");
    std::set<std::string> patterns;
    run("wait 6\npress StoreInApp\nwait 1\n");
    for (const char* tab : {"COUNTER", "\"MEDI PACKS\"", "ARMOUR", "MISSILES", "\"AIR STRIKES\""}) {
        run(std::string("press ") + tab + "\nwait 0.5\n");
        std::vector<std::string_view> numbers;
        // Numbers become placeholders, so "3 PACK" and "5 PACK" both give "{0} PACK" and the set
        // keeps it once.
        for (const app::ShownText& t : app::shownTexts(world()))
            if (countsSomething(t.text->text)) patterns.insert(eng::Localization::patternOf(t.text->text, numbers));
    }
    // Without this check, a store that never opened would leave the set empty and the loops below
    // would pass with nothing compared.
    ASSERT_TRUE(patterns.contains("{0} PACK")) << "the store's offers were not seen";
    eng::Localization::of(world()).loadTables({yb::Languages::names.begin(), yb::Languages::names.end()});
    auto& facility = eng::Localization::of(world());
    for (const char* name : yb::Languages::names) {
        // A missing table ends the test here, before it is dereferenced; a missing phrase only
        // records a failure, so one run lists all the gaps.
        const eng::Localization::Table* table = facility.table(name);
        ASSERT_NE(table, nullptr) << name;
        for (const std::string& p : patterns) EXPECT_TRUE(table->contains(p)) << name << " has no phrase for \"" << p << "\"";
    }
}

}  // namespace
