/*
 * Works out which answer a click on the question bar gives from the bar index and the two texts,
 * keeping no state between calls.
 */
#include "board/rules/Completion.h"

namespace board {

Answer AnswerPanelClick(int barIndex, const std::string& questionText,
                        const std::string& clickedPanelText) {
    if (barIndex == 1) return Answer::Nothing;
    static const std::string mark = "Congratulations!";
    // compare clips at the text's end, so an empty or shorter text never matches and counts as the
    // second question.
    const bool firstQuestion = questionText.compare(0, mark.size(), mark) == 0 &&
                               questionText.size() >= mark.size();
    const bool yes = clickedPanelText == "Yes";
    if (firstQuestion) return yes ? Answer::AskSamePicture : Answer::EndProgram;
    return yes ? Answer::ScrambleAgain : Answer::ChooseAnother;
}

}  // namespace board
