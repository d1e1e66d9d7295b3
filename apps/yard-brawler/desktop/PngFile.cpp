/*
 * Builds a whole PNG in memory, as signature, header, one compressed data chunk and end mark, and
 * only then opens the file. Bad sizes or failed compression therefore leave an existing file
 * untouched.
 */
#include "PngFile.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>

namespace app {

namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
    // Highest byte first, as PNG requires: 640 becomes 0, 0, 2, 128.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    // The checksum covers type and data but not the length, so it starts after the length field.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
    const size_t row = static_cast<size_t>(width) * 3;
    // Bytes beyond the last row are accepted and ignored.
    if (width <= 0 || height <= 0 || rgb.size() < row * static_cast<size_t>(height)) return false;

    // Every row starts with filter type 0 (none).
    std::vector<uint8_t> raw;
    raw.reserve((row + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const uint8_t* src = &rgb[static_cast<size_t>(y) * row];
        raw.insert(raw.end(), src, src + row);
    }
    // Room for the worst case; compress2 then overwrites packedSize with the real length, and the
    // buffer is cut to it.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return false;
    packed.resize(packedSize);

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter method, no interlace
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", packed);
    chunk(file, "IEND", {});

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // fclose comes first in the test so the file is closed even after a short write; its result
    // also catches buffered data that could not be written.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

}  // namespace app
