/*
 * Holds the keyboard shortcuts of the main frame as pairs of a key sequence and a command id, and
 * hands them out by resource id. Several commands have two shortcuts, such as copy with Ctrl+C and
 * Ctrl+Insert.
 */
#include "resources/Accelerators.h"

#include "resources/ResourceIds.h"

namespace resources {

namespace {

// Ctrl+Z is bound to ID_PLAY_TAKE_BACK, while ID_EDIT_UNDO has Alt+Backspace; a key sequence
// should stand here once, so that it names one command.
framework::AcceleratorTable MainFrameAccelerators() {
    const auto ctrl = Qt::CTRL;
    const auto shift = Qt::SHIFT;
    return {IDR_MAINFRAME,
            {
                {QKeySequence(ctrl | Qt::Key_N), ID_FILE_NEW},
                {QKeySequence(ctrl | Qt::Key_O), ID_FILE_OPEN},
                {QKeySequence(ctrl | Qt::Key_S), ID_FILE_SAVE},
                {QKeySequence(ctrl | Qt::Key_H), ID_VIEW_STATISTICS},
                {QKeySequence(Qt::Key_F2), ID_PLAY_SINGLE},
                {QKeySequence(Qt::Key_F3), ID_PLAY_DOUBLE},
                {QKeySequence(Qt::Key_F4), ID_PLAY_MULTIPLAYER},
                {QKeySequence(Qt::Key_F5), ID_PLAY_ABORT},
                {QKeySequence(ctrl | Qt::Key_P), ID_SETTINGS_PLAYERS},
                {QKeySequence(ctrl | Qt::Key_T), ID_SETTINGS_TABLE},
                {QKeySequence(ctrl | Qt::Key_B), ID_SETTINGS_BEHAVIOUR},
                {QKeySequence(Qt::Key_F1), ID_HELP},
                {QKeySequence(shift | Qt::Key_F1), ID_CONTEXT_HELP},
                {QKeySequence(ctrl | Qt::Key_C), ID_EDIT_COPY},
                {QKeySequence(ctrl | Qt::Key_Insert), ID_EDIT_COPY},
                {QKeySequence(ctrl | Qt::Key_X), ID_EDIT_CUT},
                {QKeySequence(shift | Qt::Key_Delete), ID_EDIT_CUT},
                {QKeySequence(ctrl | Qt::Key_V), ID_EDIT_PASTE},
                {QKeySequence(shift | Qt::Key_Insert), ID_EDIT_PASTE},
                {QKeySequence(ctrl | Qt::Key_Z), ID_PLAY_TAKE_BACK},
                {QKeySequence(Qt::ALT | Qt::Key_Backspace), ID_EDIT_UNDO},
                {QKeySequence(Qt::Key_F6), ID_PLAY_HINT},
                {QKeySequence(shift | Qt::Key_F6), ID_PREV_PANE},
            }};
}

} // namespace

const framework::AcceleratorTable& LoadAccelerators(int id) {
    // Both tables are built on the first call and live until the program ends, so callers may keep
    // the reference. An unknown id gets a reference to an empty table and needs no null check.
    static const framework::AcceleratorTable mainFrame = MainFrameAccelerators();
    static const framework::AcceleratorTable none;
    return id == IDR_MAINFRAME ? mainFrame : none;
}

} // namespace resources
