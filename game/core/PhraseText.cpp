/*
 * Keeps a composed line of text in step with the current language. show() finds or adds the
 * component on the target's object, stores the composing function and writes once; update() then
 * writes again only when the localization revision differs from the stored one. format()
 * translates the phrase before filling its places, so a translation may put them in another order.
 */
#include "game/core/PhraseText.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"

namespace yb {

PhraseText& PhraseText::show(eng::Text& target, Compose compose) {
    PhraseText* line = target.getComponent<PhraseText>();
    if (!line) line = target.gameObject().addComponent<PhraseText>();
    line->target_ = &target;
    line->compose_ = std::move(compose);
    line->write();
    return *line;
}

std::string PhraseText::word(eng::World& world, std::string_view english) {
    return eng::Localization::of(world).translate(english);
}

std::string PhraseText::format(eng::World& world, std::string_view phrase, std::initializer_list<std::string_view> pieces) {
    const std::string shown = word(world, phrase);
    const std::vector<std::string_view> parts(pieces);
    std::string out;
    out.reserve(shown.size() + 16 * parts.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        // A place is one digit between braces. With two pieces "{1}" is filled, while "{2}", "{x}"
        // and "{10}" are copied as they stand.
        const bool place = shown[i] == '{' && i + 2 < shown.size() && shown[i + 2] == '}' && shown[i + 1] >= '0' &&
                           shown[i + 1] <= '9' && static_cast<size_t>(shown[i + 1] - '0') < parts.size();
        if (!place) {
            out += shown[i];
            continue;
        }
        out += parts[static_cast<size_t>(shown[i + 1] - '0')];
        i += 2;
    }
    return out;
}

void PhraseText::update() {
    if (revision_ != eng::Localization::of(world()).revision()) write();
}

void PhraseText::write() {
    revision_ = eng::Localization::of(world()).revision();
    eng::Text* text = target_.get();
    if (!text || !compose_) return;
    text->text = compose_(world());
}

}  // namespace yb
