#include "shared/ui/framework/FilePath.h"

#include <gtest/gtest.h>

namespace {

// Every byte string comes back whole; valid UTF-8 reads as its characters, and each byte that
// is not part of valid UTF-8 as one escape character.
TEST(FilePath, NamesTravelThroughQStringByteForByte) {
    const struct {
        std::string bytes;
        qsizetype length;
        QString text;  // expected text where it is plain characters; empty: not checked
    } cases[] = {
        {"/tmp/mesures.ban", 16, QStringLiteral("/tmp/mesures.ban")},
        {"/tmp/été.ban", 12, QString::fromUtf8("/tmp/été.ban")},
        {"caf\xe9.ban", 8, {}},                                          // Latin-1 é
        {"\x80\xbf", 2, {}},                                             // stray continuation bytes
        {"\xc0\xaf", 2, {}},                                             // overlong '/'
        {"\xed\xa0\x80", 3, {}},                                         // an encoded surrogate
        {"\xf4\x90\x80\x80", 4, {}},                                     // beyond U+10FFFF
        {"\xe2\x82", 2, {}},                                             // cut short
        {"\xf0\x9d\x84\x9e", 2, QString::fromUtf8("\xf0\x9d\x84\x9e")},  // one pair
    };
    for (const auto& c : cases) {
        const QString text = lab::PathText(c.bytes);
        EXPECT_EQ(text.size(), c.length) << c.bytes;
        if (!c.text.isEmpty()) {
            EXPECT_EQ(text, c.text) << c.bytes;
        }
        EXPECT_EQ(lab::PathBytes(text), c.bytes) << c.bytes;
    }
    // Names typed or picked in a dialog are plain text and give their UTF-8 bytes.
    EXPECT_EQ(lab::PathBytes(QString::fromUtf8("/tmp/résultat.txt")), "/tmp/résultat.txt");
}

TEST(FilePath, KeptArgumentsKeepTheirBytes) {
    char program[] = "vex";
    char verb[] = "--export-txt";
    char in[] = "caf\xe9.ban";
    char* argv[] = {program, verb, in, nullptr};
    lab::KeepProgramArguments(3, argv);
    const QStringList args = lab::ProgramArguments();
    ASSERT_EQ(args.size(), 3);
    EXPECT_EQ(args[1], QStringLiteral("--export-txt"));
    EXPECT_EQ(lab::PathBytes(args[2]), "caf\xe9.ban");
    lab::KeepProgramArguments(0, nullptr);
}

}  // namespace
