#pragma once

// Marks a text of the core that a user reads: CORE_TEXT("Core", "text") is "text" itself.
// Qt's lupdate reads CORE_TEXT as QT_TRANSLATE_NOOP (cmake/TranslationTemplate.cmake tells it
// so) and puts the text in the translation template under the context "Core"; the user
// interface translates the text where it shows it (framework::CoreText). The context, always
// kCoreTextContext, is written out at every mark because lupdate reads only literals.
#define CORE_TEXT(context, text) text

// The one context of the core's texts: a message reaches the user interface as its text alone.
inline constexpr const char* kCoreTextContext = "Core";
