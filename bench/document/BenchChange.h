#pragma once

// One change a user makes to a bench document, recorded as one undo step that holds only the
// parts it changed. The parts are named before the change and compared after it:
//
//     BenchChange change(doc, lab::CrtFormat("Mémoriser la ligne %d", row));
//     change.Cells(row, 1, 0, TABLE_COLS);
//     ... write the row ...
//     change.Record();   // one step if the row now differs, nothing otherwise
//
// A part is kept as its bytes: "changed" means that what the file stores differs bit for bit,
// and undo and redo put back exactly those bits. The step reaches the document by pointer; the
// document outlives its undo history.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shared/core/DocumentBase.h"

namespace vex {

class CVexDoc;

class BenchChange {
public:
    using Kind = lab::DocumentBase::Change;

    BenchChange(CVexDoc& doc, std::string name);

    // The parts the change may touch; each call returns the part's number for Changed(int).
    // Rows count from row for `rows` rows, columns from col for `cols`, both kept in the table.
    int Cells(int row, int rows, int col, int cols);
    // The point flags of curves curve .. curve + curves - 1 of graph, every row of the set.
    int Flags(int graph, int curve, int curves);
    // The fit of one curve: type, whether it is drawn, coefficients.
    int Fit(int graph, int curve);
    // The chosen graph and curve.
    int GraphAndCurve();
    // The temperature typed for a series (kept in the document's side file).
    int Temperature(int series);

    bool Changed(int part) const;
    bool Changed() const;
    // Records the parts that changed as one step; false, recording nothing, when none did.
    bool Record(Kind kind = Kind::Edited);
    // Records every part as one step whatever it holds now, for a change that goes on after
    // it is recorded (a timed run filling its columns): what the parts hold after the change
    // is read when the step is undone, which is when the document is back at that point.
    void RecordOngoing(Kind kind = Kind::Edited);

private:
    using Bytes = std::vector<uint8_t>;
    struct Part {
        std::function<Bytes()> read;
        std::function<void(const Bytes&)> write;
        Bytes before;
    };
    int Add(std::function<Bytes()> read, std::function<void(const Bytes&)> write);

    CVexDoc& m_doc;
    std::string m_name;
    std::vector<Part> m_parts;
};

}  // namespace vex
