#pragma once
// CounterTextController: the count-down on the "CounterPanel" screen. It shows one picture per
// number, counts down once a second and then starts the level clock and closes its panel.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
class AudioSource;
}  // namespace eng

namespace yb {

class CounterTextController : public eng::Component {
public:
    static constexpr int PictureCount = 4;  // numbers 0 to 3

    eng::Ref<eng::Text> counter;
    int32_t count = 3;  // the first number shown
    std::array<eng::Ref<eng::GameObject>, PictureCount> counterImage;

    void awake() override;
    void start() override;

protected:
    void registerCalls() override;

private:
    void showCounter();
    void countDown();
    void showOnlyPicture(int32_t index);
    void writeCount();

    eng::Ref<eng::AudioSource> sound_;
};

}  // namespace yb
