#include "shell/HelpBrowser.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The help pages are built into the program's static library, whose resource initialiser
// the linker would otherwise drop; the macro must be used outside namespaces.
static void InitHelpResources() {
    Q_INIT_RESOURCE(help);
}

HelpBrowser::HelpBrowser(QWidget* parent) : QWidget(parent, Qt::Window) {
    InitHelpResources();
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
        if (title.isEmpty()) {
            setWindowTitle(tr("Quorvel Help"));
        } else {
            //: %1 is the title of the help page shown.
            setWindowTitle(tr("Quorvel Help - %1").arg(title));
        }
    });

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
    browser->setSource(QUrl("qrc:/help/" + page));
    show();
    raise();
    activateWindow();
    // The page takes Page Down and the arrows at once, without a click into it first.
    browser->setFocus(Qt::OtherFocusReason);
}

QString HelpBrowser::CurrentPage() const {
    return browser->source().fileName();
}
