/*
 * Parses path markup into a QPainterPath in a single pass: an optional F0 or F1 fill rule, then
 * move, line, curve, arc and close commands with absolute or relative coordinates. ParsePathMarkup
 * makes a Parser, whose Run reads the fill rule, requires a move first, and passes each command
 * letter to Command. Command repeats Segment for every argument group that follows. Segment reads
 * numbers through Number and updates the shared state: the current point, the figure start, the
 * last control point and the previous command, which S and T use for reflection. Any malformed
 * token, overflow or unusable coordinate makes the whole result empty rather than a partial path.
 */
#include "Kestu.Controls.Core/Geometry/PathMarkupParser.h"

#include <QPointF>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace Kestu::Controls::Core {

namespace {

// QPainterPath silently drops points whose coordinates reach this magnitude.
constexpr double MaxCoordinate = 1e128;

bool IsWhitespace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsNumberStart(char16_t c) {
    return IsDigit(c) || c == u'.' || c == u'+' || c == u'-';
}

// Points are rejected, not clamped: a false here fails the segment, and with it the whole parse.
bool IsUsable(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) < MaxCoordinate &&
           std::abs(p.y()) < MaxCoordinate;
}

// One pass over the text. Every loop consumes input or stops, so the run is linear.
class Parser {
public:
    explicit Parser(QStringView text)
        : m_text(text) {}

    // Odd-even is the fill rule when no F prefix is given.
    std::optional<QPainterPath> Run() {
        m_path.setFillRule(Qt::OddEvenFill);
        SkipWhitespace();
        if (Peek() == u'F') {
            ++m_pos;
            SkipWhitespace();
            const char16_t rule = Peek();
            if (rule == u'0')
                m_path.setFillRule(Qt::OddEvenFill);
            else if (rule == u'1')
                m_path.setFillRule(Qt::WindingFill);
            else
                return std::nullopt;
            ++m_pos;
            SkipWhitespace();
        }
        // Only whitespace and the fill rule may come before the first command, which must be a
        // move. The move letter itself is read by Command below.
        if (Peek() != u'M' && Peek() != u'm')
            return std::nullopt;

        while (true) {
            SkipWhitespace();
            if (AtEnd())
                return m_path;
            // Any character that is not a known command letter, and any bad argument, ends the
            // parse with no path.
            if (!Command(Peek()))
                return std::nullopt;
        }
    }

private:
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char16_t Peek() const { return AtEnd() ? u'\0' : m_text[m_pos].unicode(); }

    void SkipWhitespace() {
        while (!AtEnd() && IsWhitespace(Peek()))
            ++m_pos;
    }

    // Reads the command letter at the current position and all its argument groups.
    bool Command(char16_t letter) {
        ++m_pos;
        const bool relative = letter >= u'a' && letter <= u'z';
        // Lower case marks relative coordinates and is folded to upper case: 'l' minus 32 gives
        // 'L'.
        const char16_t command = relative ? static_cast<char16_t>(letter - (u'a' - u'A')) : letter;
        // Z takes no arguments and returns the current point to the figure start. m_previous
        // becomes Z, so a following S or T does not reflect.
        if (command == u'Z') {
            m_path.closeSubpath();
            m_current = m_figureStart;
            m_previous = u'Z';
            return true;
        }
        if (QStringView(u"MLHVCSQTA").indexOf(QChar(command)) < 0)
            return false;

        bool first = true;
        // Argument groups repeat while the next token is a comma or the start of a number, so "L 1
        // 2 3 4" draws two lines.
        do {
            if (!Segment(command, relative, first))
                return false;
            first = false;
            SkipWhitespace();
        } while (Peek() == u',' || IsNumberStart(Peek()));
        return true;
    }

