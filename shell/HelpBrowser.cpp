#include "shell/HelpBrowser.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The help window as assistive technology sees it: Qt's own, with one more child after the
// others, the notification of the window's notice, which screen readers speak as it shows.
class HelpNoticeAccessible : public QAccessibleInterface {
public:
    explicit HelpNoticeAccessible(HelpBrowser* help) : help(help) {}
    bool isValid() const override { return help != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return help != nullptr ? help->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(help.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && help != nullptr ? help->Notice() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<HelpBrowser> help;
};

class HelpWindowAccessible : public QAccessibleWidget {
public:
    explicit HelpWindowAccessible(HelpBrowser* help)
        : QAccessibleWidget(help, QAccessible::Window),
          noticeId(QAccessible::registerAccessibleInterface(new HelpNoticeAccessible(help))) {}
    ~HelpWindowAccessible() override { QAccessible::deleteAccessibleInterface(noticeId); }

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override {
        return index == QAccessibleWidget::childCount() ? QAccessible::accessibleInterface(noticeId)
                                                        : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child == QAccessible::accessibleInterface(noticeId)
                   ? QAccessibleWidget::childCount()
                   : QAccessibleWidget::indexOfChild(child);
    }

private:
    QAccessible::Id noticeId;
};

QAccessibleInterface* HelpFactory(const QString& className, QObject* object) {
    return className == QLatin1String(HelpBrowser::staticMetaObject.className())
               ? new HelpWindowAccessible(static_cast<HelpBrowser*>(object))
               : nullptr;
}

} // namespace

// The help pages are built into the program's static library, whose resource initialiser
// the linker would otherwise drop; the macro must be used outside namespaces.
static void InitHelpResources() {
    Q_INIT_RESOURCE(help);
}

HelpBrowser::HelpBrowser(QWidget* parent) : QWidget(parent, Qt::Window) {
    InitHelpResources();
    static const bool factoryInstalled = (QAccessible::installFactory(&HelpFactory), true);
    (void)factoryInstalled;
    setWindowTitle(tr("Quorvel Help"));
    setObjectName("helpBrowser");

    auto* contents = new QPushButton(tr("&Contents"), this);
    auto* back = new QPushButton(tr("&Back"), this);
    auto* forward = new QPushButton(tr("&Forward"), this);
    browser = new QTextBrowser(this);
    browser->setOpenExternalLinks(false);
    browser->setSearchPaths({":/help"});
    back->setEnabled(false);
    forward->setEnabled(false);

    connect(contents, &QPushButton::clicked, this, [this] { ShowTopic("index.html"); });
    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser->documentTitle();
        browser->setAccessibleName(title);
        //: The help page shown, told to a screen reader: %1 is its title.
        Tell(tr("Page: %1").arg(title));
        if (title.isEmpty()) {
            setWindowTitle(tr("Quorvel Help"));
        } else {
            //: %1 is the title of the help page shown.
            setWindowTitle(tr("Quorvel Help - %1").arg(title));
        }
    });

    // Tab and Shift+Tab select the next or the previous link whole, and no signal tells.
    browser->installEventFilter(this);

    // Closed with the keys that close a window of its kind on Linux desktops.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)}) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser);
    resize(640, 560);
}

void HelpBrowser::ShowTopic(const QString& page) {
    // With assistive technology the page has a caret, which the arrows move line by line and
    // a screen reader follows; Tab still goes from link to link and Enter follows one. Without
    // it the arrows scroll the page, as they always did.
    browser->setTextInteractionFlags(QAccessible::isActive()
                                         ? Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard
                                         : Qt::TextBrowserInteraction);
    browser->setSource(QUrl("qrc:/help/" + page));
    show();
    raise();
    activateWindow();
    // The page takes Page Down and the arrows at once, without a click into it first.
    browser->setFocus(Qt::OtherFocusReason);
}

bool HelpBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == browser && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // Once the browser has moved to the link.
            QMetaObject::invokeMethod(
                this, [this] { TellLink(); }, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpBrowser::TellLink() {
    const QTextCursor cursor = browser->textCursor();
    if (browser->hasFocus() && cursor.hasSelection() && cursor.charFormat().isAnchor()) {
        //: The link Tab has reached in the help, told to a screen reader: %1 its text.
        Tell(tr("Link: %1").arg(cursor.selectedText()));
    }
}

void HelpBrowser::Tell(const QString& text) {
    notice = text;
    if (QAccessible::isActive()) {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(this);
        QAccessibleEvent shown(window->child(window->childCount() - 1), QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

QString HelpBrowser::CurrentPage() const {
    return browser->source().fileName();
}
