/*
 * Copies the picture's alpha into a separate fixed-point buffer, blurs it there, and then turns
 * each blurred value into a coloured glow pixel that is composited with the picture in one final
 * pass. The pixels themselves stay untouched until that pass, so it can still read the original
 * picture. glowReach and applyGlowToPixels take radius and pass count from the same two helpers;
 * if they came to differ, callers would size their buffers wrongly and partial redraws would no
 * longer match full ones.
 */
#include "platform/render/Glow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tav {

namespace {

constexpr std::uint32_t FULL = 255u * 256u; // alpha 1 in the 8.8 fixed point the blur works in

// One horizontal box blur of every row; integer sums keep the result independent of where a row starts.
// `row` is scratch space, kept by the caller across passes.
void blurRows(std::vector<std::uint32_t>& a, int w, int h, int r, std::vector<std::uint32_t>& row) {
    if (r <= 0) return;
    const std::uint32_t win = static_cast<std::uint32_t>(2 * r + 1);
    row.resize(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        std::uint32_t* line = a.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        // The blurred values overwrite the line, but the running sum must later subtract the
        // original ones, hence the copy.
        std::copy(line, line + w, row.begin());
        std::uint64_t sum = 0;
        // The window of pixel 0 reaches from -r to r; only its part inside the row adds anything.
        for (int k = 0; k <= r && k < w; ++k)
            sum += row[static_cast<std::size_t>(k)];
        for (int x = 0; x < w; ++x) {
            // Dividing by the full window even at the borders is what makes pixels outside count
            // as transparent: with r = 1 and an opaque row, pixel 0 gets 2 * 65280 / 3 = 43520.
            // Adding win / 2 rounds to nearest.
            line[x] = static_cast<std::uint32_t>((sum + win / 2) / win);
            // Slides the window on to x + 1: one pixel enters at the right and one leaves at the
            // left, each only if it lies inside the row.
            if (x + r + 1 < w) sum += row[static_cast<std::size_t>(x + r + 1)];
            if (x - r >= 0) sum -= row[static_cast<std::size_t>(x - r)];
        }
    }
}

// One vertical box blur, row by row with a running sum per column (cache friendly). `src` and `sums` are
// scratch space, kept by the caller across passes.
void blurColumns(std::vector<std::uint32_t>& a, int w, int h, int r, std::vector<std::uint32_t>& src,
                 std::vector<std::uint64_t>& sums) {
    if (r <= 0) return;
    const std::uint64_t win = static_cast<std::uint64_t>(2 * r + 1);
    // Rows are overwritten from the top down while row y - r is still to be subtracted, so the
    // sums read from a copy.
    src = a;
    sums.assign(static_cast<std::size_t>(w), 0);
    auto rowAt = [&](int y) {
        return src.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    };
    for (int k = 0; k <= r && k < h; ++k) {
        const std::uint32_t* s = rowAt(k);
        for (int x = 0; x < w; ++x)
            sums[static_cast<std::size_t>(x)] += s[x];
    }
    for (int y = 0; y < h; ++y) {
        std::uint32_t* out = a.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x)
            out[x] = static_cast<std::uint32_t>((sums[static_cast<std::size_t>(x)] + win / 2) / win);
        if (y + r + 1 < h) {
            const std::uint32_t* s = rowAt(y + r + 1);
            for (int x = 0; x < w; ++x)
                sums[static_cast<std::size_t>(x)] += s[x];
        }
        if (y - r >= 0) {
            const std::uint32_t* s = rowAt(y - r);
            for (int x = 0; x < w; ++x)
                sums[static_cast<std::size_t>(x)] -= s[x];
        }
    }
}

// Product of two 0..255 levels where 255 stands for 1, rounded to nearest: 128 and 128 give 64,
// and 255 leaves the other unchanged.
inline std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
    return (a * b + 127u) / 255u;
}

} // namespace

int glowRadius(double blur, double scale) {
    double size = blur * scale;
    // Written as a negation so that NaN gives no blur too, like zero and negative sizes.
    if (!(size > 0)) return 0;
    // Half the scaled size, at most 255: blur 6 at scale 1.5 is 9, halved to 4.5 and rounded to 5,
    // a box 11 pixels wide.
    return static_cast<int>(std::lround(std::min(size, 510.0) / 2.0));
}

// A quality of zero or less still blurs once.
int glowPasses(const GlowFilter& glow) {
    return std::clamp(glow.quality, 1, 15);
}

