#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

// Installs the program's translation of the locale's languages (QLocale::uiLanguages, in
// their order: quorvel_de_AT.qm, then quorvel_de.qm...) from `folder`, and with it Qt's own
// (the buttons of Qt's dialogs) from Qt's translations. Nothing when the program has no
// translation of them: its texts then stay English, Qt's included. The translators must
// outlive the application's use of them. True when the program's translation was installed.
inline bool InstallTranslation(const QLocale& locale, const QString& folder, QTranslator& own,
                               QTranslator& qt) {
    if (!own.load(locale, QStringLiteral("quorvel"), QStringLiteral("_"), folder)) {
        return false;
    }
    QCoreApplication::installTranslator(&own);
    if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt);
    }
    return true;
}
