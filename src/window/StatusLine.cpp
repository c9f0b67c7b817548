/*
 * Runs two bars along the window's top edge, one for progress and one for the game's question.
 * ShowStatus asks the game which is due, fills in its text, swaps the bars and lays them out. A
 * click on the question bar goes to the game as an answer, and the game's result is handed to the
 * callback. ShowReading puts its own text in the progress line until ShowStatus is next called.
 */
#include "window/StatusLine.h"

#include <QCoreApplication>
#include <cmath>

#include "game/Texts.h"
#include "platform/StatusBar.h"
#include "platform/Twips.h"

namespace window {
namespace {

// At 96 pixels to the inch, a pixel is 15 twips and this makes 33 pixels.
constexpr float BarHeight = 495;  // twips

// The question bar's panels, in the order they are added: the question, Yes, No.
constexpr int QuestionPanel = 0;
constexpr int YesPanel = 1;

// The game's words in the player's language.
QString Text(const char* text) { return QCoreApplication::translate(game::TextContext, text); }

}  // namespace

StatusLine::StatusLine(QWidget* parent, game::Game& game, QString contactLine,
                       std::function<void(game::AnswerResult)> answered)
    : QObject(parent), game_(game), contactLine_(std::move(contactLine)), answered_(std::move(answered)) {
    // Both bars are children of the parent, which deletes them.
    progress_ = new platform::StatusBar(parent);
    progress_->setObjectName(QStringLiteral("progressLine"));
    // Replaced before the window first shows.
    progress_->AddPanel(QString(), 6665);

    question_ = new platform::StatusBar(parent);
    question_->setObjectName(QStringLiteral("questionBar"));
    question_->AddPanel(Text(game::AnotherPuzzleQuestion), 5430);
    question_->AddPanel(Text(game::YesAnswer), 600);
    question_->AddPanel(Text(game::NoAnswer), 600);
    question_->setVisible(false);

    connect(question_, &platform::StatusBar::PanelClicked, this, &StatusLine::PanelClicked);
}

QString StatusLine::ProgressText() const {
    switch (game_.Note()) {
        case game::ProgressNote::Progress:
            if (!game_.ShowsCount()) return Text(game::Greeting);
            // The count goes in as translate's number, which fills %n and picks the plural form.
            return QCoreApplication::translate(game::TextContext, game::OutOfPlacePattern, nullptr,
                                               game_.OutOfPlace());
        case game::ProgressNote::Donation: return Text(game::DonationPrefix) + contactLine_;
        case game::ProgressNote::ChooseAnotherPicture: return Text(game::ChooseAnotherPictureText);
    }
    return {};
}

void StatusLine::ShowStatus() {
    const game::Question asked = game_.AskedQuestion();
    if (asked == game::Question::None) {
        // The outgoing bar is hidden before the other is shown, so the two are not up together.
        question_->setVisible(false);
        progress_->SetPanelText(0, ProgressText());
        progress_->setVisible(true);
    } else {
        progress_->setVisible(false);
        question_->SetPanelText(QuestionPanel, Text(asked == game::Question::AnotherPuzzle
                                            ? game::AnotherPuzzleQuestion
                                            : game::SamePictureQuestion));
        question_->setVisible(true);
    }
    Arrange();
}

void StatusLine::ShowReading() {
    question_->setVisible(false);
    progress_->SetPanelText(0, QCoreApplication::translate("StatusLine", "Reading the picture…"));
    progress_->setVisible(true);
    Arrange();
}

void StatusLine::Arrange() {
    const int windowWidth = progress_->window()->width();
    // The bar hangs from the top edge; the hidden one takes no room.
    const int height = static_cast<int>(std::lround(platform::TwipsToPixels(BarHeight)));
    int top = 0;
    for (platform::StatusBar* bar : {progress_, question_}) {
        // isVisible would not do here: it is false for both bars until the window itself is shown,
        // and neither would be laid out.
        if (bar->isHidden()) continue;
        bar->setGeometry(0, top, windowWidth, height);
        top += height;
    }
}

// The callback must hold a function, as it is called untested. The bars are not renewed here; that
// takes a call to ShowStatus.
void StatusLine::PanelClicked(int index) {
    // Yes says yes; No, and a click on the question itself, say no.
    answered_(game_.Answer(index == YesPanel));
}

}  // namespace window
