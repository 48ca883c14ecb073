/*
 * Fills the PC app that shows the business's stars and the comments its customers have left. The
 * feed stores each comment as indices, so a helper first resolves these to text ids, and pooled
 * rows made from one template then display them. Opening the app refreshes both the header and the
 * list. The feed's events refresh the list alone, so the name and stars drawn here stay as they
 * were until the app is opened again.
 */
#include "game/progression/rating/UIAppRating.h"

#include "engine/ui/Image.h"
#include "game/customers/CustomerCommentSystem.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/progression/rating/BusinessRatingSystem.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {
namespace {

// Oldest first, without those whose kind, text or name is no longer in the game's data.
std::vector<RatingComment> ReadComments() {
    std::vector<RatingComment> comments;
    // Without a feed the result is an empty list, which the app shows as its "no comments" note.
    const auto feed = CustomerCommentSystem::Existing();
    if (!feed) return comments;
    for (const CustomerCommentData& posted : feed->CommentDatas()) {
        const auto* kind = feed->GetCommentContainer(posted.commentType);
        // These checks must stay ahead of the push_back below, which uses both indices unchecked.
        if (!kind || !HasIndex(kind->commentStringID, posted.commentStringIndex)) continue;
        if (!HasIndex(feed->customerNameID, posted.commentNameIndex)) continue;
        comments.push_back({.isGood = posted.commentRatingType == RatingType::GoodRating,
                            .nameID = feed->customerNameID[posted.commentNameIndex],
                            .commentID = kind->commentStringID[posted.commentStringIndex],
                            .subCommentID = kind->subCommentString});
    }
    return comments;
}

}  // namespace

void UIRatingCommentEntry::Describe(Type<UIRatingCommentEntry>& type) {
    type.Field("goodRatingIcon", &UIRatingCommentEntry::goodRatingIcon).Required();
    type.Field("badRatingIcon", &UIRatingCommentEntry::badRatingIcon).Required();
    type.Field("customerName", &UIRatingCommentEntry::customerName).Required();
    type.Field("customerComment", &UIRatingCommentEntry::customerComment).Required();
}

// Sets both icons each time, not just the matching one, because a pooled row may still show the
// state of an earlier comment.
void UIRatingCommentEntry::Show(const RatingComment& comment) {
    goodRatingIcon->SetActive(comment.isGood);
    badRatingIcon->SetActive(!comment.isGood);
    customerName->SetStringIDText(comment.nameID);
    Substitutions detail;
    // With no sub-comment the list stays empty and nothing is substituted into the comment's text.
    if (!comment.subCommentID.empty()) detail.push_back(SubstituteText::OfText("{#}", comment.subCommentID));
    customerComment->SetStringIDText(comment.commentID, detail);
}

void UIAppRating::Describe(Type<UIAppRating>& type) {
    type.Base<PcApp>();
    type.Field("restoName", &UIAppRating::restoName).Required();
    type.Field("starFill", &UIAppRating::starFill);
    type.Field("commentEntryTemplate", &UIAppRating::commentEntryTemplate).Required();
    type.Field("ratingCommentRoot", &UIAppRating::ratingCommentRoot).Required();
    type.Field("noCommentsNote", &UIAppRating::noCommentsNote).Required();
    type.Field("starGuideWindow", &UIAppRating::starGuideWindow).Required();
    type.Operation("OpenStarGuideWindow", &UIAppRating::OpenStarGuideWindow);
    type.Operation("CloseStarGuideWindow", &UIAppRating::CloseStarGuideWindow);
}

void UIAppRating::OnCreate() {
    if (const auto feed = CustomerCommentSystem::Existing()) {
        // Adding and dropping a comment share one handler because the list is rebuilt from the
        // whole feed, not patched.
        feed->onNewCommentAdded.Add(this, &UIAppRating::RefreshComments);
        feed->onCommentExceedLimit.Add(this, &UIAppRating::RefreshComments);
    }
}

void UIAppRating::OpenMenu() {
    PcApp::OpenMenu();
    RefreshHeader();
    RefreshComments();
    OneTimePopUpManagers::Instance()->TryShowPopUp(OneTimePopUpTypeEnum::AppRating);
}

void UIAppRating::OpenStarGuideWindow() {
    starGuideWindow->OpenMenu();
}

void UIAppRating::CloseStarGuideWindow() {
    starGuideWindow->CloseMenu();
}

void UIAppRating::RefreshHeader() {
    restoName->SetStringIDText(
        "ui-app-rating-resto-name",
        {{"{name}", ShownName(OfflineDataManager::Instance()->businessName, kMostShownBusinessNameLetters)}});
    const auto rating = BusinessRatingSystem::Instance();
    // Stars count from 0 here, as StarFill expects. The loop is bounded by the images, so an empty
    // starFill draws none.
    for (int star = 0; HasIndex(starFill, star); ++star) starFill[star]->SetFill(rating->StarFill(star));
}

void UIAppRating::RefreshComments() {
    const std::vector<RatingComment> comments = ReadComments();
    // Tests the resolved list, not the feed, so the note also appears when each posted comment was
    // skipped.
    noCommentsNote->SetActive(comments.empty());
    commentEntryPool.Show(Count(comments), commentEntryTemplate, ratingCommentRoot,
                          [&](int i, UIRatingCommentEntry& row) { row.Show(comments[i]); });
}

}  // namespace pundo
