#pragma once
// The pictures the content names (portraits, locks, stars, reward icons, buttons, panels),
// drawn by code. A sprite name is read as words ("StarEmpty", "icon_coins", "HealthBarFill")
// and the first word that names a known picture decides it:
//   stars ("empty"/"off"/"grey" for an unearned one), locks and "unlocked", coins, cash, xp,
//   the prize wheel, portraits (face, avatar, player, enemy, character...: each name its own
//   face), gifts and rewards, shields and armour, weapons, fist, kick, jump, power, pause,
//   play, arrows, close, check, settings, sound, home, plus and upgrade, shop, trophy,
//   calendar and tasks, leaderboard, share, hearts, bars and fills, discs and rings, plain
//   fills, gradients, and panels and buttons (the default: a rounded, tintable panel).
// A name that starts with "Promo" is a promoted page's icon: a bright tile with the picture of
// the rest of the name on it ("PromoWheel").
// Icons are coloured; bars, panels, discs and plain fills are white so the image colour tints them.
#include <string>

#include "PixelCanvas.h"

namespace app {

struct SpritePicture {
    PixelCanvas canvas{1, 1};
    // Pixels at each edge kept at their size when stretched (nine-slice); 0 stretches it all.
    float border = 0.0f;
    // A plain white rectangle: drawn without a texture.
    bool plain = false;
};

class SpritePainter {
public:
    static SpritePicture paint(const std::string& spriteName);
};

}  // namespace app
