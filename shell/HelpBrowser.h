#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// The program's help: a window of its own with the pages built into the program, linked to
// one another, with Contents, Back and Forward; Ctrl+W and Escape close it.
class HelpBrowser : public QWidget {
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // Shows the window with the given page ("index.html", "playing.html"...), raised.
    void ShowTopic(const QString& page);

    QString CurrentPage() const;
    QTextBrowser* Browser() const { return browser; }

private:
    QTextBrowser* browser;
};
