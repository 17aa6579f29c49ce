/*
 * Ties two menu commands to the shared view choices: a command turns its choice over, and the
 * changed signal makes ShowChecks copy the choices back into the check marks. The marks thus
 * follow the choices even when something other than the menu changes them.
 */
#include "shell/ViewChoiceItems.h"

#include "board_view/ViewChoices.h"
#include "resources/ResourceIds.h"
#include "shell/framework/MdiFrame.h"

#include <QAction>

namespace {

void ShowChecks(framework::MdiFrame& frame) {
    const ViewChoices& choices = ViewChoices::Shared();
    // The search goes through all levels below the frame, so an action repeated in several menus
    // is found each time. Actions whose data is not a number are passed over.
    for (QAction* action : frame.findChildren<QAction*>()) {
        bool isCommand = false;
        const int id = action->data().toInt(&isCommand);
        if (isCommand && id == resources::ID_VIEW_LAST_MOVE) {
            action->setCheckable(true);
            action->setChecked(choices.LastMove());
        } else if (isCommand && id == resources::ID_VIEW_LARGE_SYMBOLS) {
            action->setCheckable(true);
            action->setChecked(choices.LargeSymbols());
        }
    }
}

} // namespace

void ConnectViewChoiceItems(framework::MdiFrame& frame) {
    ViewChoices& choices = ViewChoices::Shared();
    choices.Load();
    frame.MapCommand(resources::ID_VIEW_LAST_MOVE,
                     [&choices] { choices.SetLastMove(!choices.LastMove()); });
    frame.MapCommand(resources::ID_VIEW_LARGE_SYMBOLS,
                     [&choices] { choices.SetLargeSymbols(!choices.LargeSymbols()); });
    // The items of both menus follow the choices, whichever way they changed.
    QObject::connect(&choices, &ViewChoices::changed, &frame, [&frame] { ShowChecks(frame); });
    // The choices were loaded before the signal was connected, so the first marks are set here.
    ShowChecks(frame);
}
