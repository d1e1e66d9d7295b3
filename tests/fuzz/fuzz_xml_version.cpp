// The XML version files of the start-up list: parsed, then read the way the version check
// reads them (the text under the first child of the last element), and walked.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::XmlDocument doc;
    if (!doc.parse(std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
    (void)doc.lastChild().firstChild().innerText();
    int visited = 0;
    for (eng::XmlNode n = doc.firstChild(); n.valid() && visited < 64; n = n.nextSibling(), ++visited) {
        (void)n.name();
        (void)n.attribute("version");
        (void)n.child("version").innerText();
        (void)n.lastChild().innerText();
    }
    return 0;
}
