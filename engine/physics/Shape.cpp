#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float Epsilon = 1e-6f;

Vec3 toLocal(const Shape& box, const Vec3& p) {
    const Vec3 d = p - box.a;
    return {glm::dot(d, box.axis[0]), glm::dot(d, box.axis[1]), glm::dot(d, box.axis[2])};
}

// Closest points of segments p1q1 and p2q2 (either may be a single point): parameters s, t.
void closestSegmentSegment(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2, float& s, float& t) {
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    if (a <= Epsilon && e <= Epsilon) {
        s = t = 0.0f;
        return;
    }
    if (a <= Epsilon) {
        s = 0.0f;
        t = math::clamp01(f / e);
        return;
    }
    const float c = glm::dot(d1, r);
    if (e <= Epsilon) {
        t = 0.0f;
        s = math::clamp01(-c / a);
        return;
    }
    const float b = glm::dot(d1, d2), denom = a * e - b * b;
    s = denom > Epsilon ? math::clamp01((b * f - c * e) / denom) : 0.0f;
    t = (b * s + f) / e;
    if (t < 0.0f) {
        t = 0.0f;
        s = math::clamp01(-c / a);
    } else if (t > 1.0f) {
        t = 1.0f;
        s = math::clamp01((b - c) / a);
    }
}

// Puts a slab-plane crossing at t into the sorted cuts when it lies strictly inside the segment.
void addCut(float* cuts, int& n, float t) {
    if (!(t > 0.0f && t < 1.0f)) return;
    int k = n++;
    for (; cuts[k - 1] > t; --k) cuts[k] = cuts[k - 1];
    cuts[k] = t;
}

// The least of distSq over the pieces between the cuts (0 and 1 the first and last): on each
// piece the squared distance is the quadratic that `slope` gives at its middle (qa t^2 + 2 qb t
// + c), so its candidates are the clamped vertex and the piece's end.
template <class DistSq, class Slope>
float leastOverPieces(const float* cuts, int n, DistSq&& distSq, Slope&& slope, float& tBest) {
    float best = distSq(0.0f);
    tBest = 0.0f;
    for (int k = 0; k + 1 < n; ++k) {
        const float lo = cuts[k], hi = cuts[k + 1];
        if (hi - lo <= 0.0f) continue;
        float qa = 0.0f, qb = 0.0f;
        slope(0.5f * (lo + hi), qa, qb);
        const float t = qa > Epsilon ? std::clamp(-qb / qa, lo, hi) : lo;
        const auto consider = [&](float cand) {
            const float v = distSq(cand);
            if (v < best) {
                best = v;
                tBest = cand;
            }
        };
        // lo was tried already (it is 0 or the last piece's end), and hi is tried next.
        if (t > lo && t < hi) consider(t);
        consider(hi);
    }
    return best;
}

// Squared distance from p(t) = p0 + t * d to the box [-h, h], minimised over t in [0, 1].
// Along the segment the distance is a convex piecewise quadratic whose pieces change where
// the segment crosses a slab plane, so each piece is minimised exactly.
float closestSegmentBox(const Vec3& p0, const Vec3& d, const Vec3& h, float& tBest) {
    // 0, the crossings strictly inside the segment in order, 1 (mostly there are none).
    float cuts[8];
    int n = 1;
    cuts[0] = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) <= Epsilon) continue;
        for (float plane : {-h[i], h[i]}) addCut(cuts, n, (plane - p0[i]) / d[i]);
    }
    cuts[n++] = 1.0f;
    const auto distSq = [&](float t) {
        const Vec3 p = p0 + d * t;
        const Vec3 q = glm::clamp(p, -h, h);
        const Vec3 e = p - q;
        return glm::dot(e, e);
    };
    // Axes outside their slab in the middle of the piece stay outside for the whole piece.
    const auto slope = [&](float m, float& qa, float& qb) {
        const Vec3 mid = p0 + d * m;
        for (int i = 0; i < 3; ++i) {
            if (mid[i] > h[i] || mid[i] < -h[i]) {
                const float bound = mid[i] > h[i] ? h[i] : -h[i];
                qa += d[i] * d[i];
                qb += d[i] * (p0[i] - bound);
            }
        }
    };
    return leastOverPieces(cuts, n, distSq, slope, tBest);
}