    // One argument group. The first group of a command may not start with a comma.
    bool Segment(char16_t command, bool relative, bool first) {
        // A comma before the first number is allowed only when this is not the command's first
        // group; every later number in the group may follow a comma.
        bool comma = !first;
        auto number = [&](double& out) {
            const bool ok = Number(out, comma);
            comma = true;
            return ok;
        };
        auto point = [&](QPointF& out) {
            double x = 0;
            double y = 0;
            if (!number(x) || !number(y))
                return false;
            // Relative points are offset from the current point, which starts at (0, 0), so a
            // leading "m 5 5" acts as "M 5 5".
            out = relative ? m_current + QPointF(x, y) : QPointF(x, y);
            return IsUsable(out);
        };

        switch (command) {
        case u'M': {
            QPointF p;
            if (!point(p))
                return false;
            // Only the first pair starts a figure. Further pairs are implicit lines, and
            // m_previous records L for them.
            if (first) {
                m_path.moveTo(p);
                m_figureStart = p;
                m_previous = u'M';
            } else {
                m_path.lineTo(p);
                m_previous = u'L';
            }
            m_current = p;
            return true;
        }
        case u'L': {
            QPointF p;
            if (!point(p))
                return false;
            return LineTo(p);
        }
        case u'H':
        case u'V': {
            double v = 0;
            if (!number(v))
                return false;
            QPointF p = m_current;
            // Only one coordinate changes: from current (3, 4), "h 2" gives (5, 4) and "V 9" gives
            // (3, 9).
            double& coordinate = command == u'H' ? p.rx() : p.ry();
            coordinate = relative ? coordinate + v : v;
            return IsUsable(p) && LineTo(p);
        }
        case u'C':
        case u'S': {
            QPointF c1 = m_current;
            QPointF c2;
            QPointF p;
            if (command == u'C' && !point(c1))
                return false;
            // S reflects the previous cubic's second control point through the current point, but
            // only after C or S; otherwise its first control point is the current point. With
            // current (10, 10) and last control (6, 8), c1 is (14, 12).
            if (command == u'S' && (m_previous == u'C' || m_previous == u'S'))
                c1 = 2 * m_current - m_lastControl;
            if (!point(c2) || !point(p) || !IsUsable(c1))
                return false;
            m_path.cubicTo(c1, c2, p);
            m_lastControl = c2;
            m_current = p;
            m_previous = command;
            return true;
        }
        case u'Q':
        case u'T': {
            QPointF c = m_current;
            QPointF p;
            if (command == u'Q' && !point(c))
                return false;
            // T reflects the previous quadratic control point the same way, but only after Q or T.
            if (command == u'T' && (m_previous == u'Q' || m_previous == u'T'))
                c = 2 * m_current - m_lastControl;
            if (!point(p) || !IsUsable(c))
                return false;
            m_path.quadTo(c, p);
            m_lastControl = c;
            m_current = p;
            m_previous = command;
            return true;
        }
        case u'A': {
            double rx = 0;
            double ry = 0;
            double rotation = 0;
            bool largeArc = false;
            bool sweep = false;
            QPointF p;
            // The arguments are read in order: rx, ry, rotation, the large-arc and sweep flags,
            // then the end point.
            if (!number(rx) || !number(ry) || !number(rotation) || !Flag(largeArc) ||
                !Flag(sweep) || !point(p))
                return false;
            // The arc is drawn from the old current point before the current point moves to p.
            if (!ArcTo(rx, ry, rotation, largeArc, sweep, p))
                return false;
            m_current = p;
            m_previous = u'A';
            return true;
        }
        default:
            return false;
        }
    }

    bool LineTo(QPointF p) {
        m_path.lineTo(p);
        m_current = p;
        m_previous = u'L';
        return true;
    }

    // Skips white space and, where allowed, one comma with white space around it.
    void SkipSeparator(bool allowComma) {
        SkipWhitespace();
        if (allowComma && Peek() == u',') {
            ++m_pos;
            SkipWhitespace();
        }
    }

    bool Flag(bool& out) {
        // A flag is the single character 0 or 1. It may follow a comma and needs no separator
        // after it, so "1110,10" gives flags 1 and 1, then the point (10, 10).
        SkipSeparator(true);
        const char16_t c = Peek();
        if (c != u'0' && c != u'1')
            return false;
        out = c == u'1';
        ++m_pos;
        return true;
    }

