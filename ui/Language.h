// SPDX-License-Identifier: MIT
#pragma once

// The player's language: the game's own texts and Qt's stock words ("OK", "Copy") in it.

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>

namespace quintumble {

// The languages the environment asks for, most wanted first, as gettext reads them: each entry
// of LANGUAGE (a list like "nl:de"), then the locale of messages, from the first of LC_ALL,
// LC_MESSAGES and LANG that is set ("de_AT.UTF-8", "C").
QStringList desktopLanguages();

// The first of `wanted` (locale names as desktopLanguages() gives them) that the game speaks,
// as the name of its catalogue ("de", "pt_BR"), or an empty string for English. `translated`
// tells whether a catalogue exists for a name like "de" or "pt_BR". Each entry is served by its
// own catalogue, else by its language's ("de" for "de_AT"), else by the nearest one shipped
// ("pt_BR" for "pt_PT", "nb" for "nn"); an entry the game cannot serve is passed over, as
// gettext does. English, C and POSIX end the search in English, so a player who put English
// before another language gets English.
QString chooseLanguage(const QStringList& wanted,
                       const std::function<bool(const QString&)>& translated);

// Whether the game carries a catalogue for `language` ("de", "pt_BR").
bool isTranslatedInto(const QString& language);

// A text's letter height in pixels in the player's language. Where no good wording fits the
// text's box, its translators may set it a pixel or two below the designed height by
// translating the designed height's number; anything else, and anything below 9 pixels,
// leaves the designed height.
int letterHeight(const QString& translated, int designed);

// The game's catalogue for one language and Qt's own, installed for as long as this lives.
class LanguageCatalogues {
  public:
    explicit LanguageCatalogues(const QString& language);
    ~LanguageCatalogues();
    LanguageCatalogues(const LanguageCatalogues&) = delete;
    LanguageCatalogues& operator=(const LanguageCatalogues&) = delete;

    const QString& language() const { return language_; }
    // False when the game's catalogue could not be read; its texts then stay English.
    bool gameLoaded() const { return gameLoaded_; }
    // False when Qt's catalogue is not installed on this system.
    bool qtLoaded() const { return qtLoaded_; }

  private:
    QString language_;
    QTranslator game_;
    QTranslator qt_;
    bool gameLoaded_ = false;
    bool qtLoaded_ = false;
};

// Installs the catalogues for the desktop's language (desktopLanguages(), chooseLanguage()).
// For English it loads nothing and returns null.
std::unique_ptr<LanguageCatalogues> installPlayersLanguage();

} // namespace quintumble
