#include "pattern/batch/XlsxExport.h"

#include <xlsxwriter.h>

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "pattern/document/CVexDoc.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/FileIO.h"
#include "shared/core/NoValue.h"
#include "shared/core/ScratchFolder.h"
#include "shared/core/SystemReason.h"

namespace goniax {
namespace {

// The scratch folders of exports, "<prefix>.<pid>.<n>" in the temporary folder.
constexpr const char* SCRATCH_PREFIX = ".~goniax-xlsx";

constexpr const char* VALUES_SHEET = "Valeurs";
constexpr const char* CHART_SHEET = "Graphe";

// A table value goes to the sheet as the number its "%1.4f" text stands for, shown with four
// decimals; an empty cell stays empty.
void WriteValues(lxw_workbook* wb, lxw_worksheet* ws, const CVexDoc& doc, int rows) {
    lxw_format* number = workbook_add_format(wb);
    format_set_num_format(number, "0.0000");
    worksheet_write_string(ws, 0, 0, "DIAGRAMME(S) DE RAYONNEMENT", nullptr);
    for (int k = 1; k <= CURVES; ++k) {
        const auto col = static_cast<lxw_col_t>(2 * (k - 1));
        worksheet_write_string(ws, 1, col, lab::CrtFormat("a%d(°)", k).c_str(), nullptr);
        worksheet_write_string(ws, 1, col + 1, lab::CrtFormat("I%d(V|mW)", k).c_str(), nullptr);
    }
    for (int r = 0; r < rows; ++r) {
        const auto row = static_cast<lxw_row_t>(r + 2);
        for (int c = 0; c < TABLE_STRIDE; ++c) {
            const float v = doc.Cell(r, c);
            const auto col = static_cast<lxw_col_t>(c);
            if (!lab::HasValue(v)) {
                worksheet_write_blank(ws, row, col, number);
            } else {
                const std::string text = lab::CrtFormat("%1.4f", v);
                worksheet_write_number(ws, row, col, lab::CrtStrtod(text.c_str(), nullptr), number);
            }
        }
    }
}

void FormatAxis(lxw_chart_axis* axis) {
    chart_axis_major_gridlines_set_visible(axis, LXW_TRUE);
    chart_axis_set_num_format(axis, "0.0E+0");
    lxw_chart_font font{};
    font.size = 9;
    chart_axis_set_num_font(axis, &font);
}

// Curve 1 (columns A and B) as an XY scatter, named after its header cell.
lxw_chart* BuildChart(lxw_workbook* wb, int rows) {
    lxw_chart* chart = workbook_add_chart(wb, LXW_CHART_SCATTER);
    const unsigned last = static_cast<unsigned>(rows) + 2;
    const std::string x = lab::CrtFormat("=%s!$A$3:$A$%u", VALUES_SHEET, last);
    const std::string y = lab::CrtFormat("=%s!$B$3:$B$%u", VALUES_SHEET, last);
    lxw_chart_series* series = chart_add_series(chart, x.c_str(), y.c_str());
    chart_series_set_name_range(series, VALUES_SHEET, 1, 1);
    chart_title_set_name(chart, "I=f(a)");
    chart_axis_set_name(chart->x_axis, "a");
    FormatAxis(chart->x_axis);
    FormatAxis(chart->y_axis);
    lxw_chart_fill fill{};
    fill.color = 0xE4E6BD;  // red 228, green 230, blue 189
    chart_plotarea_set_fill(chart, &fill);
    chart_legend_set_position(chart, LXW_CHART_LEGEND_RIGHT);
    return chart;
}

// The library reports its failures on standard error in English; the user gets the French
// reason instead, so its lines are sent nowhere while it works.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (m_saved < 0) return;
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved;
};

// A file without a name in the export's scratch folder, reached through /proc while it is
// open.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& dir) {
        m_fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (m_fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
            std::string name = dir + "/classeur.XXXXXX";
            m_fd = ::mkostemp(name.data(), O_CLOEXEC);
            if (m_fd >= 0) ::unlink(name.c_str());
        }
        m_error = errno;
        if (m_fd >= 0) m_path = lab::CrtFormat("/proc/self/fd/%d", m_fd);
    }
    ~ScratchFile() {
        if (m_fd >= 0) ::close(m_fd);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    bool Ok() const { return m_fd >= 0; }
    int Error() const { return m_error; }
    const std::string& Path() const { return m_path; }

private:
    int m_fd;
    int m_error = 0;
    std::string m_path;
};

