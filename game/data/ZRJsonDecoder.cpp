#include "game/data/ZRJsonDecoder.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "engine/services/Json.h"

namespace yb {

namespace {

float parseFloat(std::string_view text) {
    float f = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
    if (ec == std::errc()) return f;
    // Out of the float range: beyond it either way the value is infinite or (for tiny ones) zero.
    double d = 0.0;
    if (std::from_chars(text.data(), text.data() + text.size(), d).ec == std::errc()) return static_cast<float>(d);
    bool negative = !text.empty() && text.front() == '-';
    bool tiny = text.find("e-") != std::string_view::npos || text.find("E-") != std::string_view::npos;
    if (tiny) return negative ? -0.0f : 0.0f;
    return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

// The float nearest to the decimal `text`, given `d`, the double nearest to it. Rounding `d`
// gives that float unless `d` sits so close to a point halfway between two floats that the
// text could lie on the other side; those, and the ends of the float range, read the text.
float nearestFloat(std::string_view text, double d) {
    const float f = static_cast<float>(d);
    const double magnitude = std::fabs(d);
    if (!(magnitude >= std::numeric_limits<float>::min() && std::fabs(f) < std::numeric_limits<float>::max()))
        return parseFloat(text);
    const uint32_t bits = std::bit_cast<uint32_t>(f);
    const double below = std::bit_cast<float>(bits - 1), above = std::bit_cast<float>(bits + 1);
    const double halfBelow = (static_cast<double>(f) + below) / 2, halfAbove = (static_cast<double>(f) + above) / 2;
    const double slack = magnitude * 0x1p-52;  // at least the gap between doubles at d
    if (std::fabs(d - halfBelow) <= slack || std::fabs(d - halfAbove) <= slack) return parseFloat(text);
    return f;
}

// The text decides the kind: a number written with "." is a float. Numbers are short, so a
// plain loop beats a library search.
bool hasPoint(std::string_view text) {
    for (char c : text)
        if (c == '.') return true;
    return false;
}

int32_t truncateToInt32(float f) {
    constexpr float lowest = static_cast<float>(std::numeric_limits<int32_t>::min());
    constexpr float beyond = 2147483648.0f;  // first float above the int32 range
    if (std::isnan(f)) return 0;
    if (f <= lowest) return std::numeric_limits<int32_t>::min();
    if (f >= beyond) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(f);
}

// A block of arena memory; what follows the header is handed out.
struct Chunk {
    Chunk* next;
    size_t size;  // also keeps what follows 16-aligned
};

constexpr size_t kChunk = 64 * 1024;  // below the heap's threshold for mapping pages

Chunk* newChunk(size_t size, Chunk* next) {
    auto* c = static_cast<Chunk*>(::operator new(size));
    c->next = next;
    c->size = size;
    return c;
}

// Memory for the maps and lists of one decoded text. They are carved out of a few large chunks
// instead of one heap block each; every map and list keeps its own reference count, and the
// chunks go back to the heap together when the last block carved out of them is released.
class Arena final : public ZRListPool {
public:
    static Arena* create() {
        Chunk* chunk = newChunk(kChunk, nullptr);
        return new (chunk + 1) Arena(chunk);
    }

    // `bytes` of memory (aligned for any of the decoder's types) that lasts as long as the arena.
    void* take(size_t bytes) override {
        bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
        if (static_cast<size_t>(end_ - cur_) < bytes) grow(bytes);
        void* p = cur_;
        cur_ += bytes;
        return p;
    }

    // Counts a block (a map or a list with its reference count) that holds the arena alive.
    // Only while the decoder builds; it then hands the count over with finish().
    void counted() { ++blocks_; }
    void release() override {
        if (live_.fetch_sub(1, std::memory_order_acq_rel) == 1) destroy();
    }
    // A list's allocator holding the arena (also after the decoder is done).
    void hold() override { live_.fetch_add(1, std::memory_order_relaxed); }
    // The decoder is done: from now on the blocks still alive decide when the arena goes.
    void finish() {
        const int64_t drop = kBuilding - blocks_;
        if (live_.fetch_sub(drop, std::memory_order_acq_rel) == drop) destroy();
    }

    static constexpr size_t kAlign = 8;

private:
    // Stands for the decoder while it builds, so that no count of releases can reach zero.
    static constexpr int64_t kBuilding = int64_t{1} << 62;

    explicit Arena(Chunk* first) : chunks_(first) {
        cur_ = reinterpret_cast<char*>(this + 1);
        cur_ += (kAlign - reinterpret_cast<uintptr_t>(cur_) % kAlign) % kAlign;
        end_ = reinterpret_cast<char*>(first) + first->size;
    }

    void grow(size_t bytes) {
        const size_t size = std::max(kChunk, bytes + sizeof(Chunk));
        Chunk* chunk = newChunk(size, chunks_);
        chunks_ = chunk;
        cur_ = reinterpret_cast<char*>(chunk + 1);
        end_ = reinterpret_cast<char*>(chunk) + size;
    }

    void destroy() {
        Chunk* c = chunks_;  // the arena itself lives in the last chunk of the list
        while (c) {
            Chunk* next = c->next;
            ::operator delete(c);
            c = next;
        }
    }

    Chunk* chunks_;
    char* cur_;
    char* end_;
    int64_t blocks_ = 0;
    std::atomic<int64_t> live_{kBuilding};
};

// Hands the shared maps and lists their blocks (object and reference count together) out of
// the arena.
template <class T>
struct ArenaAllocator {
    using value_type = T;
    static_assert(alignof(T) <= Arena::kAlign);

    explicit ArenaAllocator(Arena* a) : arena(a) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) : arena(other.arena) {}

    T* allocate(size_t n) {
        arena->counted();
        return static_cast<T*>(arena->take(n * sizeof(T)));
    }
    void deallocate(T*, size_t) { arena->release(); }
    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const { return arena == other.arena; }

    Arena* arena;
};

using Entry = ZRMap::Dictionary::Entry;

// Builds the values while the text streams past. The entries of an object are made right where
// its map keeps them: each nesting depth fills its own run of arena memory, and an object's
// entries stay in place when it closes, since deeper objects fill other runs meanwhile. List
// elements wait on a stack and move into their list when it closes.
class Builder : public eng::JsonHandler {
public:
    explicit Builder(eng::Log* log) : log_(log) {
        // Room for the nesting and list lengths of the game's files, so the stacks seldom grow.
        open_.reserve(32);
        regions_.reserve(16);
        items_.reserve(64);
    }
    ~Builder() override {
        // A broken text leaves objects open: their entries belong to no map yet.
        for (const Open& o : open_)
            if (o.object) std::destroy(o.first, regions_[o.depth].cur);
        items_.clear();
        if (arena_) arena_->finish();
    }

