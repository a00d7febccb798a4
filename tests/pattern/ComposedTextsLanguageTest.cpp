#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cerrno>

#include "shared/core/SystemReason.h"
#include "shared/core/TranslateText.h"
#include "shared/fit/EmissionReport.h"
#include "shared/instruments/ConnectionAdvice.h"
#include "tests/support/EnglishInterface.h"

namespace {

std::string CatalogueLookup(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

// The text lookup the windows install, for the lifetime of the object.
struct WindowLookup {
    WindowLookup() { lab::SetTextLookup(&CatalogueLookup); }
    ~WindowLookup() { lab::SetTextLookup(nullptr); }
};

// The advice under a connection error is composed without Qt; with the windows' lookup it
// speaks the interface's language, the device's path kept as it is.
TEST(ComposedTextsLanguage, SerialAdviceAndSystemReasonFollowTheInterface) {
    const std::string path = "/dev/ttyS%2";
    const std::string french = lab::SerialPortAdvice(path, EACCES);
    EXPECT_NE(french.find("Périphérique : /dev/ttyS%2\nCause : accès refusé."), std::string::npos)
        << french;
    {
        labtest::EnglishInterface english;
        ASSERT_TRUE(english.Active());
        WindowLookup lookup;
        const std::string advice = lab::SerialPortAdvice(path, EACCES);
        EXPECT_NE(advice.find("Device: /dev/ttyS%2\nCause: access denied.\nRemedy: add your "
                              "account to the dialout group"),
                  std::string::npos)
            << advice;
        EXPECT_NE(advice.find("--simulate to work without instruments."), std::string::npos);
        EXPECT_EQ(lab::SystemReason(12345), "system error no. 12345");
    }
    // Batch runs install no lookup: French, as stored and exported texts are.
    EXPECT_EQ(lab::SerialPortAdvice(path, EACCES), french);
}

// The results shown in the emission dialog speak the interface's language, reasons included;
// without the windows' lookup (the batch verbs) they stay French.
TEST(ComposedTextsLanguage, ResultsFollowTheInterface) {
    lab::EmissionCurveResult curve{};
    curve.number = 2;
    curve.pointCount = 61;
    curve.values.outcome = lab::Outcome::NoPositivePeak;
    const std::string french = lab::EmissionResultsText({&curve, 1});
    EXPECT_EQ(french,
              "Caractéristiques du diagramme\nCourbe 2 (61 points)\n  Maximum : La courbe "
              "n'a pas de maximum positif.\n");
    {
        labtest::EnglishInterface english;
        ASSERT_TRUE(english.Active());
        WindowLookup lookup;
        EXPECT_EQ(lab::EmissionResultsText({&curve, 1}),
                  "Pattern characteristics\nCurve 2 (61 points)\n  Maximum : The curve has no "
                  "positive maximum.\n");
    }
    EXPECT_EQ(lab::EmissionResultsText({&curve, 1}), french);
}

TEST(ComposedTextsLanguage, FillPutsEachArgumentInItsPlaceOnce) {
    EXPECT_EQ(lab::Fill("%2 puis %1", {"a%2", "b"}), "b puis a%2");
    EXPECT_EQ(lab::Fill("100% : %1", {"x"}), "100% : x");
    EXPECT_EQ(lab::Fill("%3 manque", {"a"}), "%3 manque");
}

}  // namespace
