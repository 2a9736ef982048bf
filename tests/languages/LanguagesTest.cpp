// SPDX-License-Identifier: MIT
// The game in the player's language: which language the environment picks, English exactly as
// designed when it picks none, and every shipped language fitting the designed boxes as the
// real fonts draw it.

#include "GuiSupport.h"
#include "RulesText.h"
#include "ui/Language.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using namespace quintumble;
using namespace quintumble::test;

namespace {

const QStringList kShipped =
    QStringLiteral(QUINTUMBLE_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);

// Debian 12's Qt carries no catalogue of its own in these languages, so a message box's button
// and the memo's menu keep Qt's English words there.
const QStringList kWithoutQtCatalogue = {QStringLiteral("sv"), QStringLiteral("nb")};

using Texts = std::map<QString, QString>;

// What the text dump prints under the given locale variables, by where each text shows.
Texts dumpedTexts(const QStringList& locale) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString& assignment : locale)
        env.insert(assignment.section(QLatin1Char('='), 0, 0),
                   assignment.section(QLatin1Char('='), 1));
    QProcess dump;
    dump.setProcessEnvironment(env);
    dump.start(QStringLiteral(QUINTUMBLE_TEXT_DUMP), {});
    if (!dump.waitForFinished(60000) || dump.exitStatus() != QProcess::NormalExit ||
        dump.exitCode() != 0) {
        qWarning("the text dump failed: %s", dump.readAllStandardError().constData());
        return {};
    }
    Texts texts;
    for (const QString& line : QString::fromUtf8(dump.readAllStandardOutput())
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QString text = line.section(QLatin1Char('\t'), 1);
        text.replace(QLatin1String("\\n"), QLatin1String("\n"))
            .replace(QLatin1String("\\\\"), QLatin1String("\\"));
        texts[line.section(QLatin1Char('\t'), 0, 0)] = text;
    }
    return texts;
}

