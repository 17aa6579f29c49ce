#pragma once

#include "document_windows/StandardIds.h"

// Numeric identifiers of the program's icons and strings, by which the resource tables in this
// folder are looked up.
namespace resources {

// Icon of the main window, and the main window title.
constexpr int IDR_MAINFRAME = 128;
// Icon and document strings of a document window.
constexpr int IDR_QUORVTYPE = 129;

constexpr int IDS_APP_TITLE = 57344; // "Quorvel", the caption of message boxes
using framework::IDS_IDLE_MESSAGE;   // "For Help, press F1"
constexpr int ID_INDICATOR_CAPS = 59137;
constexpr int ID_INDICATOR_NUM = 59138;
constexpr int ID_INDICATOR_SCRL = 59139;

} // namespace resources
