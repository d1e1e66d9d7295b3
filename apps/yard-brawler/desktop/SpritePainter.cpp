/*
 * Turns a sprite name into a picture built from filled shapes. paint splits the name into
 * lower-case words and runs a fixed list of keyword tests; the earliest test that matches picks
 * the drawing function, and a name that matches none gets a panel. The drawing functions lay fills
 * over one another, so their order decides what stays visible. A promo name goes through
 * promoTile, which calls paint again for the rest of the name. No state changes between calls, so
 * the same name gives the same picture each time.
 */
#include "SpritePainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace app {

using eng::Vec2;
using eng::Vec4;
using C = PixelCanvas;

namespace {

// The icon functions use absolute coordinates made for this size, and kMid is half of it, so
// changing kIcon alone would leave the drawings off centre. promoTile also tells icons from other
// pictures by this width.
constexpr int kIcon = 128;      // pixels of an icon picture
constexpr int kPanel = 64;      // pixels of a panel picture
// 22 pixels kept at both sides of a 64 pixel picture leave 64 - 2 * 22 = 20 in the middle to
// stretch. Corner radii in panel and bar must stay below this, or the rounding would be stretched
// as well.
constexpr float kPanelBorder = 22.0f;
const Vec2 kMid{64.0f, 64.0f};

// Splits 0xRRGGBB into channels from 0 to 1: 0xffc629 gives 255, 198 and 41 over 255, about 1.0,
// 0.78 and 0.16. Alpha is not part of the number.
Vec4 hex(uint32_t rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, a};
}
const Vec4 kWhite = hex(0xffffff);
const Vec4 kInk = hex(0x26221f);
const Vec4 kGold = hex(0xffc629);
const Vec4 kGoldDark = hex(0xc98a12);

// Words of a sprite name, lower case: "HealthBarFill" -> health, bar, fill.
std::vector<std::string> wordsOf(const std::string& name) {
    std::vector<std::string> words;
    std::string current;
    // Does nothing while no letters are collected, so doubled separators or a leading digit never
    // produce an empty word.
    auto flush = [&] {
        if (!current.empty()) words.push_back(current);
        current.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        // The character functions need a non-negative value; a plain char above 127 may be
        // negative.
        const unsigned char ch = static_cast<unsigned char>(name[i]);
        // Digits, underscores and spaces end a word and are dropped: "icon_coins2" gives icon,
        // coins.
        if (!std::isalpha(ch)) {
            flush();
            continue;
        }
        const bool upper = std::isupper(ch);
        const bool prevLower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        // Only a capital after a small letter starts a word, so a run of capitals stays together:
        // "XpBar" gives xp, bar, but "XPBar" gives the single word xpbar.
        if (upper && prevLower) flush();
        current.push_back(static_cast<char>(std::tolower(ch)));
    }
    flush();
    return words;
}

// Short keys must be the whole word (or its plural): "x" is not "xp", "ad" is not "add".
// Longer keys also match words they begin: "coin" matches "coins", "lock" "locked".
bool hasWord(const std::vector<std::string>& words, std::initializer_list<const char*> keys) {
    constexpr size_t kShortKey = 3;
    for (const std::string& w : words)
        for (const char* k : keys) {
            const std::string key = k;
            // rfind with position 0 is a starts-with test. The three-letter "bat" takes bat and
            // bats but not battle; the four-letter "play" also takes player, which is why the
            // order of the tests in paint matters.
            if (key.size() <= kShortKey ? (w == key || w == key + "s") : w.rfind(key, 0) == 0) return true;
        }
    return false;
}

// FNV-1a over the bytes. The cast to uint8_t keeps the result the same whether char is signed or
// not, and the unsigned product wraps by definition. Letter case counts: "Hero" and "hero" are
// different inputs.
uint32_t hashOf(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char ch : s) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
    return h;
}

// The common start of the 128 pixel pictures: border stays 0 and plain stays false, so they
// stretch as a whole.
SpritePicture icon() { return SpritePicture{C(kIcon, kIcon)}; }

