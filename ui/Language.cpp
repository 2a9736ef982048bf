// SPDX-License-Identifier: MIT
#include "ui/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

#include <algorithm>

namespace quintumble {

namespace {

// Where the build puts the game's catalogues among the program's resources.
QString catalogueFor(const QString& language) {
    return QStringLiteral(":/i18n/quintumble_%1.qm").arg(language);
}

// A locale's language in lower case and its territory in upper case, from a name such as
// "de_AT.UTF-8", "sr_RS@latin", "pt-BR" or "C.UTF-8". The codeset and the modifier are dropped;
// so is a script, as in Qt's "pt-Latn-BR".
struct LocaleName {
    QString language;
    QString territory;
};

LocaleName parseLocaleName(const QString& name) {
    QString base = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QStringList parts = base.replace(QLatin1Char('-'), QLatin1Char('_'))
                                  .split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    LocaleName parsed{parts.first().toLower(), {}};
    // A territory is two letters or three digits; four letters are a script.
    if (parts.size() > 1 && (parts.last().size() == 2 || parts.last().size() == 3))
        parsed.territory = parts.last().toUpper();
    return parsed;
}

// Where a language has no catalogue of its own, the catalogues its readers read best, in turn.
struct Nearest {
    const char* language;
    const char* catalogue;
};
constexpr Nearest kNearest[] = {
    {"pt", "pt_BR"}, // the Portuguese of Portugal, Angola, Mozambique ...
    {"nn", "nb"},    // Norwegian Nynorsk readers all read Bokmål
    {"no", "nb"},    // Norwegian with no written standard named
};

} // namespace

QStringList desktopLanguages() {
    QStringList wanted =
        qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The locale comes last: LANGUAGE only puts languages before it, so a LANGUAGE the game
    // cannot serve at all leaves the player with their locale's language, not with English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty()) {
            wanted << locale;
            break;
        }
    }
    return wanted;
}

QString chooseLanguage(const QStringList& wanted,
                       const std::function<bool(const QString&)>& translated) {
    for (const QString& entry : wanted) {
        const LocaleName name = parseLocaleName(entry);
        if (name.language.isEmpty())
            continue;
        if (name.language == QLatin1String("c") || name.language == QLatin1String("posix") ||
            name.language == QLatin1String("en"))
            return {};
        if (!name.territory.isEmpty()) {
            const QString withTerritory = name.language + QLatin1Char('_') + name.territory;
            if (translated(withTerritory))
                return withTerritory;
        }
        if (translated(name.language))
            return name.language;
        for (const Nearest& nearest : kNearest)
            if (name.language == QLatin1String(nearest.language) &&
                translated(QLatin1String(nearest.catalogue)))
                return QLatin1String(nearest.catalogue);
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
    const QString language = chooseLanguage(desktopLanguages(), &isTranslatedInto);
    if (language.isEmpty())
        return nullptr;
    return std::make_unique<LanguageCatalogues>(language);
}

} // namespace quintumble
