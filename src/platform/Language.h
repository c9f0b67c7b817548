#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The player's language, chosen once as the program starts: the first of the
// languages the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as
// QLocale::uiLanguages() reports them) that the game speaks. The game's own
// catalogue and Qt's (its dialogs and buttons) are then both loaded for that
// one language, so that a window never mixes two languages.

// The language to use, as a catalogue's name ("de", "pt_BR"), from the
// languages asked for (best first, "de-DE" or "de_DE" alike) and those the game
// has. English, or a language the game lacks with none after it, gives "": the
// game's own English words. A language the game has only in another country's
// form ("pt_PT" when it has "pt_BR") takes that form.
QString ChooseLanguage(const QStringList& asked, const QStringList& shipped);

// The languages the game's catalogues are built into the program for.
QStringList ShippedLanguages();

// Chooses the language from the desktop's settings and loads both catalogues
// for it into the running application; in a program with windows the layout
// then runs the language's way (right to left for Arabic and Hebrew). Returns
// the language chosen ("" for the game's own English).
QString UsePlayersLanguage();

// The same for a language given by name (the tests choose one this way).
QString UseLanguage(const QString& language);

}  // namespace platform