    std::optional<ZRValue> result;

    bool null() override {
        slot() = ZRValue();
        return true;
    }
    bool boolean(bool v) override {
        slot().v.emplace<bool>(v);
        return true;
    }
    bool number(std::string_view text) override {
        slot() = ZRJsonDecoder::number(text);
        return true;
    }
    bool decimal(std::string_view text, double value) override {
        const float f = nearestFloat(text, value);
        if (hasPoint(text)) slot().v.emplace<float>(f);
        else slot().v.emplace<int32_t>(truncateToInt32(f));
        return true;
    }
    bool integer(int64_t value) override {
        slot().v.emplace<int32_t>(ZRJsonDecoder::integer(value));
        return true;
    }
    bool string(std::string& v) override { return stringText(v); }
    bool stringText(std::string_view v) override {
        slot().v.emplace<std::string>(v);
        return true;
    }
    bool startObject() override {
        if (!arena_) arena_ = Arena::create();
        const uint32_t depth = objectDepth_++;
        if (depth == regions_.size()) regions_.push_back({});
        open_.push_back({true, false, depth, regions_[depth].cur, nullptr, 0, 0});
        return true;
    }
    bool key(std::string& name) override { return keyText(name); }
    bool keyText(std::string_view name) override {
        Open& o = open_.back();
        Region& r = regions_[o.depth];
        o.fresh = false;
        // A repeated key keeps its first place and takes the later value. Keys of one object
        // nearly always differ in length or ends, which a bit each rules out cheaply.
        const uint64_t bit = keyBit(name);
        if ((o.keyBits & bit) && repeated(o, r, name)) return true;
        o.keyBits |= bit;
        if (r.cur == r.end) grow(r, o);
        new (r.cur) Entry{ZRKey(name), ZRValue()};
        o.target = &r.cur->value;
        o.fresh = true;
        ++r.cur;
        return true;
    }
    bool endObject() override {
        const Open o = open_.back();
        open_.pop_back();
        --objectDepth_;
        auto map = std::allocate_shared<ZRMap>(ArenaAllocator<ZRMap>(arena_), log_);
        map->GetDictionary().adopt(o.first, static_cast<size_t>(regions_[o.depth].cur - o.first));
        slot().v.emplace<ZRMapRef>(std::move(map));
        return true;
    }
    bool startArray() override {
        if (!arena_) arena_ = Arena::create();
        open_.push_back({false, false, 0, nullptr, nullptr, items_.size(), 0});
        return true;
    }
    bool endArray() override {
        const size_t start = open_.back().start;
        open_.pop_back();
        const bool underKey = !open_.empty() && open_.back().object;
        if (items_.size() == start && underKey) {
            dropLastKey();  // an empty list under a key is not stored at all
            return true;
        }
        // Only a map's own lists become lists of maps; a list inside a list keeps every element.
        ZRValue list = finishList(start, underKey);
        items_.resize(start);
        slot() = std::move(list);
        return true;
    }

private:
    // One depth's run of entries in the arena: [cur, end) is still free.
    struct Region {
        Entry* cur = nullptr;
        Entry* end = nullptr;
    };
    struct Open {
        bool object;
        bool fresh;            // object: its last key made a new entry (not a repeated key)
        uint32_t depth;        // object: its nesting depth among objects
        Entry* first;          // object: its first entry
        ZRValue* target;       // object: where the value of its last key goes
        size_t start;          // list: where its elements begin on the stack
        uint64_t keyBits;      // object: keyBit() of every key it has
    };