// The same for a segment along the box's y axis (d.x and d.z exactly 0: an upright capsule on an
// unturned or only yawed box): the same pieces, candidates and sums in the same order, so the
// same bits for finite shapes, without the work of the two axes along which nothing changes.
// When those two axes alone put it further than limit2, that is all it works out.
float closestUprightSegmentBox(const Vec3& p0, float dy, const Vec3& h, float limit2, float& tBest) {
    const float ex = p0.x - glm::clamp(p0.x, -h.x, h.x), ez = p0.z - glm::clamp(p0.z, -h.z, h.z);
    const float ex2 = ex * ex, ez2 = ez * ez;
    // The distance across the y axis alone is too far already (the full sum is no less).
    if (ex2 + ez2 > limit2) return ex2 + ez2;
    // Wholly above the box and rising from p0 (a unit standing on a floor): the nearest point is
    // p0, where the pieces below start and which none of them beats.
    if (dy >= 0.0f && p0.y > h.y) {
        tBest = 0.0f;
        const float ey = p0.y - h.y;
        return (ex2 + ey * ey) + ez2;
    }
    float cuts[4];
    int n = 1;
    cuts[0] = 0.0f;
    if (std::fabs(dy) > Epsilon)
        for (float plane : {-h.y, h.y}) addCut(cuts, n, (plane - p0.y) / dy);
    cuts[n++] = 1.0f;
    const auto distSq = [&](float t) {
        const float y = p0.y + dy * t;
        const float ey = y - glm::clamp(y, -h.y, h.y);
        return (ex2 + ey * ey) + ez2;
    };
    const auto slope = [&](float m, float& qa, float& qb) {
        const float mid = p0.y + dy * m;
        if (!(mid > h.y || mid < -h.y)) return;
        const float bound = mid > h.y ? h.y : -h.y;
        qa += dy * dy;
        qb += dy * (p0.y - bound);
    };
    return leastOverPieces(cuts, n, distSq, slope, tBest);
}

// The smallest move along a box face normal that takes the core (point or segment grown by
// r) out of the box, for cores that reach inside it.
Contact pushOutOfBox(const Vec3& l0, const Vec3& l1, float r, const Shape& box) {
    Contact best;
    best.depth = INFINITY;
    for (int i = 0; i < 3; ++i) {
        const float outPlus = box.half[i] + r - std::min(l0[i], l1[i]);
        const float outMinus = box.half[i] + r + std::max(l0[i], l1[i]);
        if (outPlus < best.depth) best = {box.axis[i], outPlus};
        if (outMinus < best.depth) best = {-box.axis[i], outMinus};
    }
    return best;
}

// The gap between the nearest points of two cores.
Vec3 coreGap(const Shape& a, const Shape& b) {
    float s, t;
    closestSegmentSegment(a.a, a.b, b.a, b.b, s, t);
    const Vec3 pa = a.a + (a.b - a.a) * s, pb = b.a + (b.b - b.a) * t;
    return pa - pb;
}

bool coreTouches(const Shape& a, const Shape& b) {
    const Vec3 d = coreGap(a, b);
    const float r = a.radius + b.radius;
    return !(glm::dot(d, d) > r * r);
}

bool coreContact(const Shape& a, const Shape& b, Contact& out) {
    const Vec3 d = coreGap(a, b);
    const float r = a.radius + b.radius, dist2 = glm::dot(d, d);
    if (dist2 > r * r) return false;
    const float dist = std::sqrt(dist2);
    if (dist > Epsilon) {
        out = {d / dist, r - dist};
        return true;
    }
    // Cores cross: any direction across the first segment separates them.
    const Vec3 axis = a.b - a.a;
    const bool vertical = std::fabs(axis.y) > std::fabs(axis.x) + std::fabs(axis.z);
    out = {vertical ? Vec3(1, 0, 0) : Vec3(0, 1, 0), r};
    return true;
}

// The squared distance from the round shape's core to the box, with the core's ends in the
// box's frame and the parameter along it of the nearest point; a distance past limit2 may be
// cut short (any value past it comes back then).
float roundBoxDistSq(const Shape& round, const Shape& box, float limit2, Vec3& l0, Vec3& l1, float& t) {
    // An unturned box's frame is the world's moved to its centre: the products with its unit
    // axes give the same values (a zero may change sign, which nothing below tells apart).
    if (box.aligned) {
        l0 = round.a - box.a;
        l1 = round.b - box.a;
    } else {
        l0 = toLocal(box, round.a);
        l1 = toLocal(box, round.b);
    }
    const Vec3 d = l1 - l0;
    return d.x == 0.0f && d.z == 0.0f ? closestUprightSegmentBox(l0, d.y, box.half, limit2, t)
                                      : closestSegmentBox(l0, d, box.half, t);
}

bool roundBoxTouches(const Shape& round, const Shape& box) {
    Vec3 l0, l1;
    float t;
    const float r2 = round.radius * round.radius;
    return !(roundBoxDistSq(round, box, r2, l0, l1, t) > r2);
}

