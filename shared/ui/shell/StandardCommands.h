#pragma once

// Numbers and French prompts of the framework's own commands, shared by both programs.
// A prompt is "status-bar text\ntooltip"; ApplyPrompt() puts both halves on an action. Prompts
// are marked QT_TRANSLATE_NOOP("lab::Prompt", ...) and shown translated in that context.

class QAction;
class QString;

namespace lab {

enum StandardCommand : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,  // the recent files are 57616 .. 57616 + count - 1
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

// The framework's French prompt of a standard command; nullptr for other numbers.
const char* StandardPrompt(int id);

// Sets the status tip (text before '\n') and the tooltip (text after it, if any).
void ApplyPrompt(QAction* action, const QString& prompt);

}  // namespace lab
