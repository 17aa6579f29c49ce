// The application's message box and the owned one.
#include "document_windows/MessageBox.h"

#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

TEST(MessageBox, ApplicationBoxIsCaptionedQuorvelAndReturnsTheButton) {
    testsupport::ModalAnswerer answerer;
    // Both answers are queued before the first box opens, since each call blocks until its box is
    // closed. They are used in order.
    answerer.Expect("No").Expect("OK");
    EXPECT_EQ(framework::AppMessageBox("Sure?", QMessageBox::Yes | QMessageBox::No),
              QMessageBox::No);
    // With no buttons given the box has OK alone. The text must come through unchanged, with its
    // line break and its tags as plain characters.
    EXPECT_EQ(framework::AppMessageBox("Line one\nline <b>two</b>"), QMessageBox::Ok);
    ASSERT_TRUE(answerer.Done());
    EXPECT_EQ(answerer.seen()[0].caption, "Quorvel");
    EXPECT_EQ(answerer.seen()[0].buttons, (QStringList{"Yes", "No"}));
    EXPECT_EQ(answerer.seen()[1].caption, "Quorvel");
    EXPECT_EQ(answerer.seen()[1].text, "Line one\nline <b>two</b>");
}

// NoIcon means that the box picks one: Warning for OK alone, Question for Yes and No. An icon that
// is given wins over that choice, as Information does with OK.
TEST(MessageBox, IconsFollowTheButtonsUnlessGiven) {
    struct Case {
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon given;
        QMessageBox::Icon shown;
    };
    const Case cases[] = {
        {QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Warning},
        {QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon, QMessageBox::Question},
        {QMessageBox::Ok, QMessageBox::Information, QMessageBox::Information},
    };
    for (const Case& test : cases) {
        testsupport::ModalAnswerer answerer;
        QMessageBox::Icon seen = QMessageBox::NoIcon;
        // The icon can be read only while the box is open, so the action reads it first and then
        // clicks a button, which lets AppMessageBox return.
        answerer.ExpectAction([&seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            seen = box->icon();
            box->buttons().first()->click();
        });
        framework::AppMessageBox("text", test.buttons, test.given);
        EXPECT_EQ(seen, test.shown);
    }
}

TEST(MessageBox, OwnedBoxHasItsOwnCaptionAndExactlyTheIconGiven) {
    QWidget owner;
    testsupport::ModalAnswerer answerer;
    // Starts as Warning, so the NoIcon expected at the end can only have come from the box. Here
    // NoIcon is taken literally, although the same buttons get Question in the application's box.
    QMessageBox::Icon seen = QMessageBox::Warning;
    QWidget* parent = nullptr;
    answerer.ExpectAction([&seen, &parent](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen = box->icon();
        // Read while the box exists, to check that it belongs to the window passed in.
        parent = box->parentWidget();
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(framework::OwnedMessageBox(&owner, "Abort?", "Quorvel Note",
                                         QMessageBox::Yes | QMessageBox::No),
              QMessageBox::Yes);
    ASSERT_TRUE(answerer.Done());
    EXPECT_EQ(answerer.seen()[0].caption, "Quorvel Note");
    EXPECT_EQ(seen, QMessageBox::NoIcon);
    EXPECT_EQ(parent, &owner);
}
