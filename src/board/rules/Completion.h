#pragma once

#include <string>

namespace board {

inline const std::string FirstQuestion = "Congratulations!  Do another puzzle?";
inline const std::string SecondQuestion = "Do the same picture again?";
inline const std::string ChooseAnotherPicture = "Choose another picture.";

// What a click on the question bar asks for.
enum class Answer {
    Nothing,          // the progress line was clicked
    AskSamePicture,   // Yes to the first question
    EndProgram,       // anything else at the first question
    ScrambleAgain,    // Yes to the second question
    ChooseAnother,    // anything else at the second question
};

// barIndex: 1 the progress line, 2 the question bar. The question up is told by
// the bar's first panel alone: while it begins with "Congratulations!" a click
// answers the first question, otherwise the second.
Answer AnswerPanelClick(int barIndex, const std::string& questionText,
                        const std::string& clickedPanelText);

}  // namespace board
