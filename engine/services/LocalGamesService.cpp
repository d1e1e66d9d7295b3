/*
 * Keeps achievements and scores in memory and mirrors them to one text file, a line per record.
 * The constructor reads that file once; later a report that changes something rewrites the whole
 * file before its callback runs, so the answer also tells whether the write succeeded. Reports are
 * refused until authenticate has been called, while reading the lists needs no sign-in. Callbacks
 * run inside the call that was given them.
 */
#include "engine/services/LocalGamesService.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"

namespace eng {

namespace {
// Ids and board names are settings; a space or line break in one would break the file's lines.
bool plainWord(const std::string& s) {
    // Compared as unsigned char: where char is signed, the bytes of an accented letter would be
    // negative and count as spaces.
    return !s.empty() && std::none_of(s.begin(), s.end(), [](unsigned char c) { return c <= ' '; });
}
}  // namespace

LocalGamesService::LocalGamesService(std::filesystem::path dataFolder, Log& log)
    : folder_(std::move(dataFolder)), log_(log) {
    load();
}

void LocalGamesService::load() {
    auto text = DataFolder(folder_).read(FileName);
    if (!text) return;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind, name, value;
        words >> kind >> name >> value;
        if (kind == "achievement" && plainWord(name)) unlocked_.insert(name);
        int64_t score = 0;
        // The number must fill the whole word: "12x" stops early and a missing value is an error,
        // so neither becomes a score.
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), score);
        if (kind == "score" && plainWord(name) && ec == std::errc() && p == value.data() + value.size())
            boards_[name].push_back(score);
    }
    // Sorting through reverse iterators leaves the highest score first, whatever order the lines
    // had.
    for (auto& [name, scores] : boards_) std::sort(scores.rbegin(), scores.rend());
}

bool LocalGamesService::save() const {
    std::string out;
    for (const std::string& id : unlocked_) out += "achievement " + id + "\n";
    for (const auto& [name, scores] : boards_)
        for (int64_t s : scores) out += "score " + name + " " + std::to_string(s) + "\n";
    if (DataFolder(folder_).write(FileName, out)) return true;
    log_.warning("games service: could not write " + std::string(FileName) + " in the data folder");
    return false;
}

void LocalGamesService::authenticate(const Result& done) {
    signedIn_ = true;
    if (done) done(true);
}

void LocalGamesService::reportAchievement(const std::string& id, double percent, const Result& done) {
    bool ok = signedIn_ && plainWord(id);
    // Progress below 100 is accepted but not kept. An id already unlocked makes insert report
    // false, so nothing is written and the answer stays true.
    if (ok && percent >= 100.0 && unlocked_.insert(id).second) ok = save();
    if (done) done(ok);
}

void LocalGamesService::reportScore(int64_t score, const std::string& board, const Result& done) {
    bool ok = signedIn_ && plainWord(board);
    if (ok) {
        std::vector<int64_t>& scores = boards_[board];
        if (std::find(scores.begin(), scores.end(), score) == scores.end()) {
            scores.push_back(score);
            // Sorted before the cut, so the score dropped from a full board is the lowest, which
            // may be the new one.
            std::sort(scores.rbegin(), scores.rend());
            if (scores.size() > BoardLength) scores.resize(BoardLength);
            ok = save();
        }
    }
    if (done) done(ok);
}

void LocalGamesService::loadAchievements(const std::function<void(const std::vector<std::string>&)>& done) {
    if (done) done(std::vector<std::string>(unlocked_.begin(), unlocked_.end()));
}

std::vector<LeaderboardEntry> LocalGamesService::leaderboard(const std::string& board) const {
    std::vector<LeaderboardEntry> out;
    // Looked up with find, since operator[] would add an empty board and cannot be used in a const
    // method.
    auto it = boards_.find(board);
    if (it == boards_.end()) return out;
    for (int64_t s : it->second) out.push_back({player_, s});
    return out;
}

}  // namespace eng
