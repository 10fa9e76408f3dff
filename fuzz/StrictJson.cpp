/*
 * Decides whether a byte string is exactly one JSON text in a single forward scan, using a cursor
 * class and an explicit stack of open containers instead of recursion. Scanner holds the position
 * and recognizes tokens: strings with their escapes and UTF-8 sequences, literal words, and
 * numbers that must fit a double. IsStrictJsonText drives it in a loop that alternates between
 * wanting a value and wanting a comma or a closing bracket, pushing '{' or '[' as containers open.
 * A failed multi-byte token may leave the cursor partway, but every failure ends the whole check
 * with false.
 */
#include "StrictJson.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <locale.h>

namespace Kestu::Fuzz {

namespace {

class Scanner {
public:
    explicit Scanner(std::string_view bytes)
        : m_at(bytes.begin())
        , m_end(bytes.end()) {}

    bool AtEnd() const { return m_at == m_end; }
    // Returns -1 at the end, so the end matches no byte and falls below every range test. Bytes
    // are read unsigned, so bytes 0x80 and above compare as 128 to 255.
    int Peek() const { return AtEnd() ? -1 : static_cast<std::uint8_t>(*m_at); }
    bool Take(char c) {
        if (Peek() != static_cast<std::uint8_t>(c))
            return false;
        ++m_at;
        return true;
    }
    // Compares one byte at a time, so on a mismatch such as "nul" before a different byte the
    // cursor stays after the matched part.
    bool TakeWord(std::string_view word) {
        for (const char c : word)
            if (!Take(c))
                return false;
        return true;
    }
    void SkipWhiteSpace() {
        // Only space, tab, line feed and carriage return count as white space; a form feed or
        // vertical tab stops the skip and then fails as an unexpected byte.
        while (Take(' ') || Take('\t') || Take('\n') || Take('\r')) {
        }
    }

    bool String() {
        if (!Take('"'))
            return false;
        for (;;) {
            const int c = Peek();
            if (c < 0x20) // the end of the input or an unescaped control character
                return false;
            // The byte is consumed before it is classified, so Escape and Utf8Tail start on the
            // bytes after the backslash or the lead byte.
            ++m_at;
            if (c == '"')
                return true;
            if (c == '\\') {
                if (!Escape())
                    return false;
            } else if (c >= 0x80 && !Utf8Tail(c)) {
                return false;
            }
        }
    }

    // A member's name and its colon, white space before each.
    bool MemberName() {
        SkipWhiteSpace();
        if (!String())
            return false;
        SkipWhiteSpace();
        return Take(':');
    }

    // A number whose value fits a double: RFC 8259 lets a parser limit the range, and the
    // program's parser refuses a number that overflows one.
    bool Number() {
        const auto start = m_at;
        Take('-');
        // After a leading 0 the integer part ends, so "01" scans as the number 0 and then fails
        // because "1" is left over.
        if (!Take('0')) {
            if (!Digit(true))
                return false;
            while (Digit(false)) {
            }
        }
        if (Take('.')) {
            if (!Digit(false))
                return false;
            while (Digit(false)) {
            }
        }
        if (Take('e') || Take('E')) {
            // The exponent sign is optional and may be '+', '-' or absent.
            if (!Take('+'))
                Take('-');
            if (!Digit(false))
                return false;
            while (Digit(false)) {
            }
        }
        // strtod_l with a C locale makes '.' the decimal point whatever the process locale is. The
        // locale is created once and kept. 1e400 becomes infinity and fails, while an underflow
        // such as 1e-400 stays finite and passes.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        const std::string text(start, m_at);
        return std::isfinite(strtod_l(text.c_str(), nullptr, c));
    }

private:
    bool Digit(bool nonZero) {
        const int c = Peek();
        if (c < (nonZero ? '1' : '0') || c > '9')
            return false;
        ++m_at;
        return true;
    }

