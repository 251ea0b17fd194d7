// Deterministic randomness for the pump's textures: the same bytes on every
// machine and compiler (integer arithmetic and plain IEEE +, -, *, / only).
#pragma once

#include <cstdint>
#include <vector>

namespace artgen::pump {

// SplitMix64: small, fast and fully specified.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A whole number 0 to n - 1 (n > 0).
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // A double in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(double p) { return unit() < p; }
    // Roughly normal with mean 0 and deviation 1 (sum of four uniforms).
    double bell() { return (unit() + unit() + unit() + unit() - 2.0) * 1.7320508075688772; }
    // Index drawn with the given non-negative weights.
    int pick(const std::vector<double>& weights) {
        double total = 0;
        for (double w : weights) total += w;
        double r = unit() * total;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (r < weights[i]) return static_cast<int>(i);
            r -= weights[i];
        }
        return static_cast<int>(weights.size()) - 1;
    }

private:
    std::uint64_t state_;
};

inline std::uint64_t hash3(std::uint64_t seed, std::int64_t a, std::int64_t b) {
    Rng r(seed ^ (static_cast<std::uint64_t>(a) * 0x9e3779b97f4a7c15ULL) ^
          (static_cast<std::uint64_t>(b) * 0xc2b2ae3d27d4eb4fULL));
    r.next();
    return r.next();
}

// Smooth value noise in [-1, 1] with features about `scale` pixels apart.
class ValueNoise {
public:
    ValueNoise(std::uint64_t seed, double scale) : seed_(seed), scale_(scale) {}

    double at(double x, double y) const {
        const double fx = x / scale_, fy = y / scale_;
        const std::int64_t ix = floorToInt(fx), iy = floorToInt(fy);
        const double tx = smooth(fx - static_cast<double>(ix)), ty = smooth(fy - static_cast<double>(iy));
        const double a = lattice(ix, iy), b = lattice(ix + 1, iy);
        const double c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
        const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
        return top + (bottom - top) * ty;
    }

private:
    static std::int64_t floorToInt(double v) {
        auto i = static_cast<std::int64_t>(v);
        return (static_cast<double>(i) > v) ? i - 1 : i;
    }
    static double smooth(double t) { return t * t * (3.0 - 2.0 * t); }
    double lattice(std::int64_t x, std::int64_t y) const {
        return static_cast<double>(hash3(seed_, x, y) >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }

    std::uint64_t seed_;
    double scale_;
};

}  // namespace artgen::pump