    static uint64_t keyBit(std::string_view k) {
        const unsigned mix = k.empty() ? 0u : k.size() * 5u + static_cast<unsigned char>(k.front()) * 3u + static_cast<unsigned char>(k.back());
        return uint64_t{1} << (mix & 63u);
    }

    // Points `o` at its earlier entry of `name`, if it has one.
    [[gnu::noinline]] static bool repeated(Open& o, const Region& r, std::string_view name) {
        for (Entry* e = o.first; e != r.cur; ++e)
            if (e->key == name) {
                o.target = &e->value;
                return true;
            }
        return false;
    }

    // Gives the run of `o`'s depth new room, taking along the entries `o` has so far.
    [[gnu::noinline]] void grow(Region& r, Open& o) {
        const size_t have = static_cast<size_t>(r.cur - o.first);
        const size_t room = std::max<size_t>(kRegionEntries, have * 2);
        auto* fresh = static_cast<Entry*>(arena_->take(room * sizeof(Entry)));
        std::uninitialized_move(o.first, r.cur, fresh);
        std::destroy(o.first, r.cur);
        o.first = fresh;
        r.cur = fresh + have;
        r.end = fresh + room;
    }

    void dropLastKey() {
        Open& o = open_.back();
        if (!o.fresh) return;  // a repeated key's earlier value stays
        Region& r = regions_[o.depth];
        std::destroy_at(--r.cur);
        o.fresh = false;
    }

    ZRValue finishList(size_t start, bool underKey) {
        const size_t n = items_.size() - start;
        if (underKey && n > 0 && items_[start].is<ZRMapRef>()) {
            auto maps = std::allocate_shared<ZRMapList>(ArenaAllocator<ZRMapList>(arena_), ZRListAllocator<ZRMapRef>(arena_));
            maps->reserve(n);
            for (size_t i = start; i < items_.size(); ++i) {
                auto* m = items_[i].get<ZRMapRef>();
                maps->push_back(m ? std::move(*m) : nullptr);
            }
            return ZRValue(std::move(maps));
        }
        auto list = std::allocate_shared<ZRList>(ArenaAllocator<ZRList>(arena_), ZRListAllocator<ZRValue>(arena_));
        list->reserve(n);
        for (size_t i = start; i < items_.size(); ++i) list->push_back(std::move(items_[i]));
        return ZRValue(std::move(list));
    }

    // Where the next value goes: the result, the open object's last key, or a new list element.
    ZRValue& slot() {
        if (open_.empty()) return result.emplace();
        Open& o = open_.back();
        return o.object ? *o.target : items_.emplace_back();
    }

    static constexpr size_t kRegionEntries = 256;

    eng::Log* log_;
    Arena* arena_ = nullptr;
    uint32_t objectDepth_ = 0;
    std::vector<Open> open_;
    std::vector<Region> regions_;
    std::vector<ZRValue> items_;
};

}  // namespace

ZRValue ZRJsonDecoder::number(std::string_view text) {
    float f = parseFloat(text);
    if (hasPoint(text)) return ZRValue(f);
    return ZRValue(truncateToInt32(f));
}

ZRValue ZRJsonDecoder::number(std::string_view text, double nearest) {
    float f = nearestFloat(text, nearest);
    if (hasPoint(text)) return ZRValue(f);
    return ZRValue(truncateToInt32(f));
}

// Read as a 32-bit float first, like any number: the nearest float, then truncated.
int32_t ZRJsonDecoder::integer(int64_t value) { return truncateToInt32(static_cast<float>(value)); }

std::optional<ZRValue> ZRJsonDecoder::decode(std::string_view text, eng::Log* log, std::string* error) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    if (error) error->clear();
    Builder builder(log);
    if (!eng::parseJson(text, builder, error)) return std::nullopt;
    return std::move(builder.result);
}

}  // namespace yb