// The library's failure in French: the system's reason where one lies behind it.
std::string WorkbookReason(lxw_error error, int err) {
    switch (error) {
        case LXW_ERROR_MEMORY_MALLOC_FAILED:
            return lab::SystemReason(ENOMEM);
        case LXW_ERROR_CREATING_XLSX_FILE:
        case LXW_ERROR_CREATING_TMPFILE:
        case LXW_ERROR_READING_TMPFILE:
        case LXW_ERROR_ZIP_FILE_OPERATION:
        case LXW_ERROR_ZIP_CLOSE:
            if (err != 0) return lab::SystemReason(err);
            return "écriture du classeur impossible";
        case LXW_ERROR_ZIP_PARAMETER_ERROR:
        case LXW_ERROR_ZIP_BAD_ZIP_FILE:
        case LXW_ERROR_ZIP_INTERNAL_ERROR:
        case LXW_ERROR_ZIP_FILE_ADD:
            return "erreur de compression du classeur";
        default:
            return lab::CrtFormat("erreur interne du classeur n° %d", static_cast<int>(error));
    }
}

lxw_error Build(const CVexDoc& doc, const std::string& file, std::string scratchDir) {
    // The library prints cell numbers and chart settings with the C run-time.
    const lab::CLocaleScope numbers;
    const int rows = std::clamp<int>(doc.m_rowCount, 0, TABLE_ROWS);
    lxw_workbook_options options{};
    options.tmpdir = scratchDir.data();
    lxw_workbook* wb = workbook_new_opt(file.c_str(), &options);
    if (!wb) return LXW_ERROR_CREATING_XLSX_FILE;
    // The chart sheet comes first and is the one shown, as a spreadsheet places a chart sheet
    // before the sheet that was active when it was added.
    lxw_chartsheet* cs = workbook_add_chartsheet(wb, CHART_SHEET);
    lxw_worksheet* ws = workbook_add_worksheet(wb, VALUES_SHEET);
    WriteValues(wb, ws, doc, rows);
    chartsheet_set_chart(cs, BuildChart(wb, rows));
    chartsheet_activate(cs);
    return workbook_close(wb);
}

}  // namespace

lab::FileResult WriteWorkbook(const CVexDoc& doc, const std::string& path) {
    if (doc.m_rowCount <= 0)
        return lab::FileResult::Failure("Le document ne contient aucune mesure.");
    auto failed = [](const std::string& reason) {
        return lab::FileResult::Failure(
            lab::CrtFormat("Le classeur n'a pas pu être écrit (%s).", reason.c_str()));
    };
    // The library writes to a file name; the workbook is built in a scratch file that has no
    // name, then written to the target like every other file (links followed, mode kept, the
    // old file replaced whole). The library's own scratch files go to a folder of this
    // export's, which a later export removes when a kill left it behind.
    const lab::ScratchFolder folder(SCRATCH_PREFIX);
    if (!folder.Ok()) return failed("fichier temporaire: " + lab::SystemReason(folder.Error()));
    ScratchFile scratch(folder.Path());
    if (!scratch.Ok()) return failed("fichier temporaire: " + lab::SystemReason(scratch.Error()));
    lxw_error error;
    int err;
    {
        const QuietStandardError quiet;
        errno = 0;
        error = Build(doc, scratch.Path(), folder.Path());
        err = errno;
    }
    if (error != LXW_NO_ERROR) return failed(WorkbookReason(error, err));
    const auto bytes = lab::ReadWholeFile(scratch.Path());
    if (!bytes) return failed("fichier temporaire illisible");
    std::string reason;
    if (!lab::WriteFileAtomically(path, *bytes, &reason)) return failed(reason);
    return lab::FileResult::Success();
}

}  // namespace goniax
