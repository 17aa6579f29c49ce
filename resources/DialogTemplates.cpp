/*
 * Describes the program's six dialogs as data: captions, sizes and lists of controls with their
 * positions, styles and texts. Each dialog has a function that builds its template from Control
 * entries, wrapped in Field where the program fills in a value and in Named where assistive
 * technology needs a clearer name. Dialog puts the list together with the caption, the size and
 * the common font. LoadDialog builds all the templates once and gives out references by id, so the
 * functions here run a single time.
 */
#include "resources/DialogTemplates.h"

#include "resources/Images.h"
#include "resources/ResourceIds.h"

namespace resources {

namespace {

using framework::ControlKind;
using framework::ControlTemplate;
using framework::DialogTemplate;
using Kind = framework::ControlKind;

// For the columns, lines and size fields of the table settings; digits only, so a minus sign
// cannot be typed.
constexpr unsigned kNumberField = framework::StyleDigitsOnly | framework::StyleAutoHScroll;
// An edit field that serves as a color swatch: read-only and disabled, so it takes no typing, and
// the color is changed with the button beside it.
constexpr unsigned kSampleField = framework::StyleNoBorder | framework::StyleReadOnly |
                                  framework::StyleMultiLine | framework::StyleDisabled |
                                  framework::StyleColorSample;
constexpr unsigned kAuto = framework::StyleAuto;
// Goes on the first radio button of a set, with kAuto on the ones after it. Two sets in one
// dialog, such as the symbols of player 1 and player 2, stay apart only through this flag.
constexpr unsigned kAutoGroup = framework::StyleAuto | framework::StyleGroup;
constexpr unsigned kDefault = framework::StyleDefault;

// The widest texts the program shows in its value fields, one a line: a count is any 32-bit
// number, a table dimension any positive one; a name as long as the players' name field shows
// (about 22 average characters); the game time is a 32-bit millisecond difference in whole seconds;
// the win rate is computed in 64 bits from two 32-bit counts; the last game is a date the program
// wrote.
const char* const kWidestCount = "-2147483648";
const char* const kWidestName = "Maximilian Oberhausner";
// Two candidates, a name and the text for an aborted game, because which one is wider depends on
// the font.
const char* const kWidestWinner = "Maximilian Oberhausner\nnobody (game aborted)";
// Two counts joined by a plus sign, each at its longest: the minus sign makes -2147483648 one
// character longer than 2147483647.
const char* const kWidestMoves = "-2147483648 + -2147483648";
// The lowest 32-bit value, -2147483648 milliseconds, divided by 1000 and cut to whole seconds.
const char* const kWidestTime = "-2147483 seconds";
// The lowest 32-bit count times 100, as a percentage of one game: -2147483648 * 100 =
// -214748364800.
const char* const kWidestWinRate = "-214748364800 %";
const char* const kWidestDate = "28.12.2026";
const char* const kWidestDimension = "2147483647";

// The base of every entry in the lists below. Texts are read as Latin-1, so a literal with
// characters outside it would come out wrong. The widest value and the accessible name start
// empty; Field and Named set them.
ControlTemplate Control(int id, Kind kind, const char* text, int x, int y, int width, int height,
                        unsigned style = 0) {
    return {id,        kind,     QString::fromLatin1(text), QRect(x, y, width, height), style,
            QString(), QString()};
}

// A field the program fills, with the widest texts it puts there.
ControlTemplate Field(ControlTemplate control, const char* widest) {
    // Works on its own copy and returns it, so it can wrap a temporary. Field and Named set
    // different members and can be nested in either order.
    control.widestValue = QString::fromLatin1(widest);
    return control;
}

// A control whose own text (or the lack of one) does not say what it sets, with the name
// assistive technology reads for it: the label before it, the player it belongs to.
ControlTemplate Named(ControlTemplate control, const char* name) {
    control.accessibleName = QString::fromLatin1(name);
    return control;
}

// Takes the list by value and moves it into the template. Width and height are in the same units
// as the positions of the controls.
DialogTemplate Dialog(int id, const char* caption, int width, int height,
                      std::vector<ControlTemplate> controls) {
    return {id, QString::fromLatin1(caption), QSize(width, height), "MS Sans Serif",
            8,  std::move(controls)};
}

DialogTemplate About() {
    DialogTemplate about = Dialog(
        IDD_ABOUTBOX, "About Quorvel", 157, 66,
        {Control(IDC_STATIC, Kind::Icon, "", 11, 17, 20, 20),
         Control(IDC_STATIC, Kind::Label, "Quorvel Version 4.0", 40, 10, 110, 8),
         Control(IDC_STATIC, Kind::Label, "Five in a row, X against O", 40, 20, 110, 8),
         Control(IDC_STATIC, Kind::Label, "against the computer or a friend", 40, 30, 110, 8),
         Control(IDC_OK, Kind::PushButton, "OK", 7, 45, 143, 14,
                 kDefault | framework::StyleGroup)});
    // The icon's path comes from a call, so it is set after the list is built. This relies on the
    // icon being the first control; an entry put before it would receive the path instead.
    about.controls[0].text = IconPath(IDR_MAINFRAME);
    return about;
}

// Five rows 17 units apart, from 17 to 85, with labels at x 19 and values at x 96. The empty
// fields are filled by the program and carry the widest text of their kind. The group box and the
// button keep a margin of 7 units: the button ends at 105 + 14 = 119 of 126.
DialogTemplate Results() {
    return Dialog(IDD_RESULTS, "Quorvel results", 187, 126,
                  {Control(IDC_STATIC, Kind::GroupBox, "", 7, 7, 173, 93),
                   Control(IDC_STATIC, Kind::Label, "Player 1 Name", 19, 17, 70, 8),
                   Field(Control(IDC_RESULT_PLAYER1, Kind::Label, "", 96, 17, 73, 8), kWidestName),
                   Control(IDC_STATIC, Kind::Label, "Player 2 Name", 19, 34, 70, 8),
                   Field(Control(IDC_RESULT_PLAYER2, Kind::Label, "", 96, 34, 73, 8), kWidestName),
                   Control(IDC_STATIC, Kind::Label, "Winner", 19, 51, 70, 8),
                   Field(Control(IDC_RESULT_WINNER, Kind::Label, "", 96, 51, 73, 8), kWidestWinner),
                   Control(IDC_STATIC, Kind::Label, "Moves", 19, 68, 70, 8),
                   Field(Control(IDC_RESULT_MOVES, Kind::Label, "", 96, 68, 73, 8), kWidestMoves),
                   Control(IDC_STATIC, Kind::Label, "Game Time", 19, 85, 70, 8),
                   Field(Control(IDC_RESULT_TIME, Kind::Label, "", 96, 85, 73, 8), kWidestTime),
                   Control(IDC_OK, Kind::PushButton, "OK", 7, 105, 173, 14, kDefault)});
}

// Six pairs of a label and a value, 25 units apart. The last value ends at 158 + 11 = 169, inside
// the tab, which reaches from 7 to 175; another pair needs a taller tab and dialog, and the
// buttons and their frame moved down.
DialogTemplate Statistics() {
    const auto label = [](const char* text, int y) {
        return Control(IDC_STATIC, Kind::Label, text, 13, y, 116, 8);
    };
    // Sits 11 units below its label, as with 22 and 33 for the games. The four counts use the
    // default widest text; the win rate and the date pass their own. The bracketed text is a
    // placeholder.
    const auto value = [](int id, int y, const char* widest = kWidestCount) {
        return Field(Control(id, Kind::CenteredLabel, "[...]", 13, y, 116, 11), widest);
    };
    return Dialog(IDD_STATISTICS, "Statistics", 144, 210,
                  {label("Games", 22), value(IDC_STAT_GAMES, 33), label("Wins", 47),
                   value(IDC_STAT_WINS, 58), label("Losses", 72), value(IDC_STAT_LOSSES, 83),
                   label("Aborts", 97), value(IDC_STAT_ABORTS, 108), label("Win rate", 122),
                   value(IDC_STAT_WIN_RATE, 133, kWidestWinRate), label("Last game", 147),
                   value(IDC_STAT_LAST_GAME, 158, kWidestDate),
                   Control(IDC_OK, Kind::PushButton, "OK", 13, 184, 50, 14, kDefault),
                   Control(IDC_RESET, Kind::PushButton, "Reset", 81, 184, 50, 14),
                   Control(IDC_STATIC, Kind::GroupBox, "", 7, 175, 130, 28),
                   Control(IDC_STATISTICS_TAB, Kind::Tab, "", 7, 7, 130, 168)});
}

// The group boxes stand in the order name, symbol, first player, colors and buttons, with 3 units
// between them, though the list has the first player's box near its end. Labels start 3 units
// below the 14 unit high controls of their color row, which centers them: 171 + 4 and 168 + 7 are
// both 175. Captions such as "X" and "Change" repeat, so each of these controls has an accessible
// name that says whose it is.
DialogTemplate Players() {
    // Lets a name be longer than the 89 units of the field, which then scrolls.
    constexpr unsigned kNameField = framework::StyleAutoHScroll;
    return Dialog(
        IDD_PLAYERS, "Settings - Players", 189, 270,
        {Control(IDC_OK, Kind::PushButton, "OK", 14, 242, 50, 14, kDefault),
         Control(IDC_CANCEL, Kind::PushButton, "Cancel", 127, 242, 50, 14),
         Control(IDC_STATIC, Kind::GroupBox, "Name", 7, 7, 175, 54),
         Control(IDC_STATIC, Kind::Label, "Player 1", 19, 21, 26, 8),
         Named(Control(IDC_PLAYER1_NAME, Kind::Edit, "", 77, 18, 89, 14, kNameField),
               "Player 1 name"),
         Control(IDC_STATIC, Kind::Label, "Player 2", 19, 40, 26, 8),
         Named(Control(IDC_PLAYER2_NAME, Kind::Edit, "", 77, 38, 89, 14, kNameField),
               "Player 2 name"),
         Control(IDC_STATIC, Kind::GroupBox, "Symbol", 7, 64, 175, 42),
         Control(IDC_STATIC, Kind::Label, "Player 1", 19, 76, 26, 8),
         Control(IDC_STATIC, Kind::Label, "Player 2 (Computer)", 19, 91, 62, 8),
         Named(Control(IDC_SYMBOL1_X, Kind::RadioButton, "X", 103, 76, 21, 10, kAutoGroup),
               "Player 1 plays X"),
         Named(Control(IDC_SYMBOL1_O, Kind::RadioButton, "O", 145, 76, 21, 10, kAuto),
               "Player 1 plays O"),
         Named(Control(IDC_SYMBOL2_X, Kind::RadioButton, "X", 103, 91, 21, 10, kAutoGroup),
               "Player 2 (Computer) plays X"),
         Named(Control(IDC_SYMBOL2_O, Kind::RadioButton, "O", 145, 91, 21, 10, kAuto),
               "Player 2 (Computer) plays O"),
         Control(IDC_STATIC, Kind::GroupBox, "Colors", 7, 142, 175, 88),
         Control(IDC_USE_COLORS, Kind::CheckBox, "Use Colors", 19, 154, 50, 10, kAuto),
         Control(IDC_PLAYER1_COLOR_LABEL, Kind::Label, "Player 1", 19, 171, 26, 8),
         Control(IDC_PLAYER2_COLOR_LABEL, Kind::Label, "Player 2", 19, 191, 26, 8),
         Control(IDC_COMPUTER_COLOR_LABEL, Kind::Label, "CPU", 19, 211, 16, 8),
         Named(Control(IDC_CHANGE_PLAYER1_COLOR, Kind::PushButton, "Change", 125, 168, 50, 14),
               "Change Player 1 color"),
         Named(Control(IDC_CHANGE_PLAYER2_COLOR, Kind::PushButton, "Change", 125, 188, 50, 14),
               "Change Player 2 color"),
         Named(Control(IDC_CHANGE_COMPUTER_COLOR, Kind::PushButton, "Change", 125, 208, 50, 14),
               "Change CPU color"),
         Named(Control(IDC_PLAYER1_SAMPLE, Kind::Edit, "", 73, 168, 40, 14, kSampleField),
               "Player 1 color"),
         Named(Control(IDC_PLAYER2_SAMPLE, Kind::Edit, "", 73, 188, 40, 14, kSampleField),
               "Player 2 color"),
         Named(Control(IDC_COMPUTER_SAMPLE, Kind::Edit, "", 73, 208, 40, 14, kSampleField),
               "CPU color"),
         Control(IDC_STATIC, Kind::GroupBox, "", 7, 233, 175, 28),
         Control(IDC_STATIC, Kind::GroupBox, "Select first player to move", 7, 109, 175, 30),
         Named(
             Control(IDC_FIRST_PLAYER1, Kind::RadioButton, "Player 1", 19, 122, 49, 10, kAutoGroup),
             "Player 1 moves first"),
         Named(Control(IDC_FIRST_PLAYER2, Kind::RadioButton, "Player 2 (Computer)", 102, 122, 74,
                       10, kAuto),
               "Player 2 (Computer) moves first")});
}

// The three number fields are 18 units apart, and each has its arrows at the same height, right at
// its edge: a field from 69 with width 55 ends at 124. A field and its arrows must be moved
// together. "Lines" labels both a dimension and a color here, and the arrows share one text, so
// the accessible names tell them apart.
DialogTemplate Table() {
    return Dialog(
        IDD_TABLE, "Settings - Table", 186, 175,
        {Control(IDC_OK, Kind::PushButton, "OK", 13, 149, 50, 14, kDefault),
         Control(IDC_CANCEL, Kind::PushButton, "Cancel", 123, 149, 50, 14),
         Control(IDC_STATIC, Kind::GroupBox, "Dimensions", 7, 7, 172, 73),
         Control(IDC_STATIC, Kind::Label, "Columns", 17, 22, 28, 8),
         Control(IDC_STATIC, Kind::Label, "Lines", 17, 40, 18, 8),
         Control(IDC_STATIC, Kind::Label, "Size", 17, 58, 14, 8),
         Field(Named(Control(IDC_COLUMNS, Kind::Edit, "", 69, 19, 55, 14, kNumberField), "Columns"),
               kWidestDimension),
         Field(Named(Control(IDC_LINES, Kind::Edit, "", 69, 37, 55, 14, kNumberField), "Lines"),
               kWidestDimension),
         Field(Named(Control(IDC_SIZE, Kind::Edit, "", 69, 55, 55, 14, kNumberField), "Size"),
               kWidestDimension),
         Control(IDC_STATIC, Kind::GroupBox, "Colors", 7, 84, 172, 52),
         Control(IDC_STATIC, Kind::Label, "Background", 17, 97, 40, 8),
         Control(IDC_STATIC, Kind::Label, "Lines", 17, 117, 18, 8),
         Named(Control(IDC_BACKGROUND_SAMPLE, Kind::Edit, "", 69, 94, 43, 14, kSampleField),
               "Background color"),
         Named(Control(IDC_LINE_COLOR_SAMPLE, Kind::Edit, "", 69, 113, 43, 14, kSampleField),
               "Line color"),
         Named(Control(IDC_CHANGE_BACKGROUND, Kind::PushButton, "Change", 122, 94, 50, 14),
               "Change background color"),
         Named(Control(IDC_CHANGE_LINE_COLOR, Kind::PushButton, "Change", 122, 113, 50, 14),
               "Change line color"),
         Control(IDC_STATIC, Kind::GroupBox, "", 7, 140, 172, 28),
         Named(Control(IDC_COLUMNS_SPIN, Kind::UpDown, "Spin1", 125, 19, 11, 14), "Columns arrows"),
         Named(Control(IDC_LINES_SPIN, Kind::UpDown, "Spin1", 125, 37, 11, 14), "Lines arrows"),
         Named(Control(IDC_SIZE_SPIN, Kind::UpDown, "Spin1", 124, 55, 11, 14), "Size arrows")});
}

// The last radio button ends at 115 and the group at 123. A further behaviour means 16 more units
// for the group and the dialog, and the buttons and their frame 16 units lower. It takes kAuto,
// since only the first button of the set carries the group style.
DialogTemplate Behaviour() {
    // Five behaviours in rows 16 units apart, and Master in a sixth row below them: the
    // group, the frame of the buttons and the dialog are one row taller than for five.
    return Dialog(
        IDD_BEHAVIOUR, "Computer behaviour", 148, 162,
        {Control(IDC_OK, Kind::PushButton, "OK", 13, 135, 50, 14, kDefault),
         Control(IDC_CANCEL, Kind::PushButton, "Cancel", 85, 135, 50, 14),
         Control(IDC_STATIC, Kind::GroupBox, "Set the computer behaviour as", 7, 7, 134, 116),
         Control(IDC_AGRESSIVE, Kind::RadioButton, "Agressive", 50, 25, 47, 10, kAutoGroup),
         Control(IDC_PASSIVE, Kind::RadioButton, "Passive", 50, 41, 47, 10, kAuto),
         Control(IDC_CARELESS, Kind::RadioButton, "Careless", 50, 57, 47, 10, kAuto),
         Control(IDC_CRAZY, Kind::RadioButton, "Crazy", 50, 73, 47, 10, kAuto),
         Control(IDC_STATIC, Kind::GroupBox, "", 7, 126, 134, 29),
         Control(IDC_CLASSIC, Kind::RadioButton, "Classic", 50, 89, 38, 10, kAuto),
         Control(IDC_MASTER, Kind::RadioButton, "Master", 50, 105, 38, 10, kAuto)});
}

} // namespace

const DialogTemplate& LoadDialog(int id) {
    // The first call builds all six, whatever id it asks for, and they live until the program
    // ends, so a returned reference can be kept. Being const and shared, they must be copied by a
    // caller who wants to change one.
    static const DialogTemplate about = About();
    static const DialogTemplate players = Players();
    static const DialogTemplate table = Table();
    static const DialogTemplate results = Results();
    static const DialogTemplate statistics = Statistics();
    static const DialogTemplate behaviour = Behaviour();
    // Stands in for an unknown id, so that the function can return a reference in every case. It
    // has no controls; a new dialog needs both a static above and a case below, or it ends up
    // here.
    static const DialogTemplate none;
    switch (id) {
    case IDD_ABOUTBOX:
        return about;
    case IDD_PLAYERS:
        return players;
    case IDD_TABLE:
        return table;
    case IDD_RESULTS:
        return results;
    case IDD_STATISTICS:
        return statistics;
    case IDD_BEHAVIOUR:
        return behaviour;
    default:
        return none;
    }
}

} // namespace resources
