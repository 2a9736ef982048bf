// SPDX-License-Identifier: MIT
#include "Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

#include <algorithm>

namespace quintumble {

namespace {

// Where the build puts the game's catalogues among the program's resources.
QString catalogueFor(const QString& language) {
    return QStringLiteral(":/i18n/quintumble_%1.qm").arg(language);
}

} // namespace

QString chooseLanguage(const QStringList& uiLanguages,
                       const std::function<bool(const QString&)>& translated) {
    for (const QString& wanted : uiLanguages) {
        // Qt names a language like "de", "de-AT" or "pt-Latn-BR": the language, then maybe a
        // script, then maybe a country.
        const QStringList parts = wanted.split(QLatin1Char('-'));
        const QString code = parts.first().toLower();
        if (code == QLatin1String("c") || code == QLatin1String("posix") ||
            code == QLatin1String("en"))
            return {};
        const QString country = parts.size() > 1 ? parts.last() : QString();
        if (!country.isEmpty() && country.size() <= 3) {
            const QString withCountry = code + QLatin1Char('_') + country.toUpper();
            if (translated(withCountry))
                return withCountry;
        }
        if (translated(code))
            return code;
    }
    return {};
}

int letterHeight(const QString& translated, int designed) {
    bool number = false;
    const int height = translated.toInt(&number);
    if (!number || height > designed || height < std::max(9, designed - 2))
        return designed;
    return height;
}

bool isTranslatedInto(const QString& language) {
    return QFile::exists(catalogueFor(language));
}

LanguageCatalogues::LanguageCatalogues(const QString& language) : language_(language) {
    // Installed last, the game's catalogue is asked first.
    qtLoaded_ = qt_.load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtLoaded_)
        QCoreApplication::installTranslator(&qt_);
    gameLoaded_ = game_.load(catalogueFor(language));
    if (gameLoaded_)
        QCoreApplication::installTranslator(&game_);
}

LanguageCatalogues::~LanguageCatalogues() {
    QCoreApplication::removeTranslator(&game_);
    QCoreApplication::removeTranslator(&qt_);
}

std::unique_ptr<LanguageCatalogues> installPlayersLanguage() {
    const QString language = chooseLanguage(QLocale::system().uiLanguages(), &isTranslatedInto);
    if (language.isEmpty())
        return nullptr;
    return std::make_unique<LanguageCatalogues>(language);
}

} // namespace quintumble
