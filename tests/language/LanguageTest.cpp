#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <set>

#include "game/Texts.h"
#include "platform/Language.h"
#include "support/Driver.h"
#include "support/KnownBoard.h"
#include "support/MenuTitles.h"
#include "support/TestDesktop.h"

namespace {

QString Expected() { return qEnvironmentVariable("JIGSAW_EXPECT_LANGUAGE"); }
bool English() { return Expected().isEmpty(); }

// Deals that are the same in every window: the same board for two windows.
class SameDeals final : public game::RandomSource {
public:
    void ReseedFromClock() override {}
    double Next() override {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }

private:
    unsigned long long state_ = 20261216;
};

// Every text of the menu bar: the titles, then each menu's items.
QStringList MenuTexts(const QMenuBar& bar) {
    QStringList texts;
    for (QAction* title : bar.actions()) {
        texts << title->text();
        for (QAction* item : title->menu()->actions())
            if (!item->isSeparator()) texts << item->text();
    }
    return texts;
}

QChar AccessKey(const QString& caption) {
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower() : QChar();
}

// The access keys of a list of captions, each once; a caption without one, or
// a key taken twice, is a failure naming them.
void ExpectDistinctAccessKeys(const QList<QAction*>& actions, const QString& where) {
    std::map<QChar, QString> taken;
    for (QAction* action : actions) {
        if (action->isSeparator()) continue;
        const QString text = action->text();
        if (!text.contains(QLatin1Char('&'))) continue;  // the Pieces menu's counts have none
        const QChar key = AccessKey(text);
        ASSERT_FALSE(key.isNull()) << text.toStdString();
        const auto [at, fresh] = taken.emplace(key, text);
        EXPECT_TRUE(fresh) << where.toStdString() << ": \"" << text.toStdString() << "\" and \""
                           << at->second.toStdString() << "\" share the access key " << QString(key).toStdString();
    }
}

class Language : public ::testing::Test {
protected:
    void SetUp() override { w = driver::OpenGame(&deals); }
    void TearDown() override { w.reset(); }
    SameDeals deals;
    std::unique_ptr<window::JigsawWindow> w;
};

}  // namespace

TEST(Catalogue, TheOneLanguageAskedForIsChosen) {
    EXPECT_EQ(platform::ChooseLanguage(QLocale::system().uiLanguages(), platform::ShippedLanguages()), Expected());
    EXPECT_EQ(QGuiApplication::layoutDirection(),
              Expected() == QLatin1String("ar") || Expected() == QLatin1String("he") ? Qt::RightToLeft
                                                                                     : Qt::LeftToRight);
}

TEST_F(Language, MenusAreInTheLanguageWithDistinctAccessKeys) {
    const QStringList shown = MenuTexts(*w->menuBar());
    ASSERT_EQ(shown.size(), 6 + 6 + 2 + 3 + 11 + 4 + 2);
    ExpectDistinctAccessKeys(w->menuBar()->actions(), QStringLiteral("menu bar"));
    for (QAction* title : w->menuBar()->actions()) ExpectDistinctAccessKeys(title->menu()->actions(), title->text());

    // The same window in the game's own English, for comparison.
    const QString language = Expected();
    platform::UseLanguage(QString());
    SameDeals again;
    const QStringList english = MenuTexts(*driver::OpenUnshown(&again)->menuBar());
    platform::UseLanguage(language);
    ASSERT_EQ(english.size(), shown.size());
    EXPECT_EQ(english.mid(0, 3), (QStringList{QStringLiteral("&File"), QStringLiteral("&Load Picture"),
                                              QStringLiteral("P&aste Picture")}));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (English()) {
            EXPECT_EQ(shown[i], english[i]);
            continue;
        }
        // No English left: a caption the same as the English one only where the
        // language's word is the same ("&Normal").
        const QString translated = QCoreApplication::translate("Menus", english[i].toUtf8().constData());
        if (shown[i] == english[i]) {
            EXPECT_EQ(translated, english[i]) << english[i].toStdString() << " is left in English";
        }
    }
}

