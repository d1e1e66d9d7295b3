// The stored date-time text (the decimal serialised form the store keeps points in time in):
// parsed, taken apart into its calendar fields, and compared with now, in a fixed zone and in
// the machine's own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/services/DateTime.h"

namespace {

void use(const eng::Clock& clock, std::string_view text) {
    auto dt = clock.parse(text);
    if (!dt) return;
    (void)dt->toString();
    (void)dt->dayOfYear();
    (void)dt->date();
    (void)(clock.now() - *dt).totalHours();
    (void)clock.toUtc(*dt);
    (void)clock.serialise(*dt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static eng::Clock fixed = [] {
        eng::Clock c;
        c.setUtcOffset(eng::TimeSpan(2, 0, 0));
        return c;
    }();
    static eng::Clock local;
    use(fixed, text);
    use(local, text);
    return 0;
}
