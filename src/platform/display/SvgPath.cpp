/*
 * Turns SVG path data into a VectorPath in one pass from left to right. parseSvgPath() runs a
 * Parser once over the text: run() picks out command letters, command() repeats each for as many
 * argument sets as follow, and arguments() reads one set and draws it. The current point, the
 * subpath start and the last control point carry over between commands, as relative coordinates
 * and smooth curves need them. The first error stops the parse, and the path drawn up to there is
 * returned along with the message.
 */
#include "platform/display/SvgPath.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace tav {

namespace {

bool isWhitespace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool startsNumber(char c) {
    return isDigit(c) || c == '.' || c == '-' || c == '+';
}

// Mirrors p through `about`: (8, 6) about (10, 10) gives (12, 14).
Point reflect(Point p, Point about) {
    return {2 * about.x - p.x, 2 * about.y - p.y};
}

// Appends an SVG elliptical arc from `from` to `to` as cubics of at most 90 degrees each, after the
// endpoint-to-centre conversion: radii too small to span the chord are scaled up, a zero radius draws a
// straight line and an arc ending where it starts draws nothing.
void appendArc(VectorPath& path, Point from, double rx, double ry, double rotationDegrees, bool largeArc,
               bool sweep, Point to) {
    if (from == to) return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) {
        path.lineTo(to.x, to.y);
        return;
    }
    double phi = std::fmod(rotationDegrees, 360.0) * std::numbers::pi / 180.0;
    double cosPhi = std::cos(phi), sinPhi = std::sin(phi);

    // The start point in the ellipse's own axes, relative to the chord's midpoint.
    double hx = (from.x - to.x) / 2, hy = (from.y - to.y) / 2;
    double x1 = cosPhi * hx + sinPhi * hy;
    double y1 = -sinPhi * hx + cosPhi * hy;

    // Above 1, the ellipse cannot reach both ends. From (0, 0) to (10, 0) with both radii 2,
    // lambda is 25 / 4 = 6.25, so the radii grow by 2.5 to 5 and the arc becomes a half circle
    // centred on (5, 0).
    double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        double s = std::sqrt(lambda);
        rx *= s;
        ry *= s;
    }
    double rx2 = rx * rx, ry2 = ry * ry;
    double num = rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1;
    double den = rx2 * y1 * y1 + ry2 * x1 * x1;
    // After scaling, num should be 0 but rounding can leave it slightly negative, which would make
    // the root NaN. The test on den avoids a division by zero.
    double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    // Two ellipses of this size pass through both ends. The sign picks the centre that suits the
    // pair of flags.
    if (largeArc == sweep) coef = -coef;
    double cxp = coef * rx * y1 / ry;
    double cyp = -coef * ry * x1 / rx;
    double cx = cosPhi * cxp - sinPhi * cyp + (from.x + to.x) / 2;
    double cy = sinPhi * cxp + cosPhi * cyp + (from.y + to.y) / 2;

    // u and v point from the centre to the start and the end, with the ellipse scaled to a unit
    // circle. theta is the start angle and delta the signed turn from u to v.
    double ux = (x1 - cxp) / rx, uy = (y1 - cyp) / ry;
    double vx = (-x1 - cxp) / rx, vy = (-y1 - cyp) / ry;
    double theta = std::atan2(uy, ux);
    double delta = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    // atan2 gives a turn within half a circle either way. A full turn is added or taken off when
    // its sign disagrees with the sweep flag, so delta is positive with sweep and negative
    // without.
    if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
    if (sweep && delta < 0) delta += 2 * std::numbers::pi;
    // Extreme radii or coordinates can overflow the squares above. A straight line still reaches
    // the end point and keeps NaN out of the path.
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(delta)) {
        path.lineTo(to.x, to.y);
        return;
    }

    // The small allowance keeps a turn that rounds to just over 90 degrees in one piece. A turn of
    // 180 degrees gives 2 segments, one of 270 gives 3.
    int segments = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)));
    double step = delta / segments;
    // Handle length, as a factor of the tangent, for a cubic that follows an arc of `step`
    // radians; about 0.5523 for 90 degrees. It is negative when step is, which turns the handles
    // to the direction of travel.
    double k = 4.0 / 3.0 * std::tan(step / 4);
    // The derivative of the ellipse point by its angle, rotated into path coordinates.
    auto tangent = [&](double t) {
        double s = std::sin(t), c = std::cos(t);
        return Point{-rx * cosPhi * s - ry * sinPhi * c, -rx * sinPhi * s + ry * cosPhi * c};
    };
    Point start = from;
    for (int i = 0; i < segments; ++i) {
        double t0 = theta + step * i, t1 = t0 + step;
        // The last segment ends on `to` itself rather than a computed point, so rounding leaves no
        // gap before the next command.
        Point end = to;
        if (i + 1 < segments) {
            double s = std::sin(t1), c = std::cos(t1);
            end = {cx + rx * cosPhi * c - ry * sinPhi * s, cy + rx * sinPhi * c + ry * cosPhi * s};
        }
        Point d0 = tangent(t0), d1 = tangent(t1);
        Point c1{start.x + k * d0.x, start.y + k * d0.y}, c2{end.x - k * d1.x, end.y - k * d1.y};
        path.cubicTo(c1.x, c1.y, c2.x, c2.y, end.x, end.y);
        start = end;
    }
}

