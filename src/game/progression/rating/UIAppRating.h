#pragma once

#include <string>
#include <vector>

#include "game/devices/pc/PcApp.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class Image;
class LanguageText;
class OpenClosePopUp;

// A posted comment, with its indices turned into text ids.
struct RatingComment {
    bool isGood = true;
    std::string nameID;
    std::string commentID;
    std::string subCommentID;  // fills "{#}"; may be empty
};

// One comment in the rating app.
class UIRatingCommentEntry : public Component {
public:
    static void Describe(Type<UIRatingCommentEntry>& type);

    void Show(const RatingComment& comment);

private:
    Ref<SceneObject> goodRatingIcon;
    Ref<SceneObject> badRatingIcon;
    Ref<LanguageText> customerName;
    Ref<LanguageText> customerComment;
};

// The PC's app that shows the stars of the business and what its customers have written.
class UIAppRating : public PcApp {
public:
    static void Describe(Type<UIAppRating>& type);

    void OpenMenu() override;

    void OpenStarGuideWindow();
    void CloseStarGuideWindow();

private:
    void OnCreate() override;
    void RefreshHeader();
    void RefreshComments();

    Ref<LanguageText> restoName;
    std::vector<Ref<Image>> starFill;  // one for each milestone
    Ref<UIRatingCommentEntry> commentEntryTemplate;
    Ref<SceneObject> ratingCommentRoot;
    Ref<SceneObject> noCommentsNote;
    Ref<OpenClosePopUp> starGuideWindow;
    PooledComponent<UIRatingCommentEntry> commentEntryPool;
};

}  // namespace pundo
