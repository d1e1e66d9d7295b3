#pragma once
// GamePromoItem: one icon button of a promotion panel. It shows the entry it was given and
// opens that entry's page when pressed; with no entry it keeps its own picture and does nothing.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/GameIcons.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace yb {

class GamePromoItem : public eng::Component {
public:
    std::optional<GameIcons> gameIconRef;
    eng::Ref<eng::Image> iconImage;
    eng::Ref<eng::Text> caption;  // optional: shows the entry's name

    void SetInitials(const GameIcons& iconRef);
    void Clicked();

protected:
    void registerCalls() override;
};

}  // namespace yb
