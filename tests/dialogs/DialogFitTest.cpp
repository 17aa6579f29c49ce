// Every dialog of the program and its message boxes with the platform's fonts: no text is cut
// by its control, even the widest the program can put there, and no control covers another,
// save a frame or tab control and what lies inside it. Registered once at the normal scale
// and once with QT_SCALE_FACTOR=2. With QUORVEL_DIALOG_SCREENSHOTS naming a folder, each
// dialog is also saved there as it shows.
#include "dialogs/CBehaviourDlg.h"
#include "dialogs/CPlayersDlg.h"
#include "dialogs/CResultsDlg.h"
#include "dialogs/CStatisticsDlg.h"
#include "dialogs/CTableDlg.h"
#include "document_windows/MessageBox.h"
#include "shell/CAboutDlg.h"
#include "tests/support/DialogClosing.h"
#include "tests/support/ModalAnswerer.h"

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The widest contents of the value fields. A count is any 32-bit number (saved games and the
// history file carry them), a table dimension any positive one; the time is a 32-bit clock
// difference in whole seconds; a name is as long as the players' name field shows, 22 average
// characters.
const QString kName = "Maximilian Oberhausner";
const QString kCount = "-2147483648";

struct Fill {
    const char* name;
    QString text;
};

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    std::vector<Fill> widest; // texts put into value fields after the dialog has started
};

template <class Dialog>
std::unique_ptr<QDialog> Make() {
    return std::make_unique<Dialog>();
}

std::unique_ptr<QDialog> Results(const QString& winner) {
    return std::make_unique<CResultsDlg>(CResultsDlg::Rows{
        kName, "Computer", winner, "-2147483648 + -2147483648", "-2147483 seconds"});
}

std::unique_ptr<QDialog> Table() {
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    return std::make_unique<CTableDlg>(CTableDlg::Values{kLargest, kLargest, kLargest});
}

std::unique_ptr<QDialog> Players() {
    CPlayersDlg::Values names;
    names.player1Name = kName;
    names.player2Name = kName;
    return std::make_unique<CPlayersDlg>(names);
}

const DialogCase kDialogs[] = {
    {"about", Make<CAboutDlg>, {}},
    {"players", Players, {}},
    {"table", Table, {}},
    {"results", [] { return Results("nobody (game aborted)"); }, {}},
    {"results-named-winner", [] { return Results(kName); }, {}},
    {"statistics",
     Make<CStatisticsDlg>,
     {{"games", kCount},
      {"wins", kCount},
      {"losses", kCount},
      {"aborts", kCount},
      {"winRate", "-214748364800 %"},
      {"lastGame", "28.12.2026"}}},
    {"behaviour", Make<CBehaviourDlg>, {}},
};

// What of a control's text does not fit, or an empty string.
QString CutText(const QWidget& control) {
    const QFontMetrics metrics(control.font());
    const auto tooWide = [&metrics](const QString& text, int room) {
        for (const QString& line : text.split('\n')) {
            if (metrics.horizontalAdvance(line) > room) {
                return line;
            }
        }
        return QString();
    };
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (!label->pixmap().isNull()) {
            return QString();
        }
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const QRect needed =
                metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text());
            return needed.height() > room.height() ? label->text() : QString();
        }
        const auto lines = label->text().split('\n').size();
        if (lines * metrics.height() > room.height()) {
            return label->text();
        }
        return tooWide(label->text(), room.width());
    }
    // Buttons of every kind, with their mark, and frames with their title say what they need.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->sizeHint().width() > button->width() ? button->text() : QString();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return box->minimumSizeHint().width() > box->width() ? box->title() : QString();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QRect contents =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        // QLineEdit keeps two pixels clear on either side of its text.
        return tooWide(edit->text(), contents.width() - 4);
    }
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&control)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            const QRect place = tabs->tabBar()->tabRect(tab);
            if (!tabs->rect().contains(place) ||
                metrics.horizontalAdvance(tabs->tabText(tab)) > place.width()) {
                return tabs->tabText(tab);
            }
        }
    }
    return QString();
}

