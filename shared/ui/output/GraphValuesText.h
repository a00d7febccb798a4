#pragma once

// The values of the curves a graph shows, as tab-separated text for a spreadsheet: a header
// line of column names, then one line per table row, x and y of each curve side by side.
// Numbers always carry a point, whatever the desktop's locale.

#include <QString>

#include <string>
#include <vector>

namespace lab {

class PlotDocument;

struct ShownCurve {
    int xColumn;
    int yColumn;
    std::string xName;  // UTF-8
    std::string yName;
};

QString GraphValuesText(const PlotDocument& table, const std::vector<ShownCurve>& curves);

}  // namespace lab
