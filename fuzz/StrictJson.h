#pragma once

#include <string_view>

namespace Kestu::Fuzz {

// Whether the bytes are exactly one JSON text (RFC 8259) and nothing else: an optional UTF-8
// byte-order mark, white space, one value, white space, the end. Strings must be well-formed
// UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) and a \u escape of a
// surrogate must be a high one followed by a low one. A number must not overflow a double, the
// limit RFC 8259 allows a parser and the program's parser sets. Written independently of the
// program's JSON library, so the fuzz targets can hold the program's verdicts against it.
bool IsStrictJsonText(std::string_view bytes);

} // namespace Kestu::Fuzz