// --- Rewards and progress -------------------------------------------------------------------------
SpritePicture star(bool earned) {
    SpritePicture p = icon();
    auto shape = C::star(kMid + Vec2(0, 4), 58, 25, 5);
    if (earned) {
        // The darker star goes down first; the smaller one over it leaves a rim of the dark
        // colour. The other icons with a border use the same two-step fill.
        p.canvas.fill(shape, kGoldDark);
        p.canvas.fillGradient(C::star(kMid + Vec2(0, 4), 50, 21, 5), hex(0xfff08a), kGold, 14, 110);
    } else {
        p.canvas.fill(shape, hex(0x3a3a40));
        p.canvas.fill(C::star(kMid + Vec2(0, 4), 48, 20, 5), hex(0x6b6b75));
    }
    return p;
}

SpritePicture padlock(bool open) {
    SpritePicture p = icon();
    // Opening moves the shackle 20 pixels right and 6 up, which puts its right end at 84 + 26 =
    // 110, beyond the body's edge at 104. That end gets no leg below.
    const Vec2 shackle = open ? Vec2(84, 44) : Vec2(64, 50);
    // The box reaches from 48 above the shackle's centre to 12 below it and cuts off the ring's
    // lower part, leaving an arch.
    p.canvas.fill(C::intersect(C::ring(shackle, 26, 12), C::roundedBox(shackle - Vec2(0, 18), {40, 30}, 0)), hex(0x9aa3ad));
    p.canvas.fill(C::segment(shackle + Vec2(-26, 0), shackle + Vec2(-26, 16), 6), hex(0x9aa3ad));
    if (!open) p.canvas.fill(C::segment(shackle + Vec2(26, 0), shackle + Vec2(26, 16), 6), hex(0x9aa3ad));
    // Painted after the shackle so that it hides the ends of the legs: they reach y 66 closed or
    // 60 open, and the body starts at 86 - 32 = 54.
    p.canvas.fill(C::roundedBox({64, 86}, {40, 32}, 9), kGoldDark);
    p.canvas.fillGradient(C::roundedBox({64, 86}, {35, 27}, 7), hex(0xffd65a), hex(0xe7a51f), 58, 114);
    p.canvas.fill(C::unite(C::circle({64, 80}, 8), C::segment({64, 82}, {64, 98}, 4)), kInk);
    return p;
}

SpritePicture coin() {
    SpritePicture p = icon();
    p.canvas.fill(C::circle(kMid, 58), kGoldDark);
    // The gradient limits are the disc's own top and bottom, 64 - 50 = 14 and 64 + 50 = 114, so
    // the full colour range shows.
    p.canvas.fillGradient(C::circle(kMid, 50), hex(0xffe877), kGold, 14, 114);
    p.canvas.stroke(C::circle(kMid, 38), 5, kGoldDark);
    p.canvas.fill(C::star(kMid, 24, 10, 5), hex(0xfff6c0));
    return p;
}

SpritePicture cash() {
    SpritePicture p = icon();
    // Counts down so that the back note is painted first: the centres are (74, 50), (69, 57) and
    // then (64, 64), the front one, which covers the others.
    for (int i = 2; i >= 0; --i) {
        const Vec2 at(64.0f + static_cast<float>(i) * 5.0f, 64.0f - static_cast<float>(i) * 7.0f);
        p.canvas.fill(C::roundedBox(at, {56, 30}, 6), hex(0x1d6b34));
        p.canvas.fill(C::roundedBox(at, {51, 25}, 4), hex(0x4cc26a));
        p.canvas.stroke(C::roundedBox(at, {42, 17}, 3), 3, hex(0x2e8b47));
        p.canvas.fill(C::circle(at, 12), hex(0xd9f7df));
    }
    return p;
}

SpritePicture xp() {
    SpritePicture p = icon();
    auto diamond = C::polygon({{64, 4}, {124, 64}, {64, 124}, {4, 64}});
    p.canvas.fill(diamond, hex(0x3b2a8f));
    // The corners lie 10 pixels inside the outer diamond's, and the rest of that diamond shows as
    // the edge.
    p.canvas.fillGradient(C::polygon({{64, 14}, {114, 64}, {64, 114}, {14, 64}}), hex(0x9d7bff), hex(0x5a3fd6), 14, 114);
    p.canvas.fill(C::star(kMid, 30, 13, 5), kWhite);
    return p;
}

