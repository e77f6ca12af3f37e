#pragma once

#include "widgets/colourpicker.h"

#include <deque>
#include <optional>
#include <vector>

// Plays the user at the colour picker: each pick takes the next answer, an empty answer (or
// none left) is the user cancelling. Records the colour each pick was opened with.
class ScriptedColourPicker : public ColourPicker {
public:
    Colour pick(QWidget*, Colour preselected) override
    {
        opened.push_back(preselected);
        std::optional<Colour> answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        return answer.value_or(preselected);
    }

    std::deque<std::optional<Colour>> answers;
    std::vector<Colour> opened;
};
