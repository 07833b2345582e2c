#include "platform/render/GradientFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tav {

namespace {

// Colours along the gradient, premultiplied; enough steps that neighbours differ by at most a level or so.
constexpr int STEPS = 256;
using Ramp = std::array<std::uint32_t, STEPS>;

std::uint32_t premultiplied(double a, double r, double g, double b) {
    auto level = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return level(a) << 24 | level(r * a) << 16 | level(g * a) << 8 | level(b * a);
}

// Stops interpolate in straight colour and are premultiplied afterwards, as cairo does; before the first
// stop and after the last the end colours hold.
void buildRamp(Ramp& ramp, const std::vector<GradientStop>& unsorted, double opacity) {
    static thread_local std::vector<GradientStop> stops;
    stops = unsorted;
    for (GradientStop& s : stops)
        s.offset = std::clamp(s.offset, 0.0, 1.0);
    std::stable_sort(stops.begin(), stops.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });
    auto ch = [](std::uint32_t rgb, int shift) { return static_cast<double>((rgb >> shift) & 0xFF) / 255.0; };
    auto alphaOf = [&](const GradientStop& s) { return std::clamp(s.color.alpha, 0.0, 1.0) * opacity; };
    std::size_t k = 0;
    for (int i = 0; i < STEPS; ++i) {
        const double t = static_cast<double>(i) / (STEPS - 1);
        while (k + 1 < stops.size() && stops[k + 1].offset <= t)
            ++k;
        const GradientStop& lo = stops[k];
        if (t <= lo.offset || k + 1 == stops.size()) {
            ramp[static_cast<std::size_t>(i)] =
                premultiplied(alphaOf(lo), ch(lo.color.rgb, 16), ch(lo.color.rgb, 8), ch(lo.color.rgb, 0));
            continue;
        }
        const GradientStop& hi = stops[k + 1];
        const double f = (t - lo.offset) / (hi.offset - lo.offset);
        auto mix = [f](double a, double b) { return a + (b - a) * f; };
        ramp[static_cast<std::size_t>(i)] = premultiplied(
            mix(alphaOf(lo), alphaOf(hi)), mix(ch(lo.color.rgb, 16), ch(hi.color.rgb, 16)),
            mix(ch(lo.color.rgb, 8), ch(hi.color.rgb, 8)), mix(ch(lo.color.rgb, 0), ch(hi.color.rgb, 0)));
    }
}

// The ramp colour for a gradient parameter, after the spread method.
template <GradientSpread Spread> inline std::uint32_t lookup(const Ramp& ramp, double t) {
    if constexpr (Spread == GradientSpread::Repeat) {
        t -= std::floor(t);
    } else if constexpr (Spread == GradientSpread::Reflect) {
        t -= 2 * std::floor(t / 2);
        if (t > 1) t = 2 - t;
    }
    // Clamping first keeps NaN and far-off values in range (NaN lands on the first colour).
    const double i = std::clamp(t * (STEPS - 1) + 0.5, 0.0, STEPS - 0.5);
    return ramp[static_cast<std::size_t>(i)];
}

// Fills the box row by row; `at(x, y)` gives the colour of device pixel (x, y).
template <typename At> void fillRows(std::uint32_t* pixels, int strideWords, const PixelBox& box, At at) {
    for (int y = box.y0; y < box.y1; ++y) {
        std::uint32_t* row =
            pixels + static_cast<std::ptrdiff_t>(y - box.y0) * static_cast<std::ptrdiff_t>(strideWords);
        at(row, y);
    }
}

} // namespace