// A parser for one string, to be run once, since run() moves the path and the error out. A
// non-empty _error doubles as the stop signal that the reading methods check.
class Parser {
  public:
    explicit Parser(std::string_view d) : _d(d) {}

    SvgPathResult run() {
        skipWhitespace();
        // Text that is empty or only whitespace counts as an error, not as an empty path.
        if (atEnd()) return {{}, "empty path data"};
        if (peek() != 'M' && peek() != 'm') {
            fail("expected a moveto (M or m)");
        } else {
            while (_error.empty()) {
                skipWhitespace();
                if (atEnd()) break;
                char c = peek();
                if (!isCommand(c)) {
                    fail("expected a command");
                    break;
                }
                ++_pos;
                command(c);
            }
        }
        _path.shrinkToFit(); // parsed paths are kept for the life of the library
        return {std::move(_path), std::move(_error)};
    }

  private:
    // What the last drawn segment was. S continues only a cubic and T only a quadratic; after
    // anything else their first control point is the current point.
    enum class Previous { Other, Cubic, Quad };

    static bool isCommand(char c) {
        switch (c) {
        case 'M':
        case 'm':
        case 'L':
        case 'l':
        case 'H':
        case 'h':
        case 'V':
        case 'v':
        case 'C':
        case 'c':
        case 'S':
        case 's':
        case 'Q':
        case 'q':
        case 'T':
        case 't':
        case 'A':
        case 'a':
        case 'Z':
        case 'z':
            return true;
        default:
            return false;
        }
    }

    bool atEnd() const { return _pos >= _d.size(); }
    // The null character at the end matches no command, digit or separator, so callers can compare
    // without an end check of their own.
    char peek() const { return atEnd() ? '\0' : _d[_pos]; }

    void fail(const char* expected) {
        // Only the first error is kept, with _pos as it stands at that moment, so callers set _pos
        // before failing if the offset should point elsewhere.
        if (_error.empty()) _error = "bad path data at offset " + std::to_string(_pos) + ": " + expected;
    }

    void skipWhitespace() {
        while (!atEnd() && isWhitespace(_d[_pos]))
            ++_pos;
    }
    // Optional separator between arguments; returns whether it held a comma.
    bool skipSeparator() {
        skipWhitespace();
        if (peek() != ',') return false;
        ++_pos;
        skipWhitespace();
        return true;
    }