    // sign? (digits ('.' digits*)? | '.' digits) (('e' | 'E') sign? digits)?
    bool Number(double& out, bool allowComma) {
        // The sign is consumed here and kept out of the buffer, because std::from_chars does not
        // accept a leading plus; the sign is applied at the end.
        SkipSeparator(allowComma);
        bool negative = false;
        if (Peek() == u'+' || Peek() == u'-') {
            negative = Peek() == u'-';
            ++m_pos;
        }
        const qsizetype mantissaStart = m_pos;
        qsizetype leadingZeros = 0;
        // Digits are counted in four runs so that the decimal magnitude can be estimated when
        // from_chars reports out of range. The runs are leading zeros, the remaining integer
        // digits, fraction zeros that follow no nonzero integer digit, and the rest of the
        // fraction.
        while (Peek() == u'0') {
            ++leadingZeros;
            ++m_pos;
        }
        qsizetype integerDigits = 0; // after the leading zeros
        while (IsDigit(Peek())) {
            ++integerDigits;
            ++m_pos;
        }
        qsizetype fractionZeros = 0;
        qsizetype fractionDigits = 0;
        if (Peek() == u'.') {
            ++m_pos;
            while (Peek() == u'0' && integerDigits == 0) {
                ++fractionZeros;
                ++m_pos;
            }
            while (IsDigit(Peek())) {
                ++fractionDigits;
                ++m_pos;
            }
        }
        // At least one digit is required, so a lone sign or '.' fails.
        if (leadingZeros + integerDigits + fractionZeros + fractionDigits == 0)
            return false;

        long long exponent = 0;
        // The exponent is taken only when digits follow the e and its optional sign. Otherwise the
        // e is left unread, and the parse then fails on it.
        if (Peek() == u'e' || Peek() == u'E') {
            qsizetype digitsAt = m_pos + 1;
            const char16_t sign = digitsAt < m_text.size() ? m_text[digitsAt].unicode() : u'\0';
            if (sign == u'+' || sign == u'-')
                ++digitsAt;
            if (digitsAt < m_text.size() && IsDigit(m_text[digitsAt].unicode())) {
                m_pos = digitsAt;
                while (IsDigit(Peek())) {
                    // The running exponent is capped at 1e9 so that long digit strings cannot
                    // overflow it. It feeds only the magnitude estimate, since from_chars reads
                    // the exponent itself.
                    exponent = std::min(exponent * 10 + (Peek() - u'0'), 1'000'000'000LL);
                    ++m_pos;
                }
                if (sign == u'-')
                    exponent = -exponent;
            }
        }

        // Only ASCII digits, '.', 'e' or 'E' and a sign were consumed, so narrowing each UTF-16
        // unit to char keeps it unchanged. The buffer is reused from number to number.
        m_buffer.resize(static_cast<size_t>(m_pos - mantissaStart));
        for (qsizetype i = mantissaStart; i < m_pos; ++i)
            m_buffer[static_cast<size_t>(i - mantissaStart)] =
                static_cast<char>(m_text[i].unicode());
        double value = 0;
        const char* begin = m_buffer.data();
        const char* end = begin + m_buffer.size();
        const auto [ptr, error] = std::from_chars(begin, end, value);
        // from_chars must consume the whole mantissa and exponent.
        if (ptr != end)
            return false;
        if (error == std::errc::result_out_of_range) {
            // Out of range is either an underflow, read as zero, or an overflow, rejected.
            const long long magnitude =
                integerDigits > 0 ? integerDigits + exponent : exponent - fractionZeros;
            if (magnitude > 0)
                return false;
            value = 0;
        } else if (error != std::errc() || !std::isfinite(value)) {
            return false;
        }
        out = negative ? -value : value;
        return true;
    }

    // Endpoint-parameterised elliptical arc, drawn as at most four cubic Béziers.
    bool ArcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep,
               QPointF to) {
        const QPointF from = m_current;
        // An arc that ends where it starts draws nothing and still succeeds; the caller moves the
        // current point anyway.
        if (from.x() == to.x() && from.y() == to.y())
            return true;
        rx = std::abs(rx);
        ry = std::abs(ry);
        // A zero radius turns the arc into a straight line.
        if (rx == 0 || ry == 0) {
            m_path.lineTo(to);
            return true;
        }

        // The end points are moved into the ellipse's unrotated frame, centred on their midpoint;
        // the rotation is first reduced modulo 360 degrees.
        const double phi = std::fmod(rotationDegrees, 360.0) * std::numbers::pi / 180.0;
        const double cosPhi = std::cos(phi);
        const double sinPhi = std::sin(phi);
        const double dx = (from.x() - to.x()) / 2;
        const double dy = (from.y() - to.y()) / 2;
        const double x1 = cosPhi * dx + sinPhi * dy;
        const double y1 = -sinPhi * dx + cosPhi * dy;

        // Radii too small to reach the end point grow until they just do.
        const double lambda = (x1 / rx) * (x1 / rx) + (y1 / ry) * (y1 / ry);
        if (lambda == 0) {
            // The end points differ by less than the radii can resolve.
            m_path.lineTo(to);
            return true;
        }
        // lambda > 1 means the ellipse cannot span the end points. Scaling both radii by
        // sqrt(lambda) makes it just fit, and the centre then sits on the midpoint, with
        // coefficient 0.
        if (lambda > 1) {
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        double coefficient = lambda < 1 ? std::sqrt((1 - lambda) / lambda) : 0;
        // Of the two possible centres, this sign picks the one that gives the requested
        // combination of large-arc and sweep.
        if (largeArc == sweep)
            coefficient = -coefficient;
        const double cx1 = coefficient * rx * y1 / ry;
        const double cy1 = -coefficient * ry * x1 / rx;
        const double cx = cosPhi * cx1 - sinPhi * cy1 + (from.x() + to.x()) / 2;
        const double cy = sinPhi * cx1 + cosPhi * cy1 + (from.y() + to.y()) / 2;

        const double startAngle = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
        double delta = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - startAngle;
        // The sweep flag fixes the sign of the angle span, positive when set and negative when
        // clear; a full turn is added or removed to match.
        if (sweep && delta < 0)
            delta += 2 * std::numbers::pi;
        else if (!sweep && delta > 0)
            delta -= 2 * std::numbers::pi;

        if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry) ||
            !std::isfinite(startAngle) || !std::isfinite(delta)) {
            // So flat at double precision that it is the straight line.
            m_path.lineTo(to);
            return true;
        }