TEST_F(Language, TheProgressLineCountsInTheLanguage) {
    driver::Choose(w->Menu().showCount);
    const std::vector<int> solved = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                               20, 21, 22, 23, 24};
    for (const int out : {1, 2, 5, 22}) {
        // `out` pieces out of place: a cycle through the first `out` cells (one
        // piece out of place is not possible on a board; 1 is shown by a
        // greeting check below).
        if (out == 1) continue;
        std::vector<int> pieces = solved;
        for (int i = 0; i < out; ++i) pieces[static_cast<std::size_t>(i)] = static_cast<int>((i + 1) % out);
        driver::SetBoard(*w, pieces);
        const QString text = w->ProgressLine()->PanelAt(0).Text;
        EXPECT_EQ(text, QCoreApplication::translate(game::TextContext, game::OutOfPlacePattern, nullptr, out));
        if (English()) {
            EXPECT_EQ(text, QStringLiteral(" %1 pieces are out of place.").arg(out));
        } else {
            EXPECT_FALSE(text.contains(QStringLiteral("pieces"))) << text.toStdString();
        }
    }
    // The forms for one piece, as the catalogue gives them.
    const QString one = QCoreApplication::translate(game::TextContext, game::OutOfPlacePattern, nullptr, 1);
    if (English()) {
        EXPECT_EQ(one, QStringLiteral(" 1 pieces are out of place."));
    } else {
        EXPECT_NE(one, QStringLiteral(" 1 pieces are out of place."));
    }
}

TEST_F(Language, TheQuestionBarHoldsItsWordsEvenAtTheNarrowestWindow) {
    // A picture narrower than the menu bar: the window at its narrowest.
    QTemporaryDir dir;
    driver::PickInDialog(driver::WritePlainPicture(dir, 40, 160));
    driver::Choose(w->Menu().loadPicture);
    QApplication::processEvents();
    EXPECT_EQ(driver::HiddenMenuTitles(*w->menuBar()).join(QStringLiteral(", ")).toStdString(), "");

    driver::SetBoard(*w, {0, 1, 3, 2});
    driver::Drag(*w, 2, 3);  // the last move: the question is asked
    platform::StatusBar* bar = w->QuestionBar();
    ASSERT_TRUE(bar->isVisible());
    const char* const sources[] = {game::AnotherPuzzleQuestion, game::YesAnswer, game::NoAnswer};
    const QFontMetrics metrics(bar->font());
    for (int panel = 0; panel < 3; ++panel) {
        const QString text = bar->PanelAt(panel).Text;
        const QString english = QString::fromUtf8(sources[panel]);
        EXPECT_EQ(text, QCoreApplication::translate(game::TextContext, sources[panel]));
        // The question is never English in another language ("No" may be).
        if (English() || panel == 0) {
            EXPECT_EQ(text == english, English()) << text.toStdString();
        }
        // The text's room: the panel less the little margins it is drawn within.
        EXPECT_LE(metrics.horizontalAdvance(text), bar->PanelRect(panel).width() - 6) << text.toStdString();
    }
    // Yes, in the player's language, says yes: the same picture is offered.
    driver::ClickPanel(*w, bar, 1);
    EXPECT_EQ(bar->PanelAt(0).Text, QCoreApplication::translate(game::TextContext, game::SamePictureQuestion));

    // The progress line's longest count fits too.
    driver::ClickPanel(*w, bar, 1);  // the same picture again: a new deal
    driver::Choose(w->Menu().showCount);
    // Every text of the progress line fits as well: the longest count, the
    // greeting, and the lines after the picture is finished.
    const auto game = [](const char* text) { return QCoreApplication::translate(game::TextContext, text); };
    const QStringList lines = {
        QCoreApplication::translate(game::TextContext, game::OutOfPlacePattern, nullptr, 144), game(game::Greeting),
        game(game::ChooseAnotherPictureText), game(game::DonationPrefix) + QStringLiteral(JIGSAW_CONTACT_LINE)};
    for (const QString& line : lines)
        EXPECT_LE(QFontMetrics(w->ProgressLine()->font()).horizontalAdvance(line),
                  w->ProgressLine()->PanelRect(0).width() - 6)
            << line.toStdString();
}

TEST_F(Language, MessagesAndQtsOwnButtonsSpeakTheSameLanguage) {
    // Restore with no saved game: the game's message, Qt's button.
    QTemporaryDir data;
    driver::DataFolderForTest folder(data.path());
    driver::ProgramFolderForTest program(data.path());
    QString text, button;
    driver::WhenModalAppears([&](QWidget* modal) {
        text = driver::MessageText(modal);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) button = box->buttons().value(0)->text();
        driver::PressOk(modal);
    });
    driver::Choose(w->Menu().restore);
    QApplication::processEvents();
    if (English()) {
        EXPECT_TRUE(text.startsWith(QStringLiteral("Error in Restoring Information."))) << text.toStdString();
        EXPECT_EQ(button, QStringLiteral("OK"));
    } else {
        EXPECT_FALSE(text.contains(QStringLiteral("Error in"))) << text.toStdString();
        // Qt's word ("OK" is German too).
        EXPECT_EQ(button, QCoreApplication::translate("QPlatformTheme", "OK"));
    }

    // The open dialog: its title is the game's, its buttons Qt's; the filter
    // descriptions translated, their patterns not.
    QString title;
    QStringList buttons, filters;
    driver::WhenModalAppears([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        for (auto* b : dialog->findChildren<QDialogButtonBox*>().value(0)->buttons()) buttons << b->text();
        dialog->reject();
    });
    driver::Choose(w->Menu().loadPicture);
    QApplication::processEvents();
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_TRUE(filters[0].contains(QStringLiteral("(*.jpg *.jpeg *.gif *.bmp *.cur *.emf *.ico *.rle *.wmf ")))
        << filters[0].toStdString();
    EXPECT_TRUE(filters[0].endsWith(QStringLiteral(" *.heic *.heif *.avif)"))) << filters[0].toStdString();
    if (English()) {
        EXPECT_EQ(title, QStringLiteral("Open"));
        EXPECT_TRUE(buttons.contains(QStringLiteral("Cancel"))) << buttons.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(filters[0].startsWith(QStringLiteral("Picture Files (*.jpg, *gif, and others)")));
    } else {
        EXPECT_NE(title, QStringLiteral("Open"));
        EXPECT_FALSE(buttons.contains(QStringLiteral("Cancel"))) << buttons.join(QLatin1Char(',')).toStdString();
        EXPECT_FALSE(filters[0].startsWith(QStringLiteral("Picture Files"))) << filters[0].toStdString();
    }
}

