#pragma once

#include "engine/data/DataSurvey.h"
#include "support/TestApp.h"

namespace pundo {

// A fixture in which every data file has been loaded, and nothing woken.
class ContentTest : public AppTest {
protected:
    // Fails for each text that does not exist, among the fields described with Names(meaning).
    void ExpectNamesExist(std::string_view meaning, const std::function<bool(const std::string&)>& exists) const {
        for (const DataSurvey::Name& name : survey.names) {
            if (name.meaning == meaning && !exists(name.text)) {
                ADD_FAILURE() << name.place << ": unknown " << meaning << " '" << name.text << "'";
            }
        }
    }

    const DataSurvey& survey = DataSurvey::Take();
};

}  // namespace pundo
