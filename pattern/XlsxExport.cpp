#include "pattern/XlsxExport.h"

#include <xlsxwriter.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "pattern/CVexDoc.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"

namespace goniax {
namespace {

constexpr const char* kValuesSheet = "Valeurs";
constexpr const char* kChartSheet = "Graphe";

// A table value goes to the sheet as the number its "%1.4f" text stands for, shown with four
// decimals; an empty cell stays empty.
void WriteValues(lxw_workbook* wb, lxw_worksheet* ws, const CVexDoc& doc, int rows) {
    lxw_format* number = workbook_add_format(wb);
    format_set_num_format(number, "0.0000");
    worksheet_write_string(ws, 0, 0, "DIAGRAMME(S) DE RAYONNEMENT", nullptr);
    for (int k = 1; k <= kCurves; ++k) {
        const auto col = static_cast<lxw_col_t>(2 * (k - 1));
        worksheet_write_string(ws, 1, col, lab::CrtFormat("a%d(°)", k).c_str(), nullptr);
        worksheet_write_string(ws, 1, col + 1, lab::CrtFormat("I%d(V|mW)", k).c_str(), nullptr);
    }
    for (int r = 0; r < rows; ++r) {
        const auto row = static_cast<lxw_row_t>(r + 2);
        for (int c = 0; c < kTableStride; ++c) {
            const float v = doc.Cell(r, c);
            const auto col = static_cast<lxw_col_t>(c);
            if (v == lab::NO_VALUE) {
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
    const std::string x = lab::CrtFormat("=%s!$A$3:$A$%u", kValuesSheet, last);
    const std::string y = lab::CrtFormat("=%s!$B$3:$B$%u", kValuesSheet, last);
    lxw_chart_series* series = chart_add_series(chart, x.c_str(), y.c_str());
    chart_series_set_name_range(series, kValuesSheet, 1, 1);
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

lxw_error Build(const CVexDoc& doc, const std::string& file) {
    // The library prints cell numbers and chart settings with the C run-time.
    const lab::CLocaleScope numbers;
    const int rows = std::clamp<int>(doc.m_rowCount, 0, kTableRows);
    lxw_workbook* wb = workbook_new(file.c_str());
    if (!wb) return LXW_ERROR_CREATING_XLSX_FILE;
    // The chart sheet comes first and is the one shown, as a spreadsheet places a chart sheet
    // before the sheet that was active when it was added.
    lxw_chartsheet* cs = workbook_add_chartsheet(wb, kChartSheet);
    lxw_worksheet* ws = workbook_add_worksheet(wb, kValuesSheet);
    WriteValues(wb, ws, doc, rows);
    chartsheet_set_chart(cs, BuildChart(wb, rows));
    chartsheet_activate(cs);
    return workbook_close(wb);
}

}  // namespace

lab::FileResult WriteWorkbook(const CVexDoc& doc, const std::string& path) {
    if (doc.m_rowCount <= 0)
        return lab::FileResult::Failure("Le document ne contient aucune mesure.");
    const auto slash = path.find_last_of('/');
    std::string tmp =
        (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".~xlsx.XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return lab::FileResult::Failure(
            lab::CrtFormat("Impossible de créer un fichier dans le dossier de %s.", path.c_str()));
    // mkstemp makes the file private; a workbook is an ordinary document.
    ::fchmod(fd, 0644);
    ::close(fd);
    const lxw_error error = Build(doc, tmp);
    if (error != LXW_NO_ERROR) {
        std::remove(tmp.c_str());
        return lab::FileResult::Failure(
            lab::CrtFormat("Le classeur n'a pas pu être écrit (%s).", lxw_strerror(error)));
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return lab::FileResult::Failure(
            lab::CrtFormat("Le fichier %s n'a pas pu être remplacé.", path.c_str()));
    }
    return lab::FileResult::Success();
}

}  // namespace goniax