    // Reads one number; on failure records the error and returns 0.
    double number() {
        // Scans the extent of the number first and converts it afterwards. The scan ends at the
        // first character that cannot continue the number, so "10-5" reads as 10 and -5, and
        // "1.5.5" as 1.5 and .5.
        std::size_t start = _pos, i = _pos;
        auto digits = [&] {
            std::size_t from = i;
            while (i < _d.size() && isDigit(_d[i]))
                ++i;
            return i - from;
        };
        bool negative = false;
        if (i < _d.size() && (_d[i] == '+' || _d[i] == '-')) negative = _d[i++] == '-';
        std::size_t intStart = i;
        std::size_t intDigits = digits();
        // Leading zeros are counted for the range check below, where only the place of the first
        // significant digit matters.
        std::size_t intLeadingZeros = 0;
        while (intLeadingZeros < intDigits && _d[intStart + intLeadingZeros] == '0')
            ++intLeadingZeros;
        std::size_t fracLeadingZeros = 0, fracDigits = 0;
        if (i < _d.size() && _d[i] == '.') {
            ++i;
            std::size_t fracStart = i;
            fracDigits = digits();
            while (fracLeadingZeros < fracDigits && _d[fracStart + fracLeadingZeros] == '0')
                ++fracLeadingZeros;
        }
        if (intDigits + fracDigits == 0) {
            fail("expected a number");
            return 0;
        }
        long exponent = 0;
        if (i < _d.size() && (_d[i] == 'e' || _d[i] == 'E')) {
            ++i;
            bool negativeExponent = false;
            if (i < _d.size() && (_d[i] == '+' || _d[i] == '-')) negativeExponent = _d[i++] == '-';
            if (i >= _d.size() || !isDigit(_d[i])) {
                // Moves the reported offset to the spot where the exponent digit is lacking.
                _pos = i;
                fail("expected exponent digits");
                return 0;
            }
            for (; i < _d.size() && isDigit(_d[i]); ++i)
                exponent = std::min(exponent * 10 + (_d[i] - '0'), 100000L); // capped: only the order matters
            if (negativeExponent) exponent = -exponent;
        }
        // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over.
        const char* first = _d.data() + start + (_d[start] == '+' ? 1 : 0);
        const char* last = _d.data() + i;
        double value = 0;
        auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec == std::errc::result_out_of_range) {
            // Tell overflow from underflow by the decimal order of magnitude; underflow reads as zero.
            long significant = static_cast<long>(intDigits - intLeadingZeros);
            // For "1e400" the order is 400 + 1 = 401, an overflow and so an error. For
            // "0.001e-400" it is -400 - 2 = -402, which reads as zero.
            long order = exponent + (significant > 0 ? significant : -static_cast<long>(fracLeadingZeros));
            if (order > 0) {
                fail("number out of range");
                return 0;
            }
            value = negative ? -0.0 : 0.0;
        } else if (ec != std::errc{} || ptr != last) {
            fail("expected a number");
            return 0;
        }
        _pos = i;
        return value;
    }

    // Takes exactly one character, so flags may be packed against what follows: in "A5 5 0 0110
    // 10" the flags are 0 and 1 and the end point is (10, 10).
    bool flag() {
        char c = peek();
        if (c != '0' && c != '1') {
            fail("expected a flag (0 or 1)");
            return false;
        }
        ++_pos;
        return c == '1';
    }

    // Reads `count` numbers separated by optional comma-whitespace into `out`; false on error.
    bool numbers(double* out, int count) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) skipSeparator();
            out[i] = number();
            if (!_error.empty()) return false;
        }
        return true;
    }

    Point at(double x, double y, bool relative) const {
        return relative ? Point{_current.x + x, _current.y + y} : Point{x, y};
    }

    void command(char c) {
        // Closing takes no arguments and puts the current point back at the subpath's start, from
        // which a following relative command is measured.
        if (c == 'Z' || c == 'z') {
            _path.close();
            _current = _start;
            _previous = Previous::Other;
            return;
        }
        skipWhitespace();
        // One argument set is required, then further sets repeat the command.
        while (true) {
            if (!arguments(c)) return;
            // Further pairs after a moveto are linetos: "M0 0 10 0 10 10" moves once and draws two
            // lines. The lower-case form stays relative.
            if (c == 'M') c = 'L';
            if (c == 'm') c = 'l';
            bool comma = skipSeparator();
            if (!startsNumber(peek())) {
                // A comma promises another argument set, so "L1 1,Z" is an error, while "L1 1 Z"
                // goes back to run() for the next command.
                if (comma) fail("expected a number");
                return;
            }
        }
    }

    bool arguments(char c) {
        // Lower-case letters come after all the upper-case ones in ASCII. Each case reads its
        // whole set before drawing, so a set with an error adds nothing to the path.
        bool relative = c >= 'a';
        double a[7];
        switch (c) {
        case 'M':
        case 'm': {
            if (!numbers(a, 2)) return false;
            // The current point starts at (0, 0), so a leading "m" acts like "M".
            _current = _start = at(a[0], a[1], relative);
            _path.moveTo(_current.x, _current.y);
            _previous = Previous::Other;
            return true;
        }
        case 'L':
        case 'l': {
            if (!numbers(a, 2)) return false;
            lineTo(at(a[0], a[1], relative));
            return true;
        }
        case 'H':
        case 'h': {
            if (!numbers(a, 1)) return false;
            lineTo({relative ? _current.x + a[0] : a[0], _current.y});
            return true;
        }
        case 'V':
        case 'v': {
            if (!numbers(a, 1)) return false;
            lineTo({_current.x, relative ? _current.y + a[0] : a[0]});
            return true;
        }
        case 'C':
        case 'c': {
            if (!numbers(a, 6)) return false;
            // All three points are measured from the current point as it was before this segment,
            // since cubicTo() updates it only after they are worked out.
            cubicTo(at(a[0], a[1], relative), at(a[2], a[3], relative), at(a[4], a[5], relative));
            return true;
        }
        case 'S':
        case 's': {
            if (!numbers(a, 4)) return false;
            Point c1 = _previous == Previous::Cubic ? reflect(_lastControl, _current) : _current;
            cubicTo(c1, at(a[0], a[1], relative), at(a[2], a[3], relative));
            return true;
        }
        case 'Q':
        case 'q': {
            if (!numbers(a, 4)) return false;
            quadTo(at(a[0], a[1], relative), at(a[2], a[3], relative));
            return true;
        }
        case 'T':
        case 't': {
            if (!numbers(a, 2)) return false;
            // quadTo() stores this derived control point too, so a run of T commands keeps
            // reflecting from one segment to the next.
            Point control = _previous == Previous::Quad ? reflect(_lastControl, _current) : _current;
            quadTo(control, at(a[0], a[1], relative));
            return true;
        }
        case 'A':
        case 'a': {
            if (!numbers(a, 3)) return false;
            skipSeparator();
            bool large = flag();
            if (!_error.empty()) return false;
            skipSeparator();
            bool sweep = flag();
            if (!_error.empty()) return false;
            skipSeparator();
            if (!numbers(a + 3, 2)) return false;
            Point to = at(a[3], a[4], relative);
            appendArc(_path, _current, a[0], a[1], a[2], large, sweep, to);
            // Set here because appendArc() knows only the path; it must happen even when the arc
            // drew nothing.
            _current = to;
            _previous = Previous::Other;
            return true;
        }
        default:
            return false;
        }
    }

    void lineTo(Point p) {
        _path.lineTo(p.x, p.y);
        _current = p;
        _previous = Previous::Other;
    }
    void cubicTo(Point c1, Point c2, Point end) {
        _path.cubicTo(c1.x, c1.y, c2.x, c2.y, end.x, end.y);
        _lastControl = c2;
        _current = end;
        _previous = Previous::Cubic;
    }
    void quadTo(Point control, Point end) {
        _path.quadTo(control.x, control.y, end.x, end.y);
        _lastControl = control;
        _current = end;
        _previous = Previous::Quad;
    }

    // A view, not a copy: the text must outlive the parser, which it does within parseSvgPath().
    std::string_view _d;
    std::size_t _pos = 0;
    std::string _error;
    VectorPath _path;
    Point _current{};
    Point _start{};
    // Meaningful only while _previous is Cubic or Quad; other commands leave an old value here.
    Point _lastControl{};
    Previous _previous = Previous::Other;
};

} // namespace

SvgPathResult parseSvgPath(std::string_view d) {
    return Parser(d).run();
}

} // namespace tav