// Every text the game shows, in English as designed.
Texts englishTexts() {
    Texts texts = {
        {"language", ""},
        {"window caption", "Quintumble v1.0 for Windows"},
        {"menu File", "&File"},
        {"menu item fileNewGame", "&New Game"},
        {"menu item fileHighScore", "Hi&gh Score"},
        {"menu item fileExit", "E&xit"},
        {"menu Options", "&Options"},
        {"menu item optionsSounds", "&Sounds"},
        {"menu Help", "&Help"},
        {"menu item helpRules", "&Rules"},
        {"menu item helpAbout", "&About"},
        {"Label1", "Straight"},
        {"Label2", "Full House"},
        {"Label3", "5 of a Kind"},
        {"Label4", "4 of a Kind"},
        {"Label5", "3 of a Kind"},
        {"Label6", "Run"},
        {"lblEnd", "Use At End"},
        {"lblEnd from the fifth roll", "Time To Use"},
        {"btnRoll", "Roll Dice"},
        {"btnFigure", "Figure Total Score"},
        {"lblFigure", "Finish placing your dice and then click the button below to figure your "
                      "total score for this game."},
        {"lblTotalScore", "Total Score:  "},
        {"About caption", "About"},
        {"About GroupBox1", "Copyright Info"},
        {"About Label1", "Quintumble \u00A9 2026 the Quintumble developers. All rights reserved. "
                         "Copy or use it and its graphics only as the MIT License permits."},
        {"About BitBtn1", "OK"},
        {"HowToPlay caption", "How To Play"},
        {"HowToPlay Memo1", kRules},
        {"HowToPlay BitBtn1", "OK"},
        {"HighScore caption", "High Score"},
        {"HighScore Label1", "High Score"},
        {"HighScore BitBtn1", "OK"},
        {"new high score box caption", "Congratulations"},
        {"new high score box text", "You Set A New High Score"},
        {"new high score box button", "OK"},
        {"new high score box, best lost: not permitted",
         "This score could not be saved: you may not change technical.dat or its folder."},
        {"new high score box, best lost: disk full",
         "This score could not be saved: the disk is full."},
        {"new high score box, best lost: not a file",
         "This score could not be saved: technical.dat is not an ordinary file."},
        {"new high score box, best lost: busy",
         "This score could not be saved: another Quintumble window began saving a best and did "
         "not finish."},
        {"new high score box, best lost: failed",
         "This score could not be saved: technical.dat could not be written."},
        {"error box caption", "Quintumble"},
        {"error box text", "Message."},
        {"error box button", "OK"},
        {"picture missing", "Cannot open file missing.bmp"},
        {"picture not a picture", "File text.bmp is not a valid picture: the file is no picture "
                                  "in a format the game can read"},
        {"picture of a kind not read", "File png.bmp is not a valid picture: the game cannot read "
                                       "this kind of bitmap (compressed as a PNG picture)"},
        {"picture cut short",
         "File short.bmp is not a valid picture: part of the picture is missing"},
        {"sound missing", "missing.wav: No such file or directory"},
        {"sound folder", "folder.wav: Is a directory"},
        {"sound not regular", "fifo.wav: Not a regular file"},
        {"sound empty", "empty.wav: Empty file, not a wave sound"},
        {"sound not a wave", "text.wav: Not a wave sound file"},
        {"sound cut short", "short.wav: Damaged wave file: its data is cut short"},
        {"sound not open", "No MCI device open"},
        // What a screen reader reads.
        {"pnlMain name", "Board"},
        {"lblTotal name", "Total score"},
        {"lblTotal name scored", "Total score: 57"},
        {"lblStraight name scored", "Straight score: 57"},
        {"imgRoll1 value in hand", "3, in hand"},
    };
    struct Row {
        const char* name;
        const char* places;
        int slotCount;
        const char* score;
    };
    const Row rows[] = {
        {"Straight", "imgStr", 5, "lblStraight"},   {"Full House", "imgFull", 5, "lblFull"},
        {"5 of a Kind", "imgFive", 5, "lblFive"},   {"4 of a Kind", "imgFour", 4, "lblFour"},
        {"3 of a Kind", "imgThree", 3, "lblThree"}, {"Run", "imgRun", 3, "lblRun"}};
    auto place = [&](const QString& control, const QString& name) {
        texts[control + QStringLiteral(" name")] = name;
        texts[control + QStringLiteral(" value")] = QStringLiteral("empty");
    };
    for (int k = 1; k <= 5; ++k)
        place(QStringLiteral("imgRoll%1").arg(k), QStringLiteral("Rolled die %1").arg(k));
    for (int k = 1; k <= 3; ++k)
        place(QStringLiteral("imgEnd%1").arg(k), QStringLiteral("Use At End, place %1").arg(k));
    int check = 1;
    for (const Row& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        for (int k = 1; k <= row.slotCount; ++k)
            place(QString::fromLatin1(row.places) + QString::number(k),
                  QStringLiteral("%1, slot %2").arg(name).arg(k));
        texts[QString::fromLatin1(row.score) + QStringLiteral(" name")] = name + " score";
        texts[QStringLiteral("imgCheck%1 name").arg(check++)] = name + ", check mark";
    }
    return texts;
}

// One text measured against the room its box leaves it.
struct Fit {
    QString language;
    QString where;
    QString text;
    int pixels;   // the font's height in pixels
    QSize needed; // a zero height: only the width is limited
    QSize room;
    bool wrapped = false; // lines wrap, so the height is what runs out
    bool fits() const {
        return needed.width() <= room.width() && needed.height() <= room.height() && pixels >= 9;
    }
    int spare() const {
        const int across = room.width() - needed.width();
        return wrapped ? std::min(across, room.height() - needed.height()) : across;
    }
};

std::vector<Fit> measured;

QString languageName(const QString& language) {
    return language.isEmpty() ? QStringLiteral("en") : language;
}

// The letters after "&" in each caption; a caption without one gives a blank.
QStringList accessKeys(const QList<QAction*>& actions) {
    QStringList keys;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QRegularExpressionMatch key =
            QRegularExpression(QStringLiteral("&([^&])")).match(action->text());
        keys << (key.hasMatch() ? key.captured(1).toLower() : QStringLiteral(" "));
    }
    return keys;
}

} // namespace

class LanguagesTest : public WindowTest {
    Q_OBJECT

    std::unique_ptr<LanguageCatalogues> catalogues;

    // The windows made in `language`, with its catalogues loaded as the game loads them.
    void openIn(const QString& language) {
        if (!language.isEmpty()) {
            catalogues = std::make_unique<LanguageCatalogues>(language);
            QVERIFY2(catalogues->gameLoaded(), qPrintable(language));
            if (!kWithoutQtCatalogue.contains(language))
                QVERIFY2(catalogues->qtLoaded(),
                         qPrintable(QStringLiteral("Qt's own for ") + language));
        }
        QVERIFY(openWindow());
    }