bool fillGradientPixels(std::uint32_t* pixels, int strideWords, const PixelBox& box, const Paint& paint,
                        const Matrix& toDevice, double opacity) {
    if (box.empty() || !toDevice.invertible()) return false;
    // Device pixel centres back to the gradient's coordinates; each pixel from its own position, never
    // stepped along a row, so the result does not depend on where the box starts.
    const Matrix inv = toDevice.inverted();
    static thread_local Ramp ramp;
    if (const auto* g = std::get_if<LinearGradient>(&paint)) {
        if (g->stops.empty()) return false;
        buildRamp(ramp, g->stops, opacity);
        const double dx = g->to.x - g->from.x, dy = g->to.y - g->from.y, len2 = dx * dx + dy * dy;
        // A gradient of no length shows its last colour.
        const double kx = len2 > 0 ? dx / len2 : 0, ky = len2 > 0 ? dy / len2 : 0;
        const double k0 = len2 > 0 ? -(g->from.x * kx + g->from.y * ky) : 1;
        // t is linear in the device position: t = ax * px + ay * py + a0.
        const double ax = inv.a * kx + inv.b * ky, ay = inv.c * kx + inv.d * ky;
        const double a0 = inv.tx * kx + inv.ty * ky + k0;
        auto linear = [&]<GradientSpread Spread>() {
            fillRows(pixels, strideWords, box, [&](std::uint32_t* row, int y) {
                const double rowT = ay * (y + 0.5) + a0;
                if (ax == 0) {
                    std::fill(row, row + box.width(), lookup<Spread>(ramp, rowT));
                    return;
                }
                for (int x = box.x0; x < box.x1; ++x)
                    row[x - box.x0] = lookup<Spread>(ramp, ax * (x + 0.5) + rowT);
            });
        };
        switch (g->spread) {
        case GradientSpread::Pad:
            linear.operator()<GradientSpread::Pad>();
            break;
        case GradientSpread::Repeat:
            linear.operator()<GradientSpread::Repeat>();
            break;
        case GradientSpread::Reflect:
            linear.operator()<GradientSpread::Reflect>();
            break;
        }
        return true;
    }
    if (const auto* r = std::get_if<RadialGradient>(&paint)) {
        if (r->stops.empty() || !(r->radius > 0)) return false;
        buildRamp(ramp, r->stops, opacity);
        // Circles from radius 0 at the focus to `radius` at the centre: the largest t >= 0 with
        // |p - focus - t * (center - focus)| = t * radius, from A t^2 - 2 B t + C = 0.
        const double cdx = r->center.x - r->focus.x, cdy = r->center.y - r->focus.y;
        const double A = cdx * cdx + cdy * cdy - r->radius * r->radius;
        const double invA = A != 0 ? 1 / A : 0, rootSign = A < 0 ? -1.0 : 1.0;
        auto radial = [&]<GradientSpread Spread>() {
            fillRows(pixels, strideWords, box, [&](std::uint32_t* row, int y) {
                const double py = y + 0.5;
                const double rowU = inv.c * py + inv.tx - r->focus.x, rowV = inv.d * py + inv.ty - r->focus.y;
                for (int x = box.x0; x < box.x1; ++x) {
                    const double px = x + 0.5;
                    const double u = inv.a * px + rowU, v = inv.b * px + rowV;
                    const double B = u * cdx + v * cdy, C = u * u + v * v;
                    double t;
                    if (A == 0) {
                        t = B > 0 ? C / (2 * B) : -1;
                    } else {
                        // The larger root; negative when there is none.
                        const double disc = B * B - A * C;
                        t = disc < 0 ? -1 : (B + rootSign * std::sqrt(disc)) * invA;
                    }
                    // No circle passes through the point (a focus outside the circle): nothing there.
                    row[x - box.x0] = t < 0 ? 0 : lookup<Spread>(ramp, t);
                }
            });
        };
        switch (r->spread) {
        case GradientSpread::Pad:
            radial.operator()<GradientSpread::Pad>();
            break;
        case GradientSpread::Repeat:
            radial.operator()<GradientSpread::Repeat>();
            break;
        case GradientSpread::Reflect:
            radial.operator()<GradientSpread::Reflect>();
            break;
        }
        return true;
    }
    return false;
}

} // namespace tav