// A frame or tab control holds what lies wholly inside it.
bool Surrounds(const QWidget& outer, const QWidget& inner) {
    return (qobject_cast<const QGroupBox*>(&outer) != nullptr ||
            qobject_cast<const QTabWidget*>(&outer) != nullptr) &&
           outer.geometry().contains(inner.geometry());
}

QString Describe(const QWidget& control) {
    const QString text = testsupport::TextOf(control);
    const QRect place = control.geometry();
    return QString("%1 \"%2\" at %3,%4 %5x%6")
        .arg(control.metaObject()->className(), text)
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

// Checks the window's own controls (those of a message box's layout included).
void ExpectEverythingFits(QWidget& window, const char* name) {
    QList<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow()) {
            controls << child;
        }
    }
    ASSERT_FALSE(controls.isEmpty()) << name;
    for (QWidget* control : controls) {
        EXPECT_TRUE(window.rect().contains(control->geometry()))
            << name << ": " << Describe(*control).toStdString() << " leaves the window";
        EXPECT_EQ(CutText(*control), QString()) << name << ": " << Describe(*control).toStdString();
    }
    for (qsizetype first = 0; first < controls.size(); ++first) {
        for (qsizetype second = first + 1; second < controls.size(); ++second) {
            const QWidget& a = *controls[first];
            const QWidget& b = *controls[second];
            if (!a.geometry().intersects(b.geometry()) || Surrounds(a, b) || Surrounds(b, a)) {
                continue;
            }
            ADD_FAILURE() << name << ": " << Describe(a).toStdString() << " overlaps "
                          << Describe(b).toStdString();
        }
    }
}

void SaveScreenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("QUORVEL_DIALOG_SCREENSHOTS");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
    EXPECT_TRUE(window.grab().save(QString("%1/%2-scale%3.png").arg(folder, name, scale)));
}

class DialogFit : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DialogFit, ShowsEveryTextWholeAndNoControlCoversAnother) {
    const DialogCase& test = GetParam();
    std::unique_ptr<QDialog> dialog = test.make();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    for (const Fill& fill : test.widest) {
        testsupport::Item<QLabel>(dialog.get(), fill.name)->setText(fill.text);
    }
    ExpectEverythingFits(*dialog, test.name);
    SaveScreenshot(*dialog, test.name);
    dialog->reject();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFit, ::testing::ValuesIn(kDialogs), [](const auto& info) {
    QString name = info.param.name;
    return name.remove('-').toStdString();
});

struct MessageCase {
    const char* name;
    std::function<void()> show;
};

const MessageCase kMessages[] = {
    {"during-a-game",
     [] {
         framework::AppMessageBox("This option is not available during a game.\nYou have to "
                                  "abort this game first.");
     }},
    {"reset-statistics",
     [] {
         framework::OwnedMessageBox(nullptr, "Are you sure you want to delete current statistics?",
                                    "Quorvel", QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::Question);
     }},
    {"not-an-integer",
     [] {
         framework::AppMessageBox("Please enter an integer.", QMessageBox::Ok,
                                  QMessageBox::Warning);
     }},
    {"out-of-range",
     [] {
         framework::AppMessageBox("Please enter an integer between 1 and 99.", QMessageBox::Ok,
                                  QMessageBox::Warning);
     }},
    {"save-changes",
     [] {
         framework::AppMessageBox("Save changes to Quorve1?",
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
     }},
};

class MessageFit : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MessageFit, ShowsItsTextAndButtonsWhole) {
    const MessageCase& test = GetParam();
    testsupport::ModalAnswerer answerer;
    answerer.ExpectAction([&test](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        ExpectEverythingFits(*box, test.name);
        SaveScreenshot(*box, test.name);
        box->reject();
    });
    test.show();
    EXPECT_TRUE(answerer.Done());
}

INSTANTIATE_TEST_SUITE_P(Messages, MessageFit, ::testing::ValuesIn(kMessages),
                         [](const auto& info) {
                             QString name = info.param.name;
                             return name.remove('-').toStdString();
                         });

} // namespace