    // Four hex digits after "\u".
    bool Hex4(unsigned& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const int c = Peek();
            unsigned digit;
            if (c >= '0' && c <= '9')
                digit = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
            ++m_at;
            value = value * 16 + digit;
        }
        return true;
    }

    // After a backslash.
    bool Escape() {
        for (const char simple : std::string_view("\"\\/bfnrt"))
            if (Take(simple))
                return true;
        unsigned unit;
        if (!Take('u') || !Hex4(unit))
            return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return false;
        if (unit < 0xD800 || unit > 0xDBFF)
            return true;
        unsigned low;
        return TakeWord("\\u") && Hex4(low) && low >= 0xDC00 && low <= 0xDFFF;
    }

    // The continuation bytes of a UTF-8 sequence whose lead byte `lead` was taken.
    bool Utf8Tail(int lead) {
        int count;
        int low = 0x80;
        int high = 0xBF;
        // Bare continuation bytes, C0 and C1 (which could only start overlong forms) and F5 and
        // above all fall to the refusing branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            count = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            count = 2;
            if (lead == 0xE0)
                low = 0xA0; // no overlong form
            else if (lead == 0xED)
                high = 0x9F; // no surrogate
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            count = 3;
            if (lead == 0xF0)
                low = 0x90; // no overlong form
            else if (lead == 0xF4)
                high = 0x8F; // nothing above U+10FFFF
        } else {
            return false;
        }
        for (int i = 0; i < count; ++i) {
            const int c = Peek();
            if (c < low || c > high)
                return false;
            ++m_at;
            // Only the first continuation byte uses the narrowed range; later ones go back to 80
            // to BF.
            low = 0x80;
            high = 0xBF;
        }
        return true;
    }

    std::string_view::const_iterator m_at;
    std::string_view::const_iterator m_end;
};

} // namespace

bool IsStrictJsonText(std::string_view bytes) {
    // A whole byte-order mark may lead; a part of one is not white space.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    Scanner in(bytes);
    // The open objects ('{') and arrays ('['), innermost last; no recursion, so any depth fits.
    std::vector<char> open;
    // True at the start, after a comma and after a member name's colon, where a value must come
    // next.
    bool wantValue = true;
    for (;;) {
        in.SkipWhiteSpace();
        if (wantValue) {
            if (in.Take('{')) {
                in.SkipWhiteSpace();
                // An empty container is a finished value at once and is never pushed.
                if (in.Take('}')) {
                    wantValue = false;
                    continue;
                }
                open.push_back('{');
                // The first member's name and colon are read here, so the next pass reads its
                // value; an array instead goes straight to its first element.
                if (!in.MemberName())
                    return false;
                continue;
            }
            if (in.Take('[')) {
                in.SkipWhiteSpace();
                if (in.Take(']')) {
                    wantValue = false;
                    continue;
                }
                open.push_back('[');
                continue;
            }
            const int c = in.Peek();
            const bool scalar = c == '"'                             ? in.String()
                                : c == 't'                           ? in.TakeWord("true")
                                : c == 'f'                           ? in.TakeWord("false")
                                : c == 'n'                           ? in.TakeWord("null")
                                : c == '-' || (c >= '0' && c <= '9') ? in.Number()
                                                                     : false;
            if (!scalar)
                return false;
            wantValue = false;
            continue;
        }
        // With no container open the single value is complete, and trailing white space has been
        // skipped, so only the end of the input may follow.
        if (open.empty())
            return in.AtEnd();
        const char container = open.back();
        // The closing bracket must match the innermost open container: in "[1}" the '}' is neither
        // ']' nor ',' and fails.
        if (in.Take(container == '{' ? '}' : ']')) {
            open.pop_back();
            continue;
        }
        if (!in.Take(','))
            return false;
        wantValue = true;
        // In an object a comma must be followed by another name and colon. A trailing comma, as in
        // "[1,]", fails on the next pass because ']' starts no value.
        if (container == '{' && !in.MemberName())
            return false;
    }
}

} // namespace Kestu::Fuzz
