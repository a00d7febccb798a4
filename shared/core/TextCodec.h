#pragma once

#include <string>
#include <string_view>

namespace lab {

// Files carry Windows-1252 text; the programs keep UTF-8. A character without a Windows-1252
// byte becomes '?'; invalid UTF-8 bytes do too.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);
// UTF-16LE code units (as stored by the wide archive-string form) to UTF-8; unpaired surrogates
// become U+FFFD.
std::string Utf16LeToUtf8(std::string_view bytes);
// UTF-8 to UTF-16LE code units (two bytes each); invalid UTF-8 bytes become U+FFFD.
std::string Utf8ToUtf16Le(std::string_view utf8);
// Every character of the UTF-8 text has a Windows-1252 byte (invalid UTF-8 counts as fitting:
// it has no better form than '?' either way).
bool FitsCp1252(std::string_view utf8);
// Appends the UTF-8 bytes of code point `c` (at most U+10FFFF) to `out`.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace lab
