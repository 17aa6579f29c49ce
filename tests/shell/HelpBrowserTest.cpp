/*
 * Opens the help window on its own, without the main window, and drives it through page names,
 * links, the Back button and real keys. The page shown, the window title, the Back history and the
 * notice for screen readers must move together when a topic changes. The tests that send keys wait
 * for the window to be active first, because keys go to whichever widget has the focus in it.
 */
#include "shell/HelpBrowser.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {
const QStringList kPages{"index.html",    "playing.html", "commands.html",
                         "settings.html", "files.html",   "keyboard.html"};
}

TEST(HelpBrowser, EveryPageHasATitleAndEveryLinkLeadsToAPageOrAnchorThatExists) {
    HelpBrowser help;
    for (const QString& page : kPages) {
        help.ShowTopic(page);
        EXPECT_EQ(help.CurrentPage(), page);
        EXPECT_FALSE(help.Browser()->documentTitle().isEmpty()) << page.toStdString();
        EXPECT_GT(help.Browser()->toPlainText().size(), 300) << page.toStdString();

        QFile source(":/help/" + page);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(source.readAll());
        // For a link such as href="files.html#types" the first capture is files.html and the third
        // is types; a link without an anchor leaves the third empty, so just the page's existence
        // is tested.
        const QRegularExpression link("href=\"([a-z]+\\.html)(#([a-z]+))?\"");
        for (auto match = link.globalMatch(html); match.hasNext();) {
            const auto found = match.next();
            QFile target(":/help/" + found.captured(1));
            ASSERT_TRUE(target.open(QIODevice::ReadOnly)) << found.captured(0).toStdString();
            if (!found.captured(3).isEmpty()) {
                EXPECT_TRUE(target.readAll().contains("id=\"" + found.captured(3).toUtf8() + "\""))
                    << found.captured(0).toStdString();
            }
        }
    }
}

TEST(HelpBrowser, FollowsALinkAndGoesBackWithItsButton) {
    HelpBrowser help;
    help.ShowTopic("index.html");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_TRUE(help.windowTitle().startsWith("Quorvel Help"));
    help.Browser()->setSource(QUrl("playing.html"));
    EXPECT_EQ(help.CurrentPage(), "playing.html");
    EXPECT_EQ(help.windowTitle(), "Quorvel Help - How to play");

    // The button is found by its text with the mnemonic sign. Back on the first page there is
    // nothing left to return to, so it must be disabled again.
    QPushButton* back = nullptr;
    for (auto* button : help.findChildren<QPushButton*>()) {
        if (button->text() == "&Back") {
            back = button;
        }
    }
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(help.CurrentPage(), "index.html");
    EXPECT_FALSE(back->isEnabled());
}

TEST(HelpBrowser, TakesPageDownAndTheArrowsAsSoonAsItOpens) {
    HelpBrowser help;
    // The window is kept small so that the page is longer than its view; with nothing to scroll,
    // the keys below could not move the bar.
    help.resize(400, 200);
    help.ShowTopic("playing.html");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    QScrollBar* scroll = help.Browser()->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    // The keys go to the window as the keyboard sends them, not to a chosen widget.
    QTest::keyClick(help.windowHandle(), Qt::Key_PageDown);
    const int afterPage = scroll->value();
    EXPECT_GT(afterPage, 0);
    QTest::keyClick(help.windowHandle(), Qt::Key_Down);
    EXPECT_GT(scroll->value(), afterPage);
}

// What a screen reader is told as the help's notification: the page shown, and the link that
// Tab reaches, which Enter follows.
TEST(HelpBrowser, TellsThePageShownAndTheLinkTabReaches) {
    HelpBrowser help;
    help.ShowTopic("index.html");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    EXPECT_EQ(help.Notice(), "Page: Quorvel Help");
    EXPECT_EQ(help.Browser()->accessibleName(), "Quorvel Help");
    // Tab moves the focus to the first link of the index page, which Return then follows. The
    // notice must name the link first, then the new page.
    QTest::keyClick(help.windowHandle(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(help.Notice(), "Link: How to play");
    QTest::keyClick(help.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(help.CurrentPage(), "playing.html");
    EXPECT_EQ(help.Notice(), "Page: How to play");
}
