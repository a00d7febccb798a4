#pragma once

// A program's commands as one table of {number, handler, enabling rule, check mark}, read by
// the CommandTarget methods of the object the rows act on:
//
//     const lab::CommandTable<CVexView>& BenchCommands() {
//         static const lab::CommandTable<CVexView> table = {
//             {ID_ZOOM_WINDOW, [](CVexView& v) { v.OnZoomWindow(); }, nullptr,
//              [](const CVexView& v) { return v.m_zoomArm == 0; }},
//             {ID_WRITE_TEXT, [](CVexView& v) { v.OnExportText(); }, HasRows},
//             {lab::ID_FILE_NEW, nullptr, CanOpenDocument},  // rule only
//         };
//         return table;
//     }
//     bool CVexView::UpdateCommand(int id, lab::CommandState& s) {
//         return BenchCommands().Update(*this, id, s);
//     }
//     bool CVexView::OnCommand(int id) { return BenchCommands().Run(*this, id); }
//
// A row without a rule is always enabled; a row without a handler gives its rule and lets
// the next target of the chain carry the command out (the New/Open limit of a view).

#include <initializer_list>
#include <vector>

#include "shared/ui/framework/CommandTarget.h"

namespace lab {

template <class Target>
struct CommandRow {
    int id;
    void (*run)(Target&) = nullptr;
    bool (*enabled)(const Target&) = nullptr;
    bool (*checked)(const Target&) = nullptr;
};

template <class Target>
class CommandTable {
public:
    CommandTable(std::initializer_list<CommandRow<Target>> rows) : m_rows(rows) {}

    const CommandRow<Target>* Find(int id) const {
        for (const CommandRow<Target>& row : m_rows)
            if (row.id == id) return &row;
        return nullptr;
    }
    // The state of id for target; false when the table has no such row.
    bool Update(const Target& target, int id, CommandState& state) const {
        const CommandRow<Target>* row = Find(id);
        if (!row) return false;
        state.enabled = !row->enabled || row->enabled(target);
        if (row->checked) state.checked = row->checked(target);
        return true;
    }
    // Carries id out on target; false when the table has no handler for it.
    bool Run(Target& target, int id) const {
        const CommandRow<Target>* row = Find(id);
        if (!row || !row->run) return false;
        row->run(target);
        return true;
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const CommandRow<Target>& row : m_rows) ids.push_back(row.id);
        return ids;
    }

private:
    std::vector<CommandRow<Target>> m_rows;
};

}  // namespace lab
