/*
 * Converts file names between raw bytes and QString, and keeps the program's arguments in
 * converted form. PathText decodes one valid UTF-8 sequence at a time and turns each byte outside
 * such a sequence into a lone low surrogate; PathBytes turns those back into single bytes. The two
 * stay exact inverses for names only while ValidSequence refuses encoded surrogates, since an
 * accepted one could be mistaken for an escape.
 */
#include "shared/ui/framework/FilePath.h"

#include <QCoreApplication>

#include "shared/core/TextCodec.h"

namespace lab {
namespace {

constexpr char16_t ESCAPE_BASE = 0xDC00;

QStringList& Kept() {
    static QStringList arguments;
    return arguments;
}

// Length of the valid UTF-8 sequence at bytes[i] and its code point; 0 when the byte does not
// start one (stray continuation, overlong form, encoded surrogate, beyond U+10FFFF, cut short).
int ValidSequence(const std::string& bytes, std::size_t i, char32_t& c) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    int len;
    char32_t min;
    if (b < 0x80) {
        c = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        len = 2, min = 0x80, c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3, min = 0x800, c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4, min = 0x10000, c = b & 0x07;
    } else {
        return 0;
    }
    if (i + len > bytes.size()) return 0;
    for (int k = 1; k < len; ++k) {
        const auto cb = static_cast<unsigned char>(bytes[i + k]);
        if ((cb & 0xC0) != 0x80) return 0;
        c = (c << 6) | (cb & 0x3F);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte sequence
    // must reach, and is refused.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return 0;
    return len;
}

}  // namespace

QString PathText(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t i = 0;
    while (i < bytes.size()) {
        char32_t c = 0;
        const int len = ValidSequence(bytes, i, c);
        if (len == 0) {
            // Byte E9 becomes U+DCE9. Only one byte is consumed, so a sequence cut short, E2 82 at
            // the end, gives two escapes, U+DCE2 and U+DC82.
            text +=
                QChar(static_cast<char16_t>(ESCAPE_BASE + static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        // U+1F4A9 leaves F4A9 after the subtraction: the top bits give D83D, the low ten give
        // DCA9.
        if (c >= 0x10000) {
            text += QChar(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            text += QChar(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            text += QChar(static_cast<char16_t>(c));
        }
        i += static_cast<std::size_t>(len);
    }
    return text;
}

std::string PathBytes(const QString& path) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(path.size()));
    for (qsizetype k = 0; k < path.size(); ++k) {
        const char16_t u = path[k].unicode();
        // Whole pairs must be tested before escapes, because the low half of a real pair can fall
        // in the escape range, as DCA9 does in D83D DCA9.
        if (QChar::isHighSurrogate(u) && k + 1 < path.size() &&
            QChar::isLowSurrogate(path[k + 1].unicode())) {
            AppendUtf8(bytes, QChar::surrogateToUcs4(u, path[k + 1].unicode()));
            ++k;
        } else if (u >= ESCAPE_BASE + 0x80 && u <= ESCAPE_BASE + 0xFF) {
            bytes += static_cast<char>(u - ESCAPE_BASE);
        } else if (QChar::isSurrogate(u)) {
            // Any other lone surrogate stands for no byte, so this conversion loses it.
            bytes += '?';
        } else {
            AppendUtf8(bytes, u);
        }
    }
    return bytes;
}

void KeepProgramArguments(int argc, char** argv) {
    QStringList& kept = Kept();
    kept.clear();
    for (int i = 0; i < argc; ++i) kept << PathText(argv[i]);
}

QStringList ProgramArguments() {
    return Kept().isEmpty() ? QCoreApplication::arguments() : Kept();
}

}  // namespace lab