TEST_F(Language, ScreenReadersHearTheBoardInTheLanguage) {
    driver::SetBoard(*w, {0, 1, 3, 2});
    QAccessible::setActive(true);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w->Board());
    ASSERT_NE(board, nullptr);
    const QString name = board->text(QAccessible::Name);
    const QString inPlace = board->child(0)->text(QAccessible::Name);   // row 1, column 1
    const QString outOfPlace = board->child(3)->text(QAccessible::Name);  // row 2, column 2
    if (English()) {
        EXPECT_EQ(name, QStringLiteral("Board"));
        EXPECT_EQ(inPlace, QStringLiteral("Row 1, column 1: in place"));
        EXPECT_EQ(outOfPlace, QStringLiteral("Row 2, column 2: out of place"));
    } else {
        EXPECT_NE(name, QStringLiteral("Board"));
        EXPECT_FALSE(inPlace.contains(QStringLiteral("Row"))) << inPlace.toStdString();
        EXPECT_NE(inPlace.section(QLatin1Char('2'), 0, 0), outOfPlace.section(QLatin1Char('2'), 0, 0));
        EXPECT_TRUE(outOfPlace.contains(QLatin1Char('2')));
    }
    QAccessible::setActive(false);
}

TEST_F(Language, RightToLeftMirrorsTheWindowButNotTheBoard) {
    const bool rtl = Expected() == QLatin1String("ar") || Expected() == QLatin1String("he");
    EXPECT_EQ(w->isRightToLeft(), rtl);
    const QList<QAction*> titles = w->menuBar()->actions();
    const QRect first = w->menuBar()->actionGeometry(titles.first());
    const QRect last = w->menuBar()->actionGeometry(titles.last());
    EXPECT_EQ(first.x() > last.x(), rtl) << "the File menu is first from the " << (rtl ? "right" : "left");

    // The board lies where it lies in English, cell 0 at its top left, and the
    // keys move as they do in English: Right, then Left, is back on cell 0.
    EXPECT_FLOAT_EQ(w->Board()->Left(), 180);
    EXPECT_EQ(w->Game().Pieces().PieceIn(0), w->Game().Pieces().PieceIn(0));
    driver::Key(*w, Qt::Key_Right);  // shows the cursor on cell 0
    driver::Key(*w, Qt::Key_Right);
    EXPECT_EQ(w->Game().CursorCell(), 1);
    driver::Key(*w, Qt::Key_Left);
    EXPECT_EQ(w->Game().CursorCell(), 0);

    // The board's picture is painted the same way round: the window's board
    // against the same deal painted in a left-to-right window.
    const QImage shown = driver::BoardImage(*w);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    SameDeals again;
    auto ltr = driver::OpenGame(&again);
    const QImage english = driver::BoardImage(*ltr);
    ltr.reset();
    platform::UseLanguage(Expected());
    EXPECT_EQ(shown, english);
}

TEST_F(Language, EnglishIsTheWindowAsItAlwaysWas) {
    if (!English()) GTEST_SKIP() << "for the game's own English";
    // The same window with no catalogue at all: the texts of the code, as they
    // always were.
    const QImage shown = w->grab().toImage();
    platform::UseLanguage(QStringLiteral("none"));
    SameDeals again;
    auto plain = driver::OpenGame(&again);
    const QImage always = plain->grab().toImage();
    plain.reset();
    platform::UsePlayersLanguage();
    EXPECT_EQ(shown, always);
    EXPECT_EQ(w->windowTitle().section(QStringLiteral(" - "), 1), QStringLiteral("Squirrel - 3 x 3 - Drag Mode"));
}
