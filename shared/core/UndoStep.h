#pragma once

// One change to a document as it can be taken back and made again. A step is recorded once the
// document already holds the change, so the first thing the history ever does with it is undo.
//
//     CurveRecord before = doc.Curve(2);
//     doc.Normalise(2);
//     doc.RecordChange(lab::SwapStep("Normaliser la courbe 2",
//                                    [&doc] () -> CurveRecord& { return doc.Curve(2); },
//                                    std::move(before)));
//
// A step keeps only what its change replaced and what it put there, never the whole document.
// An empty step (no actions) only marks the document modified: the history keeps its steps.

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace lab {

struct UndoStep {
    std::string name;            // shown after "Annuler " / "Rétablir " in the menu
    std::function<void()> undo;  // puts back what the change replaced
    std::function<void()> redo;  // makes the change again
};

// A step over one part of the document reached through where() (called at each undo and redo,
// so a part kept in a container is looked up again rather than held by a stale reference). The
// part's value after the change is taken now; before is what it held until then.
template <class Where, class Part>
UndoStep SwapStep(std::string name, Where where, Part before) {
    auto old = std::make_shared<const Part>(std::move(before));
    auto now = std::make_shared<const Part>(where());
    return {std::move(name), [where, old] { where() = *old; }, [where, now] { where() = *now; }};
}

}  // namespace lab
