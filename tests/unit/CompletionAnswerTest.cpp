/*
 * Checks how an answer click becomes an action, from a number, the question's text and the clicked
 * text. The opening characters of the text decide which question is meant, so the two questions
 * give "Yes" and "No" different results.
 */
#include <gtest/gtest.h>

#include "board/rules/Completion.h"

TEST(CompletionAnswer, FollowsTheBarAndTheQuestionText) {
    using board::Answer;
    using board::AnswerPanelClick;
    EXPECT_EQ(AnswerPanelClick(1, board::FirstQuestion, "Yes"), Answer::Nothing);
    EXPECT_EQ(AnswerPanelClick(2, board::FirstQuestion, "Yes"), Answer::AskSamePicture);
    EXPECT_EQ(AnswerPanelClick(2, board::FirstQuestion, "No"), Answer::EndProgram);
    EXPECT_EQ(AnswerPanelClick(2, board::FirstQuestion, board::FirstQuestion), Answer::EndProgram);
    EXPECT_EQ(AnswerPanelClick(2, "Congratulations!", "Yes"), Answer::AskSamePicture);
    // One character short of the opening that marks the first question, so "Yes" is read as
    // answering the second.
    EXPECT_EQ(AnswerPanelClick(2, "Congratulations", "Yes"), Answer::ScrambleAgain);  // 15 characters
    EXPECT_EQ(AnswerPanelClick(2, "congratulations!  Do another puzzle?", "Yes"),
              Answer::ScrambleAgain);
    EXPECT_EQ(AnswerPanelClick(2, board::SecondQuestion, "Yes"), Answer::ScrambleAgain);
    EXPECT_EQ(AnswerPanelClick(2, board::SecondQuestion, "No"), Answer::ChooseAnother);
    EXPECT_EQ(AnswerPanelClick(2, board::SecondQuestion, "yes"), Answer::ChooseAnother);
    EXPECT_EQ(AnswerPanelClick(2, "", "Yes"), Answer::ScrambleAgain);
}
