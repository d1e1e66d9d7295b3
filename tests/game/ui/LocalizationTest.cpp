/*
 * Checks the phrase tables and the switch between them, from the files on disk up to the main
 * menu. The fixture sets the text root, then the tests reach one localization facility per world,
 * filled from disk, by hand or through the language list. The list decides which names may be
 * looked up, the facility holds the tables and translates, and the preferences carry the choice
 * from one start to the next. The text root must be set before a table is first loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/services/Localization.h"
#include "engine/services/Resources.h"
#include "game/ui/Languages.h"
#include "game/ui/MainMenuUIController.h"
#include "support/TestWorld.h"

namespace {

class LocalizationTest : public testing_support::TestWorld {
protected:
    void SetUp() override { world().resources().setTextRoot(std::filesystem::path(YB_CONTENT_DIR) / "resources"); }
    eng::Localization& facility() { return eng::Localization::of(world()); }
};

// Every table has exactly the English table's phrases, and keeps each phrase's placeholders.
TEST_F(LocalizationTest, EveryTableHasTheEnglishPhrasesAndNoOthers) {
    // Loads all listed languages up front, so that each can be compared with English by key.
    eng::Localization::of(world()).loadTables({yb::Languages::names.begin(), yb::Languages::names.end()});
    const eng::Localization::Table* english = facility().table("English");
    ASSERT_NE(english, nullptr);
    ASSERT_FALSE(english->empty());
    for (const char* name : yb::Languages::names) {
        const eng::Localization::Table* t = facility().table(name);
        ASSERT_NE(t, nullptr) << name;
        for (const auto& [key, phrase] : *english) {
            auto it = t->find(key);
            ASSERT_NE(it, t->end()) << name << " lacks \"" << key << "\"";
            EXPECT_FALSE(it->second.empty()) << name << ": " << key;
            // A slot must be in both key and translation or in neither: a translation of "get {0}
            // cash" without {0} would lose its number.
            for (const char* slot : {"{0}", "{1}"})
                EXPECT_EQ(key.find(slot) == std::string::npos, it->second.find(slot) == std::string::npos) << name << ": " << key;
        }
        // The loop above finds only missing keys; this opposite direction finds phrases that
        // English lacks.
        for (const auto& [key, phrase] : *t) EXPECT_TRUE(english->contains(key)) << name << " has the extra \"" << key << "\"";
    }
    EXPECT_FALSE(logged("phrase table"));
}

TEST_F(LocalizationTest, NumbersStayWhereThePhraseWantsThem) {
    facility().setTable("Japanese", {{"Watch a short video and get {0} cash?", "短い動画を見て {0} キャッシュをもらいますか？"},
                                     {"PLAY", "プレイ"}});
    ASSERT_TRUE(facility().setLanguage("Japanese"));
    EXPECT_EQ(facility().translate("PLAY"), "プレイ");
    // The number 500 fills the slot of the key "get {0} cash", and the translation puts it back at
    // its own {0}, wherever that stands.
    EXPECT_EQ(facility().translate("Watch a short video and get 500 cash?"), "短い動画を見て 500 キャッシュをもらいますか？");
    // Text that matches no key comes back unchanged, here a clock time made of numbers.
    EXPECT_EQ(facility().translate("04:59"), "04:59");
    EXPECT_FALSE(facility().setLanguage("Klingon"));
    EXPECT_EQ(facility().language(), "Japanese");
}

// Only a listed language is looked up as a table: a damaged stored name changes nothing.
TEST_F(LocalizationTest, ANameOutsideTheListKeepsTheShownLanguage) {
    yb::Languages::setFacilityLanguage(world(), "French");
    yb::Languages::setFacilityLanguage(world(), "../French");
    EXPECT_EQ(facility().language(), "French");
    EXPECT_EQ(facility().table("../French"), nullptr);
    // German is on the list but was never chosen here, so its table is absent: tables load when
    // needed.
    EXPECT_EQ(facility().table("German"), nullptr);
    EXPECT_FALSE(logged("phrase table"));
}

TEST_F(LocalizationTest, FirstStartStoresEnglishAndAStoredChoiceComesBack) {
    auto* menu = make("MainMenu")->addComponent<yb::MainMenuUIController>();
    EXPECT_EQ(world().prefs().getString("Language"), "English");
    EXPECT_EQ(menu->change, 0);
    EXPECT_EQ(facility().currentLanguageName, "English");

    yb::Languages::store(world(), "Spanish");
    EXPECT_EQ(world().prefs().getInt("DDValue", -1), 11);
    // Storing a choice does not reach a menu that already exists; this call makes it read the
    // preferences again.
    menu->setLanguage();
    EXPECT_EQ(menu->change, 11);
    EXPECT_EQ(facility().language(), "Spanish");
    EXPECT_EQ(facility().translate("PLAY"), "JUGAR");
}

}  // namespace
