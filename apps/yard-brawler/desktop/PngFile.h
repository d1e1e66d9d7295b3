#pragma once
// Writes RGB pictures as PNG files (zlib-compressed, no filtering).
#include <cstdint>
#include <string>
#include <vector>

namespace app {

// `rgb` holds width*height*3 bytes, top row first. False when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

}  // namespace app