SpritePicture wheel() {
    SpritePicture p = icon();
    // One colour for each of the eight wedges below; the loop count and the angle step must change
    // together with this list.
    const uint32_t colours[] = {0xe84a5f, 0xffc629, 0x3fb8af, 0x7b5ea7, 0xff8c42, 0x4a90d9, 0x8cc63f, 0xf06292};
    p.canvas.fill(C::circle(kMid, 60), kInk);
    for (int i = 0; i < 8; ++i) {
        const float a0 = eng::math::Pi * 2.0f * static_cast<float>(i) / 8.0f, a1 = a0 + eng::math::Pi / 4.0f;
        // The outer corners lie at 90, well past the disc's radius of 54, so the straight edges
        // between them fall outside the disc and the intersection gives a clean round rim. Wedge 0
        // spans 0 to 45 degrees, wedge 1 spans 45 to 90.
        auto wedge = C::polygon({kMid, kMid + Vec2(std::cos(a0), std::sin(a0)) * 90.0f,
                                 kMid + Vec2(std::cos((a0 + a1) * 0.5f), std::sin((a0 + a1) * 0.5f)) * 90.0f,
                                 kMid + Vec2(std::cos(a1), std::sin(a1)) * 90.0f});
        p.canvas.fill(C::intersect(wedge, C::circle(kMid, 54)), hex(colours[i]));
    }
    p.canvas.fill(C::circle(kMid, 12), kGold);
    return p;
}

SpritePicture gift() {
    SpritePicture p = icon();
    p.canvas.fill(C::roundedBox({64, 82}, {46, 36}, 5), hex(0xb5283b));
    p.canvas.fill(C::roundedBox({64, 44}, {54, 12}, 4), hex(0xe03a50));
    // Comes after the box and the lid so that the ribbon runs across both.
    p.canvas.fill(C::roundedBox({64, 78}, {10, 42}, 0), kGold);
    p.canvas.fill(C::unite(C::ring({46, 24}, 12, 7), C::ring({82, 24}, 12, 7)), kGold);
    return p;
}

// --- Fighters -------------------------------------------------------------------------------------
SpritePicture portrait(const std::string& name) {
    SpritePicture p = icon();
    // Each feature reads the hash from a different bit position, so faces vary in several ways
    // while a given name keeps its face. Two names can still come out alike.
    const uint32_t h = hashOf(name);
    const uint32_t skins[] = {0xf1c27d, 0xe0ac69, 0xc68642, 0x8d5524, 0xffdbac, 0xa86b3c};
    const uint32_t hairs[] = {0x2b1b0e, 0x5a3825, 0xd8b25a, 0x1a1a1a, 0xa33b20, 0x7a7a7a};
    const uint32_t shirts[] = {0x2f6fdb, 0xd63a3a, 0x2e9e5b, 0xf0a020, 0x7a4bc2, 0x333840};
    // The divisor 6 is the length of the three lists; a colour added to one of them is not picked
    // until its divisor grows too.
    const Vec4 skin = hex(skins[h % 6]), hair = hex(hairs[(h >> 4) % 6]), shirt = hex(shirts[(h >> 8) % 6]);
    p.canvas.fill(C::roundedBox(kMid, {62, 62}, 14), hex(0x2d3440));
    p.canvas.fillGradient(C::roundedBox(kMid, {58, 58}, 12), hex(0x56657a), hex(0x394352), 6, 122);
    // The shoulders are the top of a large circle centred below the picture, from y 150 - 58 = 92
    // down. The intersection with the inner tile keeps them from spilling over the frame.
    p.canvas.fill(C::intersect(C::circle({64, 150}, 58), C::roundedBox(kMid, {58, 58}, 12)), shirt);
    p.canvas.fill(C::roundedBox({64, 100}, {11, 10}, 3), skin);
    p.canvas.fill(C::circle({64, 62}, 30), skin);
    // Three hair shapes: a cap cut from a circle at y 52, a narrow upright strip, and a band along
    // the upper edge of the head. They follow the head fill because they lie on top of it.
    switch ((h >> 12) % 3) {
        case 0: p.canvas.fill(C::intersect(C::circle({64, 58}, 32), C::roundedBox({64, 36}, {34, 16}, 0)), hair); break;
        case 1: p.canvas.fill(C::roundedBox({64, 30}, {8, 12}, 6), hair); break;
        default: p.canvas.fill(C::intersect(C::ring({64, 62}, 30, 8), C::roundedBox({64, 44}, {34, 20}, 0)), hair); break;
    }
    for (float side : {-1.0f, 1.0f}) {
        p.canvas.fill(C::circle({64 + side * 11, 62}, 4), kInk);
        // The inner end of the brow is at y 52 and the outer end at 50 or 54, so one hash bit
        // decides whether the brows rise or fall outwards.
        p.canvas.fill(C::segment({64 + side * 6, 52}, {64 + side * 17, 50 + ((h >> 16) % 2 ? 4.0f : 0.0f)}, 2.2f), hair);
    }
    p.canvas.fill(C::segment({56, 78}, {72, 78}, 2.5f), hex(0x7a3b2e));
    return p;
}

