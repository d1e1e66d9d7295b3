#include "engine/core/Routine.h"

#include <cstdlib>
#include <new>

namespace eng {

namespace {

// Free lists of frames of 64, 128, ..., 2048 bytes; larger frames go to the heap directly.
// Per thread, as each World runs on one thread.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // let AddressSanitizer see every frame's lifetime
#else
constexpr bool kPooled = true;
#endif
constexpr std::size_t kClasses = 6;
constexpr std::size_t kSmallest = 64;

struct FreeNode {
    FreeNode* next;
};

struct FramePool {
    FreeNode* heads[kClasses] = {};
    ~FramePool() {
        for (auto*& head : heads)
            while (head) {
                FreeNode* n = head->next;
                std::free(head);
                head = n;
            }
    }
};

thread_local FramePool t_pool;

int classOf(std::size_t size) {
    if (!kPooled) return -1;
    std::size_t cap = kSmallest;
    for (std::size_t i = 0; i < kClasses; ++i, cap *= 2)
        if (size <= cap) return static_cast<int>(i);
    return -1;
}

}  // namespace

void* allocateRoutineFrame(std::size_t size) {
    int c = classOf(size);
    if (c < 0) {
        if (void* p = std::malloc(size)) return p;
        throw std::bad_alloc();
    }
    if (FreeNode* n = t_pool.heads[c]) {
        t_pool.heads[c] = n->next;
        return n;
    }
    if (void* p = std::malloc(kSmallest << c)) return p;
    throw std::bad_alloc();
}

void releaseRoutineFrame(void* p, std::size_t size) noexcept {
    if (!p) return;
    int c = classOf(size);
    if (c < 0) {
        std::free(p);
        return;
    }
    auto* n = static_cast<FreeNode*>(p);
    n->next = t_pool.heads[c];
    t_pool.heads[c] = n;
}

}  // namespace eng
