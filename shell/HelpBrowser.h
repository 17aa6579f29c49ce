#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// The program's help: a window of its own with the pages built into the program, linked to
// one another, with Contents, Back and Forward; Ctrl+W and Escape close it. For a screen
// reader the page is named by its title, has a caret that the arrows move line by line, and
// the page shown and the link Tab reaches are told as the window's notification.
class HelpBrowser : public QWidget {
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // Shows the window with the given page ("index.html", "playing.html"...), raised.
    void ShowTopic(const QString& page);

    QString CurrentPage() const;
    QTextBrowser* Browser() const { return browser; }

    // What the window last told assistive technology as a notification: the page shown
    // ("Page: How to play") or the link Tab has reached ("Link: Settings").
    QString Notice() const { return notice; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TellLink();
    void Tell(const QString& text);

    QTextBrowser* browser;
    QString notice;
};
