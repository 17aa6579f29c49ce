# Writes the translation files from the sources: run as a script,
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<top of the sources> -DTS_FILES=<file;...> -P this
# lupdate reads every text that goes through Qt's translation functions (tr,
# QCoreApplication::translate, QT_TRANSLATE_NOOP) in the user-interface folders, and the
# core's texts marked with CORE_TEXT (files/CoreText.h), which it is told to read as
# QT_TRANSLATE_NOOP. A file that does not exist yet is made; one that does keeps its
# translations, and loses the texts the program no longer has. The quorvel_ts target and the
# test of the template run this script alike.
cmake_minimum_required(VERSION 3.25)

# The folders whose texts a user reads. The command-line programs' usage and the engine's
# protocol are not translated: they are read by terminals and tournament managers.
set(folders board_view computer_player dialogs document document_windows files game_session
    resources settings shell)

if(NOT LUPDATE)
    message(FATAL_ERROR "lupdate was not found: install the Debian package qt6-l10n-tools "
                        "(scripts/install-deps.sh does) and configure again")
endif()
set(paths)
foreach(folder IN LISTS folders)
    list(APPEND paths ${SOURCE_DIR}/${folder})
endforeach()
execute_process(
    COMMAND ${LUPDATE} -silent -no-obsolete -locations relative -source-language en
            -extensions cpp,h,ui -tr-function-alias QT_TRANSLATE_NOOP+=CORE_TEXT -I ${SOURCE_DIR}
            ${paths} -ts ${TS_FILES}
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
# lupdate answers 0 also when it warns of a text it cannot place (a tr() in a class without
# Q_OBJECT, whose texts the program looks up under another context): such a text would never
# be translated, so a warning fails here. lupdate does not read the standard headers, so it
# also warns of a specialisation of a standard template (std::is_error_code_enum), which
# holds no text.
string(REGEX REPLACE "[^\n]*: Ignoring definition of undeclared qualified class\n" "" errors
       "${errors}")
string(STRIP "${errors}" errors)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "lupdate failed (${status}):\n${errors}")
endif()