bool roundBoxContact(const Shape& round, const Shape& box, Contact& out) {
    Vec3 l0, l1;
    float t;
    const float r2 = round.radius * round.radius;
    const float dist2 = roundBoxDistSq(round, box, r2, l0, l1, t);
    if (dist2 > r2) return false;
    const float dist = std::sqrt(dist2);
    if (dist > Epsilon) {
        const Vec3 p = l0 + (l1 - l0) * t;
        const Vec3 q = glm::clamp(p, -box.half, box.half);
        const Vec3 n = (p - q) / dist;
        out = {box.aligned ? n : box.axis[0] * n.x + box.axis[1] * n.y + box.axis[2] * n.z, round.radius - dist};
        return true;
    }
    out = pushOutOfBox(l0, l1, round.radius, box);
    return true;
}

float projectedRadius(const Shape& box, const Vec3& axis) {
    return box.half.x * std::fabs(glm::dot(box.axis[0], axis)) + box.half.y * std::fabs(glm::dot(box.axis[1], axis)) +
           box.half.z * std::fabs(glm::dot(box.axis[2], axis));
}

// Two unturned boxes (a prop resting on the floor): every separating axis below is x, y or z,
// so the three face tests give the same answer the fifteen would, at a fraction of the cost.
bool alignedBoxContact(const Shape& a, const Shape& b, Contact& out) {
    const Vec3 d = a.a - b.a;
    Contact best;
    best.depth = INFINITY;
    for (int i = 0; i < 3; ++i) {
        const float overlap = a.half[i] + b.half[i] - std::fabs(d[i]);
        if (overlap < 0.0f) return false;
        if (overlap < best.depth) best = {d[i] >= 0.0f ? a.axis[i] : -a.axis[i], overlap};
    }
    out = best;
    return true;
}

// Separating axes of two boxes: the 3 + 3 face normals and the 9 edge cross products.
bool boxBoxContact(const Shape& a, const Shape& b, Contact& out) {
    if (a.aligned && b.aligned) return alignedBoxContact(a, b, out);
    const Vec3 d = a.a - b.a;
    Contact best;
    best.depth = INFINITY;
    auto test = [&](Vec3 axis) {
        const float len = glm::length(axis);
        if (len < 1e-4f) return true;  // parallel edges: covered by the face axes
        axis /= len;
        const float dist = glm::dot(d, axis);
        const float overlap = projectedRadius(a, axis) + projectedRadius(b, axis) - std::fabs(dist);
        if (overlap < 0.0f) return false;
        if (overlap < best.depth) best = {dist >= 0.0f ? axis : -axis, overlap};
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axis[i]) || !test(b.axis[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(glm::cross(a.axis[i], b.axis[j]))) return false;
    out = best;
    return true;
}

bool raySphere(const Vec3& c, float r, const Vec3& o, const Vec3& dir, float& t) {
    const Vec3 m = o - c;
    const float b = glm::dot(m, dir), cc = glm::dot(m, m) - r * r;
    if (cc < 0.0f) return false;  // starts inside
    const float disc = b * b - cc;
    if (b > 0.0f || disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    return true;
}

bool rayCapsule(const Shape& s, const Vec3& o, const Vec3& dir, float& t, Vec3& normal) {
    const Vec3 axis = s.b - s.a;
    const float len2 = glm::dot(axis, axis);
    {
        float u, v;
        closestSegmentSegment(o, o, s.a, s.b, u, v);
        const Vec3 q = s.a + axis * v;
        if (glm::dot(o - q, o - q) < s.radius * s.radius) return false;
    }
    float best = INFINITY;
    if (len2 > Epsilon) {
        // Side of the cylinder: the ray's part across the axis meets a circle of radius r.
        const Vec3 u = axis / std::sqrt(len2);
        const Vec3 m = o - s.a;
        const Vec3 dp = dir - u * glm::dot(dir, u), mp = m - u * glm::dot(m, u);
        const float qa = glm::dot(dp, dp), qb = glm::dot(dp, mp), qc = glm::dot(mp, mp) - s.radius * s.radius;
        const float disc = qb * qb - qa * qc;
        if (qa > Epsilon && disc >= 0.0f) {
            const float tc = (-qb - std::sqrt(disc)) / qa;
            const float along = glm::dot(m + dir * tc, u);
            if (tc >= 0.0f && along >= 0.0f && along * along <= len2) best = tc;
        }
    }
    for (const Vec3& cap : {s.a, s.b}) {
        float tc;
        if (raySphere(cap, s.radius, o, dir, tc) && tc < best) best = tc;
    }
    if (best == INFINITY) return false;
    t = best;
    const Vec3 p = o + dir * t;
    float u, v;
    closestSegmentSegment(p, p, s.a, s.b, u, v);
    normal = glm::normalize(p - (s.a + axis * v));
    return true;
}

bool rayBox(const Shape& box, const Vec3& o, const Vec3& dir, float& t, Vec3& normal) {
    const Vec3 lo = toLocal(box, o);
    const Vec3 ld{glm::dot(dir, box.axis[0]), glm::dot(dir, box.axis[1]), glm::dot(dir, box.axis[2])};
    if (std::fabs(lo.x) < box.half.x && std::fabs(lo.y) < box.half.y && std::fabs(lo.z) < box.half.z) return false;
    float tmin = -INFINITY, tmax = INFINITY;
    int enterAxis = -1;
    float enterSign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(ld[i]) < Epsilon) {
            if (lo[i] < -box.half[i] || lo[i] > box.half[i]) return false;
            continue;
        }
        float t1 = (-box.half[i] - lo[i]) / ld[i], t2 = (box.half[i] - lo[i]) / ld[i];
        float sign = -1.0f;  // entering through the -h face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > tmin) {
            tmin = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (enterAxis < 0 || tmin < 0.0f) return false;
    t = tmin;
    normal = box.axis[enterAxis] * enterSign;
    return true;
}

}  // namespace

