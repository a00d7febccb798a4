#pragma once

// The windowed programs' command line as the launcher reads it (shared/launch/CommandLine.h):
// the document files to open and the options, which are kept for their owners.
//
//     lab::GuiArguments a = lab::ParseGuiArguments(app.arguments());
//     a.file      -> "" or the first plain argument
//     a.files     -> every plain argument, in order
//     a.options   -> {"--simulate", "--bus", "sim"}
//     a.language  -> "" or the --lang value ("fr", "en")
//     a.unknown   -> the first option the windowed programs do not know ("" when none), which
//                    they refuse rather than start as if nothing had been asked

#include <QStringList>
#include <string>

namespace lab {

struct GuiArguments {
    QString file;
    QStringList files;
    QStringList options;
    std::string language;
    QString unknown;
};

// arguments[0] is the program name.
GuiArguments ParseGuiArguments(const QStringList& arguments);

}  // namespace lab
