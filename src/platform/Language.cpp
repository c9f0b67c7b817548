#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace platform {
namespace {

// Where the build puts the game's catalogues (qt_add_translations).
const QString CatalogueFolder = QStringLiteral(":/i18n");

QString Normalised(QString name) {
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
}

// The catalogues in use, kept for the program's life.
std::unique_ptr<QTranslator>& GameCatalogue() {
    static std::unique_ptr<QTranslator> catalogue;
    return catalogue;
}
std::unique_ptr<QTranslator>& QtCatalogue() {
    static std::unique_ptr<QTranslator> catalogue;
    return catalogue;
}

void Replace(std::unique_ptr<QTranslator>& kept, std::unique_ptr<QTranslator> next) {
    if (kept) QCoreApplication::removeTranslator(kept.get());
    kept = std::move(next);
    if (kept) QCoreApplication::installTranslator(kept.get());
}

}  // namespace

QString ChooseLanguage(const QStringList& asked, const QStringList& shipped) {
    for (const QString& entry : asked) {
        const QString name = Normalised(entry);
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        // The game's own words are English: nothing after English is needed.
        if (language == QLatin1String("en") || language == QLatin1String("C")) return {};
        if (shipped.contains(name)) return name;
        if (shipped.contains(language)) return language;
        for (const QString& have : shipped)
            if (have.section(QLatin1Char('_'), 0, 0) == language) return have;
    }
    return {};
}

QStringList ShippedLanguages() {
    QStringList languages;
    const QStringList files = QDir(CatalogueFolder).entryList({QStringLiteral("jigsaw_*.qm")}, QDir::Files);
    for (const QString& file : files) {
        const QString language = file.mid(7).chopped(3);
        if (language != QLatin1String("en")) languages << language;
    }
    return languages;
}

QString UseLanguage(const QString& language) {
    // English, too, has a catalogue: its plural forms.
    const QString catalogue = language.isEmpty() ? QStringLiteral("en") : language;
    auto game = std::make_unique<QTranslator>();
    if (!game->load(QStringLiteral("jigsaw_") + catalogue, CatalogueFolder)) game.reset();
    auto qt = std::make_unique<QTranslator>();
    if (language.isEmpty() ||
        !qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.reset();
    Replace(GameCatalogue(), std::move(game));
    Replace(QtCatalogue(), std::move(qt));

    // Numbers and names in the dialogs as the language writes them; the
    // layout's direction from the language itself, even where Qt's catalogue
    // (which also carries it) is not installed.
    const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
    QLocale::setDefault(locale);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(language.isEmpty() ? Qt::LeftToRight : locale.textDirection());
    return language;
}

QString UsePlayersLanguage() { return UseLanguage(ChooseLanguage(QLocale::system().uiLanguages(), ShippedLanguages())); }

}  // namespace platform
