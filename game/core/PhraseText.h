#pragma once
// PhraseText: a shown line made of one phrase with places ({0}, {1}, ...) and the pieces put in
// them, such as a player's name or a key the player bound. The line is written to the Text on
// the same object in the shown language, and written again each time the texts are refreshed
// (a change of language), so a line joined in code reads as one sentence in every language.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
class World;
}  // namespace eng

namespace yb {

class PhraseText : public eng::Component {
public:
    using Compose = std::function<std::string(eng::World&)>;

    // Shows `compose`'s line on `target` now and after each refresh; a later call replaces it.
    static PhraseText& show(eng::Text& target, Compose compose);
    // The English phrase in the shown language with each {n} filled by pieces[n], in one pass,
    // so a piece that itself holds braces stays as it is.
    static std::string format(eng::World& world, std::string_view phrase, std::initializer_list<std::string_view> pieces);
    // A single word or phrase in the shown language (a key's name, a board's title).
    static std::string word(eng::World& world, std::string_view english);

    void update() override;

private:
    void write();

    eng::Ref<eng::Text> target_;
    Compose compose_;
    uint32_t revision_ = 0;
};

}  // namespace yb