    void languageRows() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        for (const QString& language : kShipped)
            QTest::newRow(qPrintable(language)) << language;
    }

    template <typename Dialog, typename T> T* dialogChild(const char* name) const {
        T* found = window->findChild<Dialog*>()->template findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no dialog control %s", name);
        return found;
    }

  private slots:
    void cleanup() {
        closeWindow();
        catalogues.reset();
    }

    // The program carries a catalogue for every language the build names, and no other.
    void theBuildCarriesEveryLanguage() {
        QStringList carried;
        for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList())
            carried << file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
        QStringList named = kShipped;
        carried.sort();
        named.sort();
        QVERIFY(!named.isEmpty());
        QCOMPARE(carried, named);
        for (const QString& language : kShipped)
            QVERIFY2(isTranslatedInto(language), qPrintable(language));
        QVERIFY(!isTranslatedInto(QStringLiteral("en")));
    }

    // A text left untranslated shows in English in the middle of another language:
    // every message of every catalogue has its translation, none marked unfinished.
    void everyTextIsTranslated() {
        for (const QString& language : kShipped) {
            QFile catalogue(
                QStringLiteral(QUINTUMBLE_TRANSLATIONS_DIR "/quintumble_%1.ts").arg(language));
            QVERIFY2(catalogue.open(QIODevice::ReadOnly), qPrintable(catalogue.fileName()));
            QXmlStreamReader xml(&catalogue);
            QString source;
            int messages = 0;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    const bool unfinished = xml.attributes().value(QLatin1String("type")) ==
                                            QLatin1String("unfinished");
                    const bool empty = xml.readElementText(QXmlStreamReader::IncludeChildElements)
                                           .trimmed()
                                           .isEmpty();
                    QVERIFY2(!unfinished && !empty,
                             qPrintable(QStringLiteral("%1: \"%2\"").arg(language, source)));
                    ++messages;
                }
            }
            QVERIFY2(!xml.hasError(),
                     qPrintable(language + QStringLiteral(": ") + xml.errorString()));
            QVERIFY2(messages > 0, qPrintable(language));
        }
    }

    // A language may set a text a pixel or two smaller where no good wording fits, never
    // below 9 pixels; any other value keeps the designed height.
    void letterHeightStaysWithinTwoPixels_data() {
        QTest::addColumn<QString>("translated");
        QTest::addColumn<int>("designed");
        QTest::addColumn<int>("height");
        QTest::newRow("as designed") << "11" << 11 << 11;
        QTest::newRow("a pixel smaller") << "10" << 11 << 10;
        QTest::newRow("two pixels smaller") << "9" << 11 << 9;
        QTest::newRow("three pixels smaller") << "8" << 11 << 11;
        QTest::newRow("two smaller but below 9") << "8" << 10 << 10;
        QTest::newRow("larger") << "12" << 11 << 11;
        QTest::newRow("not a number") << "elf" << 11 << 11;
        QTest::newRow("empty") << "" << 11 << 11;
    }
    void letterHeightStaysWithinTwoPixels() {
        QFETCH(QString, translated);
        QFETCH(int, designed);
        QFETCH(int, height);
        QCOMPARE(letterHeight(translated, designed), height);
    }

    // The locale variables as Qt reads them choose the language. Under English, C and an
    // unknown locale every text is the designed English; under any language the window's
    // caption and the error box's are the game's name, and no text is left empty.
    void languageFollowsTheEnvironment_data() {
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<QString>("language");
        auto row = [](const char* name, QStringList locale, const char* language) {
            QTest::newRow(name) << locale << QString::fromLatin1(language);
        };
        row("nothing set", {}, "");
        row("C", {"LANG=C"}, "");
        row("C.UTF-8", {"LANG=C.UTF-8"}, "");
        row("POSIX", {"LC_ALL=POSIX", "LANG=de_DE.UTF-8"}, "");
        row("American English", {"LANG=en_US.UTF-8"}, "");
        row("English before German", {"LANGUAGE=en:de", "LANG=de_DE.UTF-8"}, "");
        row("a language we do not know", {"LANG=xx_YY.UTF-8"}, "");
        row("German in Austria", {"LANG=de_AT.UTF-8"}, "de");
        row("Mexico's Spanish", {"LANG=es_MX.UTF-8"}, "es");
        row("Brazil's Portuguese", {"LANG=pt_BR.UTF-8"}, "pt_BR");
        row("Portugal's Portuguese, nearest", {"LANG=pt_PT.UTF-8"}, "pt_BR");
        row("Norwegian Nynorsk, nearest", {"LANG=nn_NO.UTF-8"}, "nb");
        row("nearest before a later English", {"LANGUAGE=pt_PT:pt:en", "LANG=pt_PT.UTF-8"},
            "pt_BR");
        row("LC_ALL over LANG", {"LC_ALL=fr_FR.UTF-8", "LANG=de_DE.UTF-8"}, "fr");
        row("LC_MESSAGES over LANG", {"LC_MESSAGES=it_IT.UTF-8", "LANG=de_DE.UTF-8"}, "it");
        row("LANGUAGE first, as Qt reads it", {"LANGUAGE=es", "LANG=C.UTF-8"}, "es");
        row("LANGUAGE skips what we lack", {"LANGUAGE=eo:nl:de", "LANG=eo.UTF-8"}, "nl");
        row("LANGUAGE skips an unknown tag", {"LANGUAGE=xx:de", "LANG=C.UTF-8"}, "de");
        row("LANGUAGE of unknown tags leaves the locale", {"LANGUAGE=xx", "LANG=fr_FR.UTF-8"},
            "fr");
        row("C in LANGUAGE ends it", {"LANGUAGE=C:de", "LANG=de_DE.UTF-8"}, "");
        // The country never chooses the language: Russian in Ukraine stays Russian, and the
        // language code uk is Ukrainian, not British English.
        row("Russian in Ukraine", {"LANG=ru_UA.UTF-8"}, "ru");
        row("Ukrainian", {"LANG=uk_UA.UTF-8"}, "uk");
    }
    void languageFollowsTheEnvironment() {
        QFETCH(QStringList, locale);
        QFETCH(QString, language);
        const Texts texts = dumpedTexts(locale);
        QVERIFY(!texts.empty());
        QCOMPARE(texts.at(QStringLiteral("language")), language);
        const Texts english = englishTexts();
        if (language.isEmpty()) {
            for (const auto& [where, text] : english) {
                const auto found = texts.find(where);
                QVERIFY2(found != texts.end(), qPrintable(where + QStringLiteral(" not shown")));
                QCOMPARE(found->second, text);
            }
            QCOMPARE(texts.size(), english.size());
            return;
        }
        QCOMPARE(texts.at(QStringLiteral("window caption")),
                 english.at(QStringLiteral("window caption")));
        QCOMPARE(texts.at(QStringLiteral("error box caption")), QStringLiteral("Quintumble"));
        QCOMPARE(texts.size(), english.size());
        int translated = 0;
        for (const auto& [where, text] : english) {
            const QString shown = texts.count(where) ? texts.at(where) : QString();
            QVERIFY2(!shown.isEmpty() || text.isEmpty(),
                     qPrintable(where + QStringLiteral(" is empty")));
            translated += shown != text ? 1 : 0;
        }
        // Names, numbers and the system's words stay; nearly all else changes.
        QVERIFY2(translated > int(english.size()) * 3 / 4, qPrintable(QString::number(translated)));
    }

    // The nearest catalogue, for languages whose catalogue may not be in this build: judged
    // against a set of catalogues of its own.
    void nearestCatalogueServesAVariant_data() {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("language");
        QTest::newRow("Norwegian Nynorsk") << QStringList{"nn_NO.UTF-8"} << "nb";
        QTest::newRow("Norwegian, no standard named") << QStringList{"no_NO.UTF-8"} << "nb";
        QTest::newRow("Bokmål in Norway") << QStringList{"nb_NO.UTF-8"} << "nb";
        QTest::newRow("Nynorsk before German") << QStringList{"nn", "de_DE.UTF-8"} << "nb";
        QTest::newRow("Angola's Portuguese") << QStringList{"pt_AO.UTF-8"} << "pt_BR";
        QTest::newRow("a tag as Qt writes it") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("a locale with a modifier") << QStringList{"de_DE@euro"} << "de";
    }
    void nearestCatalogueServesAVariant() {
        QFETCH(QStringList, wanted);
        QFETCH(QString, language);
        const QSet<QString> catalogues{QStringLiteral("de"), QStringLiteral("nb"),
                                       QStringLiteral("pt_BR")};
        QCOMPARE(
            chooseLanguage(wanted, [&](const QString& name) { return catalogues.contains(name); }),
            language);
    }

    // Each text of the board and the dialogs, measured with the real fonts against the room its
    // box leaves before the next control.
    void everyTextFitsItsBox_data() { languageRows(); }
    void everyTextFitsItsBox() {
        QFETCH(QString, language);
        openIn(language);
        const QString name = languageName(language);
        std::vector<Fit> fits;
        auto font = [](QWidget* w, const char* family) {
            const QFontInfo used(w->font());
            if (used.family() != QLatin1String(family))
                qFatal("%s is drawn in %s, not %s", qPrintable(w->objectName()),
                       qPrintable(used.family()), family);
            return used.pixelSize();
        };
        // An auto-size label takes its text's size; the room is from its corner to the next
        // control.
        auto label = [&](QLabel* l, const char* family, QSize room) {
            fits.push_back({name, l->objectName(), l->text(), font(l, family), l->size(), room});
        };
        auto wrapped = [&](QLabel* l, const char* family) {
            const QRect needed = QFontMetrics(l->font()).boundingRect(
                QRect(QPoint(), QSize(l->width(), 10000)), Qt::TextWordWrap, l->text());
            fits.push_back({name, l->objectName(), l->text(), font(l, family), needed.size(),
                            l->size(), true});
        };
        // A push button's text, with its icon, between the style's two margins.
        auto button = [&](QPushButton* b, const QString& where) {
            const int margins = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            const int needed =
                QFontMetrics(b->font()).horizontalAdvance(b->text()) + icon + margins;
            fits.push_back({name, where, b->text(), font(b, "DejaVu Sans"), QSize(needed, 0),
                            QSize(b->width(), 0)});
        };

        const QSize caption(104, 24); // from x 200 to the first slot at x 304
        for (int r = 1; r <= 6; ++r)
            label(child<QLabel>(QStringLiteral("Label%1").arg(r)), "DejaVu Sans", caption);
        // The pile's heading stays above the pile: from x 40 to its right edge at x 169.
        auto* pile = child<QLabel>(QStringLiteral("lblEnd"));
        label(pile, "DejaVu Sans", QSize(129, 32));
        window->setPileHeading(PileHeading::TimeToUse);
        label(pile, "DejaVu Sans", QSize(129, 32));
        // The total's digits start at x 120.
        label(child<QLabel>(QStringLiteral("lblTotalScore")), "Liberation Sans", QSize(112, 41));
        button(child<QPushButton>(QStringLiteral("btnRoll")), QStringLiteral("btnRoll"));
        button(child<QPushButton>(QStringLiteral("btnFigure")), QStringLiteral("btnFigure"));
        wrapped(child<QLabel>(QStringLiteral("lblFigure")), "Liberation Sans");

        wrapped(dialogChild<TAboutForm, QLabel>("Label1"), "DejaVu Sans");
        fits.back().where = QStringLiteral("About Label1");
        auto* group = dialogChild<TAboutForm, QGroupBox>("GroupBox1");
        fits.push_back({name, QStringLiteral("About GroupBox1"), group->title(),
                        font(group, "DejaVu Sans"), QSize(group->minimumSizeHint().width(), 0),
                        QSize(group->width(), 0)});
        button(dialogChild<TAboutForm, QPushButton>("BitBtn1"), QStringLiteral("About BitBtn1"));
        // The heading ends inside the dialog and above the number at y 40.
        label(dialogChild<TfrmHighScore, QLabel>("Label1"), "DejaVu Sans", QSize(146 - 24, 32));
        fits.back().where = QStringLiteral("HighScore Label1");

        QStringList failures;
        for (const Fit& fit : fits) {
            if (!fit.fits())
                failures << QStringLiteral("%1 \"%2\" needs %3x%4 at %5 px, has %6x%7")
                                .arg(fit.where, fit.text)
                                .arg(fit.needed.width())
                                .arg(fit.needed.height())
                                .arg(fit.pixels)
                                .arg(fit.room.width())
                                .arg(fit.room.height());
            measured.push_back(fit);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));

        // Everything a finished game shows at once, and still no two controls overlap.
        for (QWidget* hidden : child<QWidget>("pnlMain")->findChildren<QWidget*>())
            hidden->setVisible(true);
        window->setTotalText("387");
        const QList<QWidget*> controls =
            child<QWidget>("pnlMain")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i)
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + QStringLiteral(" overlaps ") +
                                    controls[j]->objectName()));
    }

    // Every item of a menu, and every menu of the bar, has an access key of its own.
    void accessKeysDifferInEachMenu_data() { languageRows(); }
    void accessKeysDifferInEachMenu() {
        QFETCH(QString, language);
        openIn(language);
        QList<QList<QAction*>> groups{window->menuBar()->actions()};
        for (QAction* menu : window->menuBar()->actions())
            groups << menu->menu()->actions();
        for (const QList<QAction*>& group : groups) {
            const QStringList keys = accessKeys(group);
            QVERIFY2(!keys.contains(QStringLiteral(" ")), qPrintable(keys.join(QLatin1Char(','))));
            QVERIFY2(QSet<QString>(keys.begin(), keys.end()).size() == keys.size(),
                     qPrintable(keys.join(QLatin1Char(','))));
        }
    }

    // The rules wrap in their memo without a word cut off at its edge or a sum cut in two, and
    // name the rows and the pile as the board does.
    void theRulesReadInTheirMemo_data() { languageRows(); }
    void theRulesReadInTheirMemo() {
        QFETCH(QString, language);
        openIn(language);
        auto* memo = dialogChild<TPlayForm, QPlainTextEdit>("Memo1");
        const QString text = memo->toPlainText();
        const int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
        const QFontMetrics metrics(memo->font());
        for (const QString& word :
             text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            QVERIFY2(metrics.horizontalAdvance(word) <= room,
                     qPrintable(QStringLiteral("\"%1\" is wider than the memo").arg(word)));

        // As the memo lays the rules out, no line ends inside a sum or a number: never "50 +" or
        // "333" at a line's end with "19 = 69" or "55" at the next one's start.
        memo->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(memo->window()));
        auto* layout = qobject_cast<QPlainTextDocumentLayout*>(memo->document()->documentLayout());
        QVERIFY(layout);
        auto numeric = [](QChar c) {
            return c.isDigit() || QStringLiteral("+=\u2212\u00D7").contains(c);
        };
        QStringList cut;
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            layout->ensureBlockLayout(block);
            const QString line = block.text();
            for (int i = 1; i < block.layout()->lineCount(); ++i) {
                const int at = block.layout()->lineAt(i).textStart();
                const QString before = line.left(at).trimmed();
                const QString after = line.mid(at).trimmed();
                if (!before.isEmpty() && !after.isEmpty() && numeric(before.back()) &&
                    numeric(after.front()))
                    cut << QStringLiteral("\"%1 / %2\"").arg(before.right(12), after.left(12));
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("lines break inside a sum or number: ") +
                                           cut.join(QStringLiteral(", "))));

        if (language.isEmpty())
            return; // the designed English says "Five of a Kind" where the board says "5 of a Kind"
        QStringList names{child<QLabel>(QStringLiteral("lblEnd"))->text()};
        for (int r = 1; r <= 6; ++r)
            names << child<QLabel>(QStringLiteral("Label%1").arg(r))->text();
        for (const QString& name : names)
            QVERIFY2(text.contains(name, Qt::CaseInsensitive),
                     qPrintable(QStringLiteral("the rules do not name \"%1\"").arg(name)));
    }

    // The fit table, tightest first.
    void cleanupTestCase() {
        std::stable_sort(measured.begin(), measured.end(),
                         [](const Fit& a, const Fit& b) { return a.spare() < b.spare(); });
        qInfo("%-6s %-16s %-9s %-9s %5s  %s", "lang", "control", "needed", "room", "spare", "text");
        for (const Fit& fit : measured) {
            auto size = [](QSize s) {
                return s.height() > 0 ? QStringLiteral("%1x%2").arg(s.width()).arg(s.height())
                                      : QString::number(s.width());
            };
            QString text = fit.text;
            qInfo("%-6s %-16s %-9s %-9s %5d  %s (%d px)", qPrintable(fit.language),
                  qPrintable(fit.where), qPrintable(size(fit.needed)), qPrintable(size(fit.room)),
                  fit.spare(), qPrintable(text.replace(QLatin1Char('\n'), QLatin1Char(' '))),
                  fit.pixels);
        }
    }
};

QTEST_MAIN(LanguagesTest)
#include "LanguagesTest.moc"
