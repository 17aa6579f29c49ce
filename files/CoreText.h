#pragma once

// The core's texts that a user reads, marked where they are written: CORE_TEXT(kCoreTextContext
// spelled out, "text") is the text itself. Qt's lupdate reads CORE_TEXT as QT_TRANSLATE_NOOP
// (the build tells it so, cmake/TranslationTemplate.cmake) and puts the text in the
// translation template under that context; the user interface translates it where it shows
// it (framework::CoreText). The context is written out at every mark because lupdate reads
// only literals.
#define CORE_TEXT(context, text) text

// The one context of the core's texts: a message reaches the user interface as its text alone.
inline constexpr const char* kCoreTextContext = "Core";
