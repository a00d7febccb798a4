#include "shared/ui/output/GraphValuesText.h"

#include <QStringList>

#include <algorithm>

#include "shared/plot/PlotSource.h"

namespace lab {

QString GraphValuesText(const PlotDocument& table, const std::vector<ShownCurve>& curves) {
    QStringList header;
    for (const ShownCurve& c : curves)
        header << QString::fromStdString(c.xName) << QString::fromStdString(c.yName);
    QString text = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    const int rows = std::min(table.RowCount(), table.StoredRows());
    for (int row = 0; row < rows; ++row) {
        QStringList cells;
        for (const ShownCurve& c : curves) {
            // 'g' with 7 digits gives back every float exactly enough for a spreadsheet, and
            // QString::number never uses the locale's decimal comma.
            cells << QString::number(table.Value(row, c.xColumn), 'g', 7)
                  << QString::number(table.Value(row, c.yColumn), 'g', 7);
        }
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

}  // namespace lab