Shape Shape::sphere(const Vec3& c, float r) {
    Shape s;
    s.kind = Kind::Point;
    s.a = s.b = c;
    s.radius = r;
    return s;
}

Shape Shape::capsule(const Vec3& p0, const Vec3& p1, float r) {
    Shape s;
    s.kind = Kind::Segment;
    s.a = p0;
    s.b = p1;
    s.radius = r;
    return s;
}

Shape Shape::box(const Vec3& c, const Vec3& halfExtents, const Quat& rotation) {
    Shape s;
    s.kind = Kind::Box;
    s.a = s.b = c;
    s.half = glm::abs(halfExtents);
    s.axis[0] = rotation * Vec3(1, 0, 0);
    s.axis[1] = rotation * Vec3(0, 1, 0);
    s.axis[2] = rotation * Vec3(0, 0, 1);
    // No axis part: each axis comes out as the world's (a zero may take a sign).
    s.aligned = rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f;
    return s;
}

Bounds Shape::bounds() const {
    if (kind == Kind::Box) {
        Vec3 e{0.0f};
        for (int i = 0; i < 3; ++i) e += glm::abs(axis[i]) * half[i];
        return {a, e};
    }
    Bounds out;
    for (int i = 0; i < 3; ++i) {
        const float lo = std::min(a[i], b[i]) - radius, hi = std::max(a[i], b[i]) + radius;
        out.center[i] = (lo + hi) * 0.5f;
        out.extents[i] = (hi - lo) * 0.5f;
    }
    return out;
}

namespace geom {

bool contact(const Shape& a, const Shape& b, Contact& out) {
    const bool aBox = a.kind == Shape::Kind::Box, bBox = b.kind == Shape::Kind::Box;
    if (aBox && bBox) return boxBoxContact(a, b, out);
    if (bBox) return roundBoxContact(a, b, out);
    if (aBox) {
        if (!roundBoxContact(b, a, out)) return false;
        out.normal = -out.normal;
        return true;
    }
    return coreContact(a, b, out);
}

// The same answer as contact, without working out the normal and depth.
bool touching(const Shape& a, const Shape& b) {
    const bool aBox = a.kind == Shape::Kind::Box, bBox = b.kind == Shape::Kind::Box;
    if (aBox && bBox) {
        Contact c;
        return boxBoxContact(a, b, c);
    }
    if (bBox) return roundBoxTouches(a, b);
    if (aBox) return roundBoxTouches(b, a);
    return coreTouches(a, b);
}

bool overlap(const Shape& a, const Shape& b) { return a.bounds().intersects(b.bounds()) && touching(a, b); }

bool raycast(const Shape& s, const Vec3& origin, const Vec3& dir, float maxDistance, float& distance, Vec3& normal) {
    float t = 0.0f;
    bool hit = false;
    switch (s.kind) {
    case Shape::Kind::Point:
        hit = raySphere(s.a, s.radius, origin, dir, t);
        if (hit) normal = glm::normalize(origin + dir * t - s.a);
        break;
    case Shape::Kind::Segment: hit = rayCapsule(s, origin, dir, t, normal); break;
    case Shape::Kind::Box: hit = rayBox(s, origin, dir, t, normal); break;
    }
    if (!hit || t > maxDistance) return false;
    distance = t;
    return true;
}

}  // namespace geom
}  // namespace eng