SpritePicture shield() {
    SpritePicture p = icon();
    auto outline = C::polygon({{64, 6}, {114, 22}, {108, 76}, {64, 122}, {20, 76}, {14, 22}});
    p.canvas.fill(outline, hex(0x244a7a));
    // The same outline drawn smaller by hand; when a corner of the outer polygon moves, its
    // partner here has to follow.
    p.canvas.fillGradient(C::polygon({{64, 16}, {104, 29}, {99, 73}, {64, 110}, {29, 73}, {24, 29}}), hex(0x7fb3ff),
                          hex(0x3b73c4), 16, 110);
    p.canvas.fill(C::star({64, 60}, 24, 10, 5), hex(0xe8f1ff));
    return p;
}

SpritePicture weapon() {
    SpritePicture p = icon();
    p.canvas.fill(C::segment({30, 102}, {98, 26}, 13), hex(0x6b3f1d));
    p.canvas.fill(C::segment({34, 98}, {94, 30}, 9), hex(0xc8894a));
    // The dark grip is painted last, over the lower left end of the two strokes above.
    p.canvas.fill(C::segment({22, 110}, {40, 92}, 8), hex(0x2a2a2a));
    return p;
}

SpritePicture fist() {
    SpritePicture p = icon();
    const Vec4 skin = hex(0xf1c27d), edge = hex(0x9c6b36);
    p.canvas.fill(C::roundedBox({64, 70}, {40, 34}, 16), edge);
    p.canvas.fill(C::roundedBox({64, 70}, {35, 29}, 13), skin);
    // Four outlined fingers, centred at x 38, 55, 72 and 89. Only their outlines are stroked, so
    // the skin below shows through.
    for (int i = 0; i < 4; ++i) p.canvas.stroke(C::segment({38.0f + 17.0f * static_cast<float>(i), 46}, {38.0f + 17.0f * static_cast<float>(i), 62}, 7), 3, edge);
    p.canvas.fill(C::roundedBox({64, 112}, {22, 10}, 4), hex(0xd63a3a));
    return p;
}

// A hand whose index finger points to the right: "walk on".
SpritePicture hand() {
    SpritePicture p = icon();
    const Vec4 skin = hex(0xffffff), edge = hex(0x26221f);
    auto palm = C::roundedBox({44, 70}, {24, 26}, 12);
    auto index = C::segment({52, 50}, {118, 50}, 9);
    auto thumb = C::segment({38, 52}, {60, 34}, 8);
    C::Shape fingers = C::segment({60, 66}, {74, 66}, 8);
    fingers = C::unite(fingers, C::segment({60, 82}, {72, 82}, 8));
    fingers = C::unite(fingers, C::segment({58, 96}, {68, 96}, 7));
    auto cuff = C::roundedBox({14, 72}, {8, 24}, 3);
    // All parts are joined into one shape before the dark fill, so the edge runs round the whole
    // hand and not round each part.
    auto shape = C::unite(C::unite(palm, index), C::unite(C::unite(thumb, fingers), cuff));
    p.canvas.fill(shape, edge);
    // The same parts again, 4 pixels thinner, which leaves the outline. Between the upper two
    // fingers the white stops at y 70 and starts again at 78; the dark shape is closed there and
    // shows as the line between them.
    p.canvas.fill(C::unite(C::unite(C::roundedBox({44, 70}, {20, 22}, 10), C::segment({52, 50}, {118, 50}, 5)),
                           C::unite(C::segment({38, 52}, {60, 34}, 4), C::segment({60, 66}, {74, 66}, 4))),
                  skin);
    p.canvas.fill(C::unite(C::segment({60, 82}, {72, 82}, 4), C::segment({58, 96}, {68, 96}, 3)), skin);
    p.canvas.fill(C::roundedBox({14, 72}, {5, 21}, 2), hex(0xffc629));
    return p;
}

