#pragma once

// File names are bytes on Linux, not necessarily UTF-8 (a name made on a Latin-1 system). Qt
// keeps names as QString; these two conversions carry every byte through it and back: a byte
// that is not part of valid UTF-8 travels as the lone surrogate U+DC80..U+DCFF.
//
//     const std::string bytes = lab::PathBytes(dialogPath);  // to open() and friends
//     const QString shown = lab::PathText(doc.GetPathName());  // back to a window or a list
//
// Command-line arguments reach the programs through ProgramArguments, built from argv the same
// way (QCoreApplication::arguments() would replace such bytes).

#include <QString>
#include <QStringList>

#include <string>

namespace lab {

std::string PathBytes(const QString& path);
QString PathText(const std::string& bytes);

// Keeps argv (after QApplication has taken its own options out) for ProgramArguments.
void KeepProgramArguments(int argc, char** argv);
// The kept arguments through PathText; QCoreApplication::arguments() when none were kept.
QStringList ProgramArguments();

}  // namespace lab
