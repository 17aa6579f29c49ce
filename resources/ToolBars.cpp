/*
 * Builds the one toolbar at the first call and returns it for its id, or a shared empty toolbar
 * for other ids.
 */
#include "resources/ToolBars.h"

#include "resources/Images.h"
#include "resources/ResourceIds.h"

namespace resources {

const framework::ToolBarTemplate& LoadToolBar(int id) {
    // Asking for the image path also registers the images.
    static const framework::ToolBarTemplate mainFrame{
        IDR_MAINFRAME,
        QSize(16, 15),
        ToolBarImagePath(IDR_MAINFRAME),
        {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, framework::ToolBarTemplate::kSeparator,
         ID_APP_ABOUT, ID_CONTEXT_HELP, framework::ToolBarTemplate::kSeparator, ID_PLAY_TAKE_BACK}};
    static const framework::ToolBarTemplate none;
    return id == IDR_MAINFRAME ? mainFrame : none;
}

} // namespace resources
