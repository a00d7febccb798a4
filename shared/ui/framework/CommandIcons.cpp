#include "shared/ui/framework/CommandIcons.h"

#include <cstring>

#include "shared/ui/framework/ThemeIconProbe.h"
#include "shared/ui/shell/StandardCommands.h"

namespace lab {
namespace {

struct IconEntry {
    int id;
    const char* name;
};

constexpr const char* BUNDLED_PREFIX = "lab-";

// The framework's commands have the same numbers in both programs.
constexpr IconEntry STANDARD[] = {
    {ID_FILE_NEW, "document-new"},
    {ID_FILE_OPEN, "document-open"},
    {ID_FILE_CLOSE, "document-close"},
    {ID_FILE_SAVE, "document-save"},
    {ID_FILE_SAVE_AS, "document-save-as"},
    {ID_FILE_PRINT_SETUP, "document-page-setup"},
    {ID_FILE_PRINT, "document-print"},
    {ID_FILE_PRINT_PREVIEW, "document-print-preview"},
    {ID_APP_ABOUT, "help-about"},
    {ID_APP_EXIT, "application-exit"},
    {32771, "zoom-in"},  // "Zoom fenêtre" has this number in both programs
    {32773, "zoom-fit-best"},
};

// 32800, "Banc simulé", shows the panel that sets the laser current.
constexpr IconEntry BENCH[] = {
    {32791, "lab-regression"}, {32793, "lab-export-text"}, {32794, "lab-curves"},
    {32795, "lab-labmaster"},  {32796, "lab-adcard"},      {32797, "lab-acq-current"},
    {32798, "lab-acq-time"},   {32799, "lab-table-edit"},  {32800, "lab-acq-current"},
    {32840, "lab-export-svg"}, {32841, "lab-copy-graph"},  {32830, "lab-diode-characteristics"},
};

constexpr IconEntry PATTERN[] = {
    {32794, "zoom-in"},  // the view's context menu repeats the two zoom commands
    {32795, "zoom-fit-best"},    {32796, "lab-export-spreadsheet"},
    {32797, "lab-regression"},   {32798, "lab-stage"},
    {32799, "lab-labmaster"},    {32800, "lab-adcard"},
    {32801, "lab-curve-ops"},    {32802, "lab-acq-diagram"},
    {32803, "lab-graphs-polar"}, {32804, "lab-export-text"},
    {32805, "lab-copy-paste"},   {32840, "lab-export-svg"},
    {32841, "lab-copy-graph"},   {32831, "lab-diagram-characteristics"},
    {32860, "lab-stage"},  // "Banc simulé": the panel of the simulated stage and meter
};

template <std::size_t N>
const char* Find(const IconEntry (&table)[N], int id) {
    for (const IconEntry& e : table)
        if (e.id == id) return e.name;
    return nullptr;
}

QIcon IconOf(IconProgram program, int id, const ThemeIconProbe& theme) {
    const char* name = CommandIconName(program, id);
    if (!name) return {};
    const QString iconName = QString::fromLatin1(name);
    const QString file = iconName + QStringLiteral(".svg");
    if (!IsThemeIconName(name)) return QIcon(QStringLiteral(":/icons/commands/") + file);
    QIcon bundled(QStringLiteral(":/icons/actions/") + file);
    // Asking Qt costs a parse of every theme index; the caches tell most names are absent.
    return theme.MayProvide(iconName) ? QIcon::fromTheme(iconName, bundled) : bundled;
}

template <std::size_t N>
void AddAll(const IconEntry (&table)[N], IconProgram program, const ThemeIconProbe& theme,
            std::map<int, QIcon>& icons) {
    for (const IconEntry& e : table) icons.emplace(e.id, IconOf(program, e.id, theme));
}

}  // namespace

const char* CommandIconName(IconProgram program, int id) {
    if (const char* own = program == IconProgram::Bench ? Find(BENCH, id) : Find(PATTERN, id))
        return own;
    return Find(STANDARD, id);
}

bool IsThemeIconName(const char* name) {
    return std::strncmp(name, BUNDLED_PREFIX, std::strlen(BUNDLED_PREFIX)) != 0;
}

QIcon CommandIcon(IconProgram program, int id) {
    return IconOf(program, id, ThemeIconProbe());
}

std::map<int, QIcon> CommandIcons(IconProgram program) {
    std::map<int, QIcon> icons;
    const ThemeIconProbe theme;
    // The program's own entries first: emplace keeps them where the numbers meet.
    if (program == IconProgram::Bench)
        AddAll(BENCH, program, theme, icons);
    else
        AddAll(PATTERN, program, theme, icons);
    AddAll(STANDARD, program, theme, icons);
    return icons;
}

}  // namespace lab