SpritePicture boot() {
    SpritePicture p = icon();
    auto shape = C::unite(C::roundedBox({50, 52}, {18, 36}, 6), C::roundedBox({70, 92}, {42, 16}, 10));
    p.canvas.fill(shape, hex(0x3a2414));
    p.canvas.fill(C::unite(C::roundedBox({50, 52}, {13, 31}, 4), C::roundedBox({70, 90}, {37, 11}, 8)), hex(0x8a5a33));
    // The sole comes last and covers the lower edge of the foot, from y 102 to 110.
    p.canvas.fill(C::roundedBox({70, 106}, {42, 4}, 2), hex(0x1a1a1a));
    return p;
}

SpritePicture arrow(float angleDeg) {
    SpritePicture p = icon();
    const float a = angleDeg * eng::math::Deg2Rad;
    // Turns an offset from the centre and moves it to kMid. With y growing downwards, positive
    // angles turn clockwise on screen: at -90 the tip (50, 0) becomes (0, -50) and lands at (64,
    // 14), the top.
    auto rot = [&](Vec2 v) { return kMid + Vec2(v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)); };
    auto head = C::polygon({rot({50, 0}), rot({6, -42}), rot({6, 42})});
    // The shaft runs to x 10 while the head starts at 6, so the overlap leaves no seam at any
    // angle.
    auto shaft = C::segment(rot({-44, 0}), rot({10, 0}), 14);
    p.canvas.fill(C::unite(head, shaft), kWhite);
    return p;
}

SpritePicture bolt() {
    SpritePicture p = icon();
    auto shape = C::polygon({{74, 4}, {26, 72}, {60, 72}, {48, 124}, {102, 50}, {68, 50}, {86, 4}});
    p.canvas.fill(shape, kGoldDark);
    p.canvas.fill(C::polygon({{74, 14}, {36, 66}, {66, 66}, {56, 108}, {94, 56}, {62, 56}, {80, 14}}), hex(0xffe14d));
    return p;
}

