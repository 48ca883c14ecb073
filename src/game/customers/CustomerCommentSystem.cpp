/*
 * Counts what happens to customers and turns the counts into posted comments. A happening enters
 * through TrackCustomerComment, which compares the running counts with the configured kinds, asks
 * CanAddComment whether a kind would repeat itself, and lets AddCustomerComment post it and raise
 * the events. The list of posted comments is also what the saved section at the end loads and
 * gathers; the running counts are not part of it.
 */
#include "game/customers/CustomerCommentSystem.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

#include "engine/core/Random.h"
#include "game/customers/CustomerCommentData.h"

namespace pundo {

void CustomerComment::Describe(Type<CustomerComment>& type) {
    type.Field("commentType", &CustomerComment::commentType);
    type.Field("ratingType", &CustomerComment::ratingType);
    type.Field("commentCountToTrigger", &CustomerComment::commentCountToTrigger);
    type.Field("commentStringID", &CustomerComment::commentStringID).Names("text");
    type.Field("subCommentString", &CustomerComment::subCommentString).Names("text");
    type.Field("bypassSpamCommentCheck", &CustomerComment::bypassSpamCommentCheck);
}

void CustomerCommentSystem::Describe(Type<CustomerCommentSystem>& type) {
    type.Field("commentContainer", &CustomerCommentSystem::commentContainer);
    type.Field("customerNameID", &CustomerCommentSystem::customerNameID).Names("text");
}

void CustomerCommentSystem::TrackCustomerComment(CommentType type) {
    ++_customerCommentTracker[type];
    // Goes through all kinds, not just the one tracked: a kind that reached its threshold but was
    // held back as a repeat keeps its count, and can be posted when some other happening is
    // tracked later.
    for (const CustomerComment& kind : commentContainer) {
        int* count = _customerCommentTracker.Find(kind.commentType);
        if (!count || *count < kind.commentCountToTrigger || !CanAddComment(kind)) continue;
        *count = 0;
        AddCustomerComment(kind);
    }
}

const CustomerComment* CustomerCommentSystem::GetCommentContainer(CommentType type) const {
    return FindBy(commentContainer, &CustomerComment::commentType, type);
}

bool CustomerCommentSystem::CanAddComment(const CustomerComment& kind) const {
    // With 2 comments posted both are looked at, with 20 the last 5. An empty list lets the kind
    // through.
    const int recent = std::min(Count(_customerCommentData), PREVIOUS_COMMENT_CHECK_TRESHOLD);
    return kind.bypassSpamCommentCheck ||
           std::none_of(_customerCommentData.end() - recent, _customerCommentData.end(),
                        [&](const CustomerCommentData& posted) { return posted.commentType == kind.commentType; });
}

void CustomerCommentSystem::AddCustomerComment(const CustomerComment& kind) {
    const CustomerCommentData comment{kind.commentType, Random::Int(0, Count(kind.commentStringID)),
                                      Random::Int(0, Count(customerNameID)), kind.ratingType};
    _customerCommentData.push_back(comment);
    // The test comes after the push, so the 30th comment drops the first at once and the list
    // settles at 29. Listeners hear of the drop before they hear of the new comment.
    if (Count(_customerCommentData) >= MAX_CUSTOMER_COMMENT_COUNT) {
        _customerCommentData.erase(_customerCommentData.begin());
        onCommentExceedLimit.Raise();
    }
    onNewCommentAdded.Raise(comment);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "customer-comments",
    .load =
        [](OfflineDataManager& save) {
            // Without a comment system in the scene nothing is loaded, and gathering leaves the
            // list in the record as it was.
            if (const auto comments = CustomerCommentSystem::Existing())
                comments->Load(save.Part<CustomersSaved>().customerCommentDataList);
        },
    .gather =
        [](OfflineDataManager& save) {
            if (auto comments = CustomerCommentSystem::Existing())
                save.Part<CustomersSaved>().customerCommentDataList = comments->Save();
        },
});

}  // namespace

}  // namespace pundo
