// Reading the art of clip library files: colours, paints, gradient stops, drawings and text styles.
#include "platform/timeline/ArtParser.h"

#include "platform/display/SvgPath.h"
#include "platform/timeline/LibraryLoader.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tav {

// Gives nullopt for bad text instead of failing, so the caller words the error; colorValue() does
// that here. Digits may be in either case, and a four-digit "#rgba" is refused along with every
// other length but 3, 6 and 8.
std::optional<Color> parseColor(std::string_view text) {
    if (text.size() < 2 || text[0] != '#') return std::nullopt;
    std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint32_t digits[8] = {};
    for (std::size_t i = 0; i < hex.size(); ++i) {
        char c = hex[i];
        if (c >= '0' && c <= '9')
            digits[i] = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digits[i] = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digits[i] = static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return std::nullopt;
    }
    Color color;
    if (hex.size() == 3) {
        // "#abc" is "#aabbcc".
        color.rgb = (digits[0] * 17) << 16 | (digits[1] * 17) << 8 | digits[2] * 17;
        return color;
    }
    // Shifts one hex digit, four bits, in at a time: for "#ff8000" the value ends as 0xff8000.
    for (std::size_t i = 0; i < 6; ++i)
        color.rgb = color.rgb << 4 | digits[i];
    // The last two digits make one byte scaled to 0..1: "80" is 128, so alpha is 128 / 255, about
    // 0.502. Without them the colour keeps its default alpha.
    if (hex.size() == 8) color.alpha = static_cast<double>(digits[6] << 4 | digits[7]) / 255.0;
    return color;
}