// --- Interface symbols (white, tinted by the image colour) ----------------------------------------
SpritePicture symbol(const char* kind) {
    SpritePicture p = icon();
    // The kind has to match one of the strings below exactly; any other returns the icon with
    // nothing drawn on it.
    const std::string k = kind;
    if (k == "pause") {
        p.canvas.fill(C::unite(C::roundedBox({44, 64}, {12, 44}, 4), C::roundedBox({84, 64}, {12, 44}, 4)), kWhite);
    } else if (k == "play") {
        p.canvas.fill(C::polygon({{36, 16}, {108, 64}, {36, 112}}), kWhite);
    } else if (k == "cross") {
        p.canvas.fill(C::unite(C::segment({28, 28}, {100, 100}, 12), C::segment({100, 28}, {28, 100}, 12)), kWhite);
    } else if (k == "check") {
        p.canvas.fill(C::unite(C::segment({20, 66}, {50, 96}, 12), C::segment({50, 96}, {108, 32}, 12)), kWhite);
    } else if (k == "plus") {
        p.canvas.fill(C::unite(C::segment({64, 20}, {64, 108}, 13), C::segment({20, 64}, {108, 64}, 13)), kWhite);
    } else if (k == "gear") {
        // Eight spokes from the centre, ending 52 + 10 = 62 pixels out, form the teeth where they
        // pass the disc's radius of 40.
        C::Shape teeth = C::circle(kMid, 40);
        for (int i = 0; i < 8; ++i) {
            const float a = eng::math::Pi * 2.0f * static_cast<float>(i) / 8.0f;
            teeth = C::unite(teeth, C::segment(kMid, kMid + Vec2(std::cos(a), std::sin(a)) * 52.0f, 10));
        }
        // The hole is taken out last because the spokes start at the centre and would fill it
        // again.
        p.canvas.fill(C::subtract(teeth, C::circle(kMid, 17)), kWhite);
    } else if (k == "speaker") {
        p.canvas.fill(C::polygon({{18, 48}, {42, 48}, {72, 20}, {72, 108}, {42, 80}, {18, 80}}), kWhite);
        // The box starts at x 84, so of the whole ring only the arc on the right remains as a
        // sound wave.
        p.canvas.fill(C::intersect(C::ring({70, 64}, 30, 9), C::roundedBox({110, 64}, {26, 60}, 0)), kWhite);
        p.canvas.fill(C::intersect(C::ring({70, 64}, 50, 9), C::roundedBox({114, 64}, {24, 60}, 0)), kWhite);
    } else if (k == "house") {
        auto house = C::unite(C::polygon({{64, 10}, {120, 62}, {8, 62}}), C::roundedBox({64, 88}, {38, 32}, 3));
        // The door is cut out rather than painted, so whatever lies behind the image shows through
        // it.
        p.canvas.fill(C::subtract(house, C::roundedBox({64, 104}, {11, 20}, 2)), kWhite);
    } else if (k == "bag") {
        p.canvas.fill(C::ring({64, 44}, 22, 9), kWhite);
        p.canvas.fill(C::roundedBox({64, 84}, {46, 34}, 8), kWhite);
    } else if (k == "trophy") {
        // Trophy, podium and heart carry their own colours, and the calendar mixes white with red
        // and grey. An image colour other than white shifts these too.
        p.canvas.fill(C::unite(C::ring({30, 44}, 14, 8), C::ring({98, 44}, 14, 8)), kGoldDark);
        p.canvas.fill(C::intersect(C::circle({64, 36}, 40), C::roundedBox({64, 46}, {40, 36}, 0)), kGold);
        p.canvas.fill(C::unite(C::roundedBox({64, 90}, {8, 12}, 2), C::roundedBox({64, 110}, {30, 9}, 3)), kGoldDark);
    } else if (k == "calendar") {
        p.canvas.fill(C::roundedBox({64, 70}, {50, 46}, 8), kWhite);
        p.canvas.fill(C::roundedBox({64, 36}, {50, 12}, 6), hex(0xd63a3a));
        // i % 3 is the column and i / 3 the row: day 4 is column 1, row 1, at x 36 + 28 = 64 and y
        // 68 + 26 = 94.
        for (int i = 0; i < 6; ++i)
            p.canvas.fill(C::roundedBox({36.0f + 28.0f * static_cast<float>(i % 3), 68.0f + 26.0f * static_cast<float>(i / 3)}, {9, 8}, 2), hex(0x8a94a6));
    } else if (k == "podium") {
        p.canvas.fill(C::roundedBox({64, 76}, {18, 44}, 3), kGold);
        p.canvas.fill(C::roundedBox({28, 92}, {16, 28}, 3), hex(0xc0c6cf));
        p.canvas.fill(C::roundedBox({100, 100}, {16, 20}, 3), hex(0xcd7f32));
    } else if (k == "share") {
        p.canvas.fill(C::unite(C::segment({32, 64}, {94, 30}, 6), C::segment({32, 64}, {94, 98}, 6)), kWhite);
        p.canvas.fill(C::unite(C::circle({32, 64}, 17), C::unite(C::circle({94, 30}, 17), C::circle({94, 98}, 17))), kWhite);
    } else if (k == "heart") {
        auto heart = C::unite(C::unite(C::circle({44, 48}, 28), C::circle({84, 48}, 28)), C::polygon({{17.5f, 61}, {110.5f, 61}, {64, 114}}));
        p.canvas.fill(heart, hex(0x9e1b2c));
        p.canvas.fill(C::unite(C::unite(C::circle({44, 48}, 22), C::circle({84, 48}, 22)), C::polygon({{25.5f, 57}, {102.5f, 57}, {64, 104.5f}})), hex(0xe8394f));
    }
    return p;
}

// --- Backgrounds ------------------------------------------------------------------------------------
SpritePicture panel(float radius) {
    SpritePicture p{C(kPanel, kPanel), kPanelBorder};
    const Vec2 mid(kPanel / 2.0f, kPanel / 2.0f);
    // Half the size less 1 leaves one clear pixel at the edge. The corner then ends 1 + radius
    // pixels in, 15 for the radius paint uses, inside the 22 pixel border.
    p.canvas.fillGradient(C::roundedBox(mid, mid - Vec2(1.0f), radius), kWhite, hex(0xd4d7dc), 0, kPanel);
    // This line sits 1.5 pixels further in than the panel's edge (2.5 against 1), and its radius
    // is smaller by the same 1.5, so both curves share their centre.
    p.canvas.stroke(C::roundedBox(mid, mid - Vec2(2.5f), radius - 1.5f), 2.0f, Vec4(1.0f, 1.0f, 1.0f, 0.6f));
    return p;
}

