#pragma once
// Calls by name: messages, scheduled calls and animation events all reach a component through
// the operations it bound by name once. Names are interned by the World into NameIds.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

using NameId = uint32_t;  // 0 is "no name"

// The single optional argument of a call by name (as an engine's SendMessage carries).
struct CallArg {
    enum class Kind : uint8_t { None, Int, Float, String, Vector, Pointer };
    Kind kind = Kind::None;
    int i = 0;
    float f = 0.0f;
    std::string s;
    Vec3 v{0.0f};
    const void* ptr = nullptr;
    const std::type_info* ptrType = nullptr;

    CallArg() = default;
    CallArg(int x) : kind(Kind::Int), i(x), f(static_cast<float>(x)) {}
    CallArg(float x) : kind(Kind::Float), i(static_cast<int>(x)), f(x) {}
    CallArg(const char* x) : kind(Kind::String), s(x) {}
    CallArg(std::string x) : kind(Kind::String), s(std::move(x)) {}
    CallArg(const Vec3& x) : kind(Kind::Vector), v(x) {}
    template <class T>
    static CallArg of(const T* p) {
        CallArg a;
        a.kind = Kind::Pointer;
        a.ptr = p;
        a.ptrType = &typeid(T);
        return a;
    }
    // The pointer argument when it holds exactly a T, else null.
    template <class T>
    const T* as() const {
        return (kind == Kind::Pointer && ptrType && *ptrType == typeid(T)) ? static_cast<const T*>(ptr) : nullptr;
    }
};

struct CallBinding {
    NameId name = 0;
    std::function<void(const CallArg&)> fn;
};

}  // namespace eng
