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

}  // namespace lab