SpritePicture bar() {
    SpritePicture p{C(kPanel, kPanel), kPanelBorder};
    const Vec2 mid(kPanel / 2.0f, kPanel / 2.0f);
    p.canvas.fillGradient(C::roundedBox(mid, mid - Vec2(1.0f), 10), kWhite, hex(0xc2c6cc), 8, kPanel - 8);
    // The highlight covers y 10 to 18, inside the upper 22 pixels that keep their height, and its
    // round ends at x 8 and 56 fall in the side borders. Stretching the bar therefore only
    // lengthens it.
    p.canvas.fill(C::roundedBox({mid.x, 14}, {mid.x - 8, 4}, 4), Vec4(1.0f, 1.0f, 1.0f, 0.45f));
    return p;
}

SpritePicture disc(bool ringOnly) {
    SpritePicture p = icon();
    if (ringOnly) p.canvas.fill(C::ring(kMid, 54, 10), kWhite);
    else p.canvas.fillGradient(C::circle(kMid, 62), kWhite, hex(0xcfd3d8), 0, kIcon);
    return p;
}

SpritePicture gradient() {
    // Four pixels of width are enough because the colour changes only from top to bottom. The
    // border stays 0, so the whole picture stretches.
    SpritePicture p{C(4, kPanel)};
    // A shape gives a signed distance, negative inside; a constant -1 puts the entire canvas
    // inside. The result runs from clear at the top to solid white at the bottom.
    p.canvas.fillGradient([](Vec2) { return -1.0f; }, Vec4(1.0f, 1.0f, 1.0f, 0.0f), kWhite, 0, kPanel);
    return p;
}

// A promoted page's icon: a bright tile, its colour chosen by the subject, with the subject's
// own picture ("PromoWheel": the wheel) over it.
SpritePicture promoTile(const std::vector<std::string>& words) {
    std::string subject;
    // Starts at 1 to leave out "promo". The spaces let wordsOf split the subject into the same
    // words again.
    for (size_t i = 1; i < words.size(); ++i) subject += (subject.empty() ? "" : " ") + words[i];
    static const uint32_t tops[] = {0xff8a3d, 0x4fa3ff, 0x4fcf78, 0xb07bff, 0xff5f7e};
    // The hash depends on the subject's words alone, so "PromoWheel" and "promo_wheel" share a
    // tile colour.
    const Vec4 top = hex(tops[hashOf(subject) % std::size(tops)]);
    SpritePicture p = icon();
    // The last factor of 1 keeps the tile opaque while the other three darken the colour.
    p.canvas.fill(C::roundedBox(kMid, {62, 62}, 24), top * Vec4(0.45f, 0.45f, 0.45f, 1.0f));
    p.canvas.fillGradient(C::roundedBox(kMid, {57, 57}, 20), top, top * Vec4(0.62f, 0.62f, 0.62f, 1.0f), 6, 122);
    p.canvas.fill(C::roundedBox({64, 30}, {48, 18}, 14), Vec4(1.0f, 1.0f, 1.0f, 0.16f));
    if (subject.empty()) return p;
    // The subject has one word less than the name, so even repeated "promo" words come to an end.
    // A portrait drawn this way hashes the lower-case subject, so "PromoHero" may show another
    // face than "Hero".
    const SpritePicture inner = SpritePainter::paint(subject);
    // Plain fills, bars, panels and gradients are not 128 pixels wide; for those the tile is
    // returned without a subject on it.
    if (inner.canvas.width() != kIcon) return p;
    constexpr float kSubjectScale = 0.68f;
    const float side = static_cast<float>(kIcon) * kSubjectScale;
    // The side is 128 * 0.68 = 87.04, so the corner lies at 64 - 43.52 = 20.48 and the subject is
    // centred.
    p.canvas.paste(inner.canvas, kMid - Vec2(side / 2.0f), kSubjectScale);
    return p;
}

}  // namespace