        const double quarter = std::numbers::pi / 2;
        // One cubic covers a quarter turn or less. The epsilon keeps a span of exactly pi/2 from
        // counting as two pieces through rounding error. A half circle, delta = pi, gives 2
        // segments with step pi/2.
        const int segments =
            std::clamp(static_cast<int>(std::ceil(std::abs(delta) / quarter - 1e-9)), 1, 4);
        const double step = delta / segments;
        // Control handle length for a unit-circle piece of angle step; for a quarter turn, 4/3 *
        // tan(pi/8) is about 0.552.
        const double handle = 4.0 / 3.0 * std::tan(step / 4);
        // Maps a point on the unit circle into path coordinates through the radii, the rotation
        // and the centre.
        auto map = [&](double ux, double uy) {
            return QPointF(cx + rx * ux * cosPhi - ry * uy * sinPhi,
                           cy + rx * ux * sinPhi + ry * uy * cosPhi);
        };
        double angle = startAngle;
        for (int i = 0; i < segments; ++i) {
            // The last piece ends exactly at startAngle + delta and at the given end point, so
            // accumulated error leaves no gap.
            const double next = i + 1 == segments ? startAngle + delta : angle + step;
            const double cos1 = std::cos(angle);
            const double sin1 = std::sin(angle);
            const double cos2 = std::cos(next);
            const double sin2 = std::sin(next);
            const QPointF c1 = map(cos1 - handle * sin1, sin1 + handle * cos1);
            const QPointF c2 = map(cos2 + handle * sin2, sin2 - handle * cos2);
            const QPointF end = i + 1 == segments ? to : map(cos2, sin2);
            if (!IsUsable(c1) || !IsUsable(c2) || !IsUsable(end))
                return false;
            m_path.cubicTo(c1, c2, end);
            angle = next;
        }
        return true;
    }

    // The view does not own the text, which must outlive the parser.
    QStringView m_text;
    qsizetype m_pos = 0;
    QPainterPath m_path;
    QPointF m_current;
    QPointF m_figureStart;
    QPointF m_lastControl;
    // Letter of the last segment drawn (M, L, C, S, Q, T, A or Z), used to decide whether S and T
    // reflect; starts as none.
    char16_t m_previous = u'\0';
    // Reused scratch space for the narrow copy that std::from_chars reads.
    std::string m_buffer;
};

} // namespace

// Each call uses a fresh parser, starting with an empty path at position 0.
std::optional<QPainterPath> ParsePathMarkup(QStringView data) {
    return Parser(data).Run();
}

} // namespace Kestu::Controls::Core