// Each pass spreads alpha by one more radius, so radius 5 with 3 passes reaches 15 pixels.
GlowReach glowReach(const GlowFilter& glow, double scaleX, double scaleY) {
    int passes = glowPasses(glow);
    return {glowRadius(glow.blurX, scaleX) * passes, glowRadius(glow.blurY, scaleY) * passes};
}

void applyGlowToPixels(std::uint32_t* pixels, int width, int height, int strideWords, const GlowFilter& glow,
                       double scaleX, double scaleY) {
    if (width <= 0 || height <= 0) return;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint32_t> a(count);
    // Picture rows lie strideWords apart, counted in 32-bit words, while the alpha buffer is
    // packed at width. Alpha 255 becomes 65280, which is FULL.
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row =
            pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(strideWords);
        for (int x = 0; x < width; ++x)
            a[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                (row[x] >> 24) << 8;
    }
    const int rx = glowRadius(glow.blurX, scaleX), ry = glowRadius(glow.blurY, scaleY);
    // Both blurs can share this buffer, because each one fills it before reading it.
    std::vector<std::uint32_t> scratch;
    std::vector<std::uint64_t> sums;
    for (int pass = 0; pass < glowPasses(glow); ++pass) {
        blurRows(a, width, height, rx, scratch);
        blurColumns(a, width, height, ry, scratch, sums);
    }

    // Strength in 8.8 fixed point as well: 2 becomes 512.
    const auto strength =
        static_cast<std::uint64_t>(std::lround(std::clamp(glow.strength, 0.0, 255.0) * 256.0));
    const auto alpha255 = static_cast<std::uint32_t>(std::lround(std::clamp(glow.alpha, 0.0, 1.0) * 255.0));
    const std::uint32_t cr = (glow.color >> 16) & 0xFF, cg = (glow.color >> 8) & 0xFF, cb = glow.color & 0xFF;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(strideWords);
        const std::uint32_t* blurred =
            a.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t src = row[x];
            const std::uint32_t sa = src >> 24;
            std::uint32_t b = blurred[x];
            // Inverted, the blur is strongest next to transparent pixels and fades to zero deep
            // inside. The min keeps the unsigned subtraction from wrapping.
            if (glow.inner) b = FULL - std::min(b, FULL);
            // The shift takes out the strength's 8 fraction bits: a quarter-covered 16320 at
            // strength 512 gives 32640, half of FULL. Stronger results saturate at FULL.
            const auto g16 = static_cast<std::uint32_t>(std::min<std::uint64_t>((b * strength) >> 8, FULL));
            const std::uint32_t ga = (g16 * alpha255 + FULL / 2) / FULL; // glow alpha, 0..255
            // Premultiplied by the glow's alpha, as the picture's colours are, so the two can
            // simply be added below.
            const std::uint32_t gr = mul255(cr, ga), gg = mul255(cg, ga), gb = mul255(cb, ga);
            std::uint32_t oa, orr, og, ob;
            const std::uint32_t sr = (src >> 16) & 0xFF, sg = (src >> 8) & 0xFF, sb = src & 0xFF;
            if (!glow.inner) {
                // The glow lies behind the picture; knockout leaves only the part outside it.
                const std::uint32_t inv = 255 - sa;
                // The glow shows only through what the picture leaves open: with sa and ga both
                // 128 it adds 64, and the picture's own 128 brings the alpha to 192.
                oa = mul255(ga, inv);
                orr = mul255(gr, inv);
                og = mul255(gg, inv);
                ob = mul255(gb, inv);
                if (!glow.knockout) {
                    oa += sa;
                    orr += sr;
                    og += sg;
                    ob += sb;
                }
            } else {
                // The glow lies over the picture's inside, masked by its alpha; knockout drops the picture.
                oa = mul255(ga, sa);
                orr = mul255(gr, sa);
                og = mul255(gg, sa);
                ob = mul255(gb, sa);
                if (!glow.knockout) {
                    // The picture gives way where the glow covers it, so its outline stays: with
                    // sa and ga both 128, 64 of glow and 64 of picture make 128 again.
                    const std::uint32_t keep = 255 - ga;
                    oa += mul255(sa, keep);
                    orr += mul255(sr, keep);
                    og += mul255(sg, keep);
                    ob += mul255(sb, keep);
                }
            }
            // Channels are rounded separately, so a colour could end up above its alpha, which
            // premultiplied pixels do not allow. Alpha is capped first because the colours are
            // capped against it.
            oa = std::min(oa, 255u);
            orr = std::min(orr, oa);
            og = std::min(og, oa);
            ob = std::min(ob, oa);
            row[x] = (oa << 24) | (orr << 16) | (og << 8) | ob;
        }
    }
}

} // namespace tav