SpritePicture SpritePainter::paint(const std::string& spriteName) {
    const auto w = wordsOf(spriteName);
    // Tested before everything else, so one such word turns the whole name into a plain fill
    // whatever its other words are. A name without letters ends here too.
    if (w.empty() || hasWord(w, {"fader", "fade", "black", "white", "solid", "blank", "pixel", "square", "plain"}))
        return SpritePicture{C(1, 1), 0.0f, true};
    // Compares the whole first word: "PromoWheel" is a tile, but "WheelPromo" goes on to the
    // wheel.
    if (w.front() == "promo") return promoTile(w);
    // The tests from here on are ordered by priority, not by where a word stands in the name.
    // Moving a line changes the picture of names that match more than one.
    if (hasWord(w, {"unlock"})) return padlock(true);
    if (hasWord(w, {"lock"})) return padlock(false);
    if (hasWord(w, {"star"})) return star(!hasWord(w, {"empty", "off", "grey", "gray", "dark", "blank", "outline", "none"}));
    if (hasWord(w, {"coin", "gold", "gem"})) return coin();
    if (hasWord(w, {"cash", "money", "dollar", "banknote", "buck"})) return cash();
    if (hasWord(w, {"xp", "exp"})) return xp();
    if (hasWord(w, {"spin", "wheel"})) return wheel();
    // Has to come before the "play" test, which would also take "player". The full name is passed
    // on, since it seeds the face.
    if (hasWord(w, {"portrait", "face", "avatar", "hero", "fighter", "character", "player", "enemy", "boss", "thug"}))
        return portrait(spriteName);
    if (hasWord(w, {"pointer", "finger"})) return hand();
    if (hasWord(w, {"gift", "chest", "reward", "bonus", "prize", "present"})) return gift();
    // Stands before the heart test so that "HealthBarFill" becomes a bar that can be stretched and
    // not a heart.
    if (hasWord(w, {"bar", "fill", "slider", "track", "progress", "loading", "meter"})) return bar();
    if (hasWord(w, {"armor", "armour", "shield", "block", "defend", "defence", "defense", "guard"})) return shield();
    if (hasWord(w, {"gun", "weapon", "bat", "pipe", "knife", "sword", "club"})) return weapon();
    if (hasWord(w, {"power", "special", "energy", "bolt", "lightning"})) return bolt();
    if (hasWord(w, {"punch", "fist", "hit", "attack"})) return fist();
    if (hasWord(w, {"kick", "boot", "foot"})) return boot();
    // "up" is short enough to need the whole word, so "upgrade" passes by and reaches the plus
    // sign.
    if (hasWord(w, {"jump", "up"})) return arrow(-90.0f);
    if (hasWord(w, {"down"})) return arrow(90.0f);
    if (hasWord(w, {"pause"})) return symbol("pause");
    if (hasWord(w, {"play", "resume", "video", "ad", "watch", "start"})) return symbol("play");
    // Comes before the next line, whose "arrow" would otherwise turn "ArrowLeft" to the right.
    if (hasWord(w, {"back", "left", "prev", "return"})) return arrow(180.0f);
    if (hasWord(w, {"right", "next", "forward", "arrow"})) return arrow(0.0f);
    if (hasWord(w, {"close", "cross", "exit", "cancel", "quit", "x"})) return symbol("cross");
    if (hasWord(w, {"check", "tick", "ok", "done", "claim", "complete", "yes"})) return symbol("check");
    if (hasWord(w, {"setting", "gear", "option"})) return symbol("gear");
    if (hasWord(w, {"sound", "music", "audio", "speaker", "volume", "sfx"})) return symbol("speaker");
    if (hasWord(w, {"home", "menu", "house"})) return symbol("house");
    if (hasWord(w, {"plus", "add", "upgrade", "more"})) return symbol("plus");
    if (hasWord(w, {"shop", "store", "cart", "bag", "buy"})) return symbol("bag");
    if (hasWord(w, {"trophy", "achievement", "cup", "win"})) return symbol("trophy");
    if (hasWord(w, {"task", "calendar", "daily", "day", "list", "clipboard"})) return symbol("calendar");
    if (hasWord(w, {"leaderboard", "rank", "podium", "score"})) return symbol("podium");
    if (hasWord(w, {"share"})) return symbol("share");
    if (hasWord(w, {"heart", "health", "life", "hp", "rate", "like"})) return symbol("heart");
    // Reached by "outline" only when no earlier subject matched: "StarOutline" has already become
    // an unearned star.
    if (hasWord(w, {"ring", "outline"})) return disc(true);
    if (hasWord(w, {"joystick", "stick", "knob", "handle", "circle", "round", "dot", "disc", "ball"})) return disc(false);
    if (hasWord(w, {"gradient", "vignette", "shade", "shadow", "glow"})) return gradient();
    return panel(14.0f);
}

}  // namespace app