namespace libraryart {

using namespace libraryjson;

namespace {

// ---- paint -----------------------------------------------------------------------------------------------

Color colorValue(const Json& v, const std::string& ctx, std::string_view name) {
    // The name is empty when parseStops() calls, since the context it passes already tells which
    // stop is meant.
    if (!v.is_string())
        fail(ctx, (name.empty() ? "the colour" : inQuotes(name)) + " must be a colour like \"#ff88aa\"");
    auto text = v.get<std::string>();
    auto color = parseColor(text);
    if (!color)
        fail(ctx, "bad colour " + inQuotes(text) + (name.empty() ? "" : " in " + inQuotes(name)) +
                      " (use #rgb, #rrggbb or #rrggbbaa)");
    return *color;
}

std::vector<GradientStop> parseStops(const Json& paint, const std::string& ctx, std::string_view name) {
    const Json* stops = field(paint, "stops");
    if (!stops || !stops->is_array() || stops->empty())
        fail(ctx, inQuotes(name) + ": a gradient needs \"stops\": [[offset, colour], ...]");
    std::vector<GradientStop> out;
    for (const Json& s : *stops) {
        // Counts from 1 for the reader. Each accepted stop is added to the list, so its size plus
        // one is the position of the stop being read.
        std::string sctx = ctx + inQuotes(name) + " stop " + std::to_string(out.size() + 1) + ": ";
        if (!s.is_array() || s.size() < 2 || s.size() > 3)
            fail(sctx, "write a stop as [offset, colour] or [offset, colour, alpha]");
        GradientStop stop;
        stop.offset = unitValue(s[0], sctx, "offset");
        stop.color = colorValue(s[1], sctx, "");
        // A third element scales the alpha the colour already has and does not replace it:
        // "#ff000080" with 0.5 ends at about 0.251.
        if (s.size() == 3) stop.color.alpha *= unitValue(s[2], sctx, "alpha");
        // Comparing with the previous stop is enough to keep the whole list in order. Equal
        // offsets pass, which allows a hard edge between two colours.
        if (!out.empty() && stop.offset < out.back().offset) fail(sctx, "offsets must not go down");
        out.push_back(stop);
    }
    return out;
}

GradientSpread spreadOf(const Json& paint, const std::string& ctx) {
    const Json* v = field(paint, "spread");
    if (!v) return GradientSpread::Pad;
    return choiceValue<GradientSpread>(*v, ctx, "spread",
                                       {{"pad", GradientSpread::Pad},
                                        {"reflect", GradientSpread::Reflect},
                                        {"repeat", GradientSpread::Repeat}});
}

// The kind of paint is chosen by the first match: a string, then the keys "color", "linear" and
// "radial" in that order. Each object branch then checks the fields against its own list, so
// "spread" belongs to gradients and "alpha" to plain colours.
Paint paintValue(const Json& v, const std::string& ctx, std::string_view name) {
    if (v.is_string()) {
        // Tested before the colour is parsed, because parseColor() takes only text that starts
        // with '#'.
        if (v.get<std::string>() == "none") return NoPaint{};
        return colorValue(v, ctx, name);
    }
    if (v.is_object()) {
        std::string pctx = ctx + inQuotes(name) + ": ";
        if (const Json* c = field(v, "color")) {
            checkFields(v, {"color", "alpha"}, pctx);
            Color color = colorValue(*c, pctx, "color");
            // Multiplies as for gradient stops, so an alpha written in the hex digits still
            // counts; leaving the field out multiplies by 1.
            color.alpha *= v.contains("alpha") ? unitValue(v["alpha"], pctx, "alpha") : 1.0;
            return color;
        }
        if (const Json* l = field(v, "linear")) {
            checkFields(v, {"linear", "stops", "spread"}, pctx);
            auto n = numberList(*l, pctx, "linear", {4}, "[x1, y1, x2, y2]");
            // parseStops() gets ctx, not pctx, because it adds the name to its messages itself;
            // with pctx the name would appear twice.
            LinearGradient g{{n[0], n[1]}, {n[2], n[3]}, parseStops(v, ctx, name), spreadOf(v, pctx)};
            return g;
        }
        if (const Json* r = field(v, "radial")) {
            checkFields(v, {"radial", "stops", "spread"}, pctx);
            auto n = numberList(*r, pctx, "radial", {3, 5}, "[cx, cy, r] or [cx, cy, r, fx, fy]");
            // The radius is the third number in both the short and the long form, so one check
            // serves them.
            if (n[2] <= 0) fail(pctx, "the radius must be above 0");
            RadialGradient g;
            g.center = {n[0], n[1]};
            g.radius = n[2];
            // Without its own focus the gradient is centred: [50, 50, 40] puts the focus at (50,
            // 50), while [50, 50, 40, 60, 45] puts it at (60, 45).
            g.focus = n.size() == 5 ? Point{n[3], n[4]} : g.center;
            g.stops = parseStops(v, ctx, name);
            g.spread = spreadOf(v, pctx);
            return g;
        }
    }
    fail(ctx, inQuotes(name) +
                  " must be \"none\", a colour, or an object with \"color\", \"linear\" or \"radial\"");
}

// ---- drawings --------------------------------------------------------------------------------------------

ShapeGraphic graphicValue(const Json& g, const std::string& ctx) {
    requireObject(g, ctx, "each drawing entry");
    checkFields(g, {"path", "fill", "fillRule", "stroke"}, ctx);
    const Json* path = field(g, "path");
    if (!path) fail(ctx, "a drawing entry needs \"path\"");
    SvgPathResult parsed = parseSvgPath(stringValue(*path, ctx, "path"));
    if (!parsed.ok()) fail(ctx, parsed.error);

    ShapeGraphic out;
    out.path = std::move(parsed.path);
    if (const Json* f = field(g, "fill")) out.fill = paintValue(*f, ctx, "fill");
    if (const Json* r = field(g, "fillRule"))
        out.fillRule = choiceValue<FillRule>(
            *r, ctx, "fillRule", {{"nonzero", FillRule::NonZero}, {"evenodd", FillRule::EvenOdd}});
    if (const Json* s = field(g, "stroke")) {
        requireObject(*s, ctx, "\"stroke\"");
        std::string sctx = ctx + "\"stroke\": ";
        checkFields(*s, {"paint", "width", "cap", "join", "miterLimit"}, sctx);
        Stroke stroke;
        // Set before "paint" is looked up, so a stroke that gives only a width is drawn in opaque
        // black. An explicit "none" still replaces it.
        stroke.paint = Color{0x000000, 1};
        if (const Json* p = field(*s, "paint")) stroke.paint = paintValue(*p, sctx, "paint");
        // The current value is passed as the fallback, which leaves the default in Stroke as the
        // single place to change it. A width of 0 is accepted.
        stroke.width = optNumber(*s, "width", stroke.width, sctx);
        if (stroke.width < 0) fail(sctx, "\"width\" must not be below 0");
        if (const Json* c = field(*s, "cap"))
            stroke.cap = choiceValue<LineCap>(
                *c, sctx, "cap",
                {{"butt", LineCap::Butt}, {"round", LineCap::Round}, {"square", LineCap::Square}});
        if (const Json* j = field(*s, "join"))
            stroke.join = choiceValue<LineJoin>(
                *j, sctx, "join",
                {{"miter", LineJoin::Miter}, {"round", LineJoin::Round}, {"bevel", LineJoin::Bevel}});
        stroke.miterLimit = optNumber(*s, "miterLimit", stroke.miterLimit, sctx);
        // The limit is a ratio of miter length to line width, and that ratio is never below 1.
        if (stroke.miterLimit < 1) fail(sctx, "\"miterLimit\" must be at least 1");
        out.stroke = stroke;
    }
    return out;
}

} // namespace

// Entries keep their order from the file, and an empty array gives content with no graphics.
std::shared_ptr<const ShapeContent> drawingValue(const Json& v, const std::string& ctx) {
    if (!v.is_array()) fail(ctx, "a drawing must be an array of {\"path\": ...} entries");
    auto content = std::make_shared<ShapeContent>();
    for (const Json& g : v)
        content->graphics.push_back(graphicValue(g, ctx));
    content->graphics.shrink_to_fit();
    // Runs after the last graphic is added so the bounds take in all of them; from here on callers
    // see the content as const.
    content->computeBounds();
    return content;
}

// ---- text ----------------------------------------------------------------------------------------------

TextStyle textStyleValue(const Json& s, const std::string& ctx) {
    requireObject(s, ctx, "\"style\"");
    std::string sctx = ctx + "\"style\": ";
    checkFields(
        s, {"font", "size", "color", "alpha", "align", "bold", "italic", "width", "height", "lineSpacing"},
        sctx);
    TextStyle style;
    if (const Json* f = field(s, "font")) style.font = stringValue(*f, sctx, "font");
    style.size = optNumber(s, "size", style.size, sctx);
    if (style.size <= 0) fail(sctx, "\"size\" must be above 0");
    if (const Json* c = field(s, "color")) style.color = colorValue(*c, sctx, "color");
    // Must follow "color": it scales the alpha of the colour just read, and in the other order the
    // assignment would overwrite it.
    if (const Json* a = field(s, "alpha")) style.color.alpha *= unitValue(*a, sctx, "alpha");
    if (const Json* a = field(s, "align"))
        style.align = choiceValue<TextAlign>(
            *a, sctx, "align",
            {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
    if (const Json* b = field(s, "bold")) style.bold = boolValue(*b, sctx, "bold");
    if (const Json* i = field(s, "italic")) style.italic = boolValue(*i, sctx, "italic");
    style.width = optNumber(s, "width", style.width, sctx);
    style.height = optNumber(s, "height", style.height, sctx);
    // Zero is allowed for these two, unlike "size" and "lineSpacing", which must be above it.
    if (style.width < 0 || style.height < 0) fail(sctx, "\"width\" and \"height\" must not be below 0");
    style.lineSpacing = optNumber(s, "lineSpacing", style.lineSpacing, sctx);
    if (style.lineSpacing <= 0) fail(sctx, "\"lineSpacing\" must be above 0");
    return style;
}

// Drawings whose JSON serialises to the same text share one ShapeContent, parsed on first use. The
// context is left out of the key because it only words error messages and does not affect the
// result.
std::shared_ptr<const ShapeContent> InlineDrawings::get(const Json& drawing, const std::string& ctx) {
    std::string key = drawing.dump();
    auto it = _byText.find(key);
    if (it != _byText.end()) return it->second;
    auto content = drawingValue(drawing, ctx);
    // Stored only after drawingValue() has returned, so the map holds finished drawings; the map
    // and the caller then share ownership.
    _byText.emplace(std::move(key), content);
    return content;
}

} // namespace libraryart

} // namespace tav
