#pragma once

#include "engine/core/Lists.h"
#include "game/customers/CustomerCommentData.h"
#include "game/framework/Singleton.h"

namespace pundo {

// A kind of comment, and how often its happening must occur before somebody writes it.
struct CustomerComment {
    static void Describe(Type<CustomerComment>& type);

    CommentType commentType = CommentType::Undefined;
    RatingType ratingType = RatingType::GoodRating;
    int commentCountToTrigger = 1;  // diners of that rating before it is said
    std::vector<std::string> commentStringID;
    std::string subCommentString;  // the id of the text for "{#}"
    bool bypassSpamCommentCheck = false;
};

// Turns what happens to customers into the feed of comments that the rating app shows.
class CustomerCommentSystem : public SceneInstance<CustomerCommentSystem> {
public:
    static constexpr int MAX_CUSTOMER_COMMENT_COUNT = 30;      // reaching it drops the oldest
    static constexpr int PREVIOUS_COMMENT_CHECK_TRESHOLD = 5;  // comments looked back on for a repeat

    static void Describe(Type<CustomerCommentSystem>& type);

    void TrackCustomerComment(CommentType type);
    // Null when there is no such kind.
    const CustomerComment* GetCommentContainer(CommentType type) const;

    // Oldest first.
    const std::vector<CustomerCommentData>& CommentDatas() const { return _customerCommentData; }
    const std::vector<CustomerCommentData>& Save() const { return _customerCommentData; }
    void Load(const std::vector<CustomerCommentData>& data) { _customerCommentData = data; }

    std::vector<std::string> customerNameID;
    Event<> onCommentExceedLimit;
    Event<const CustomerCommentData&> onNewCommentAdded;

private:
    bool CanAddComment(const CustomerComment& kind) const;
    void AddCustomerComment(const CustomerComment& kind);

    std::vector<CustomerComment> commentContainer;
    OrderedMap<CommentType, int> _customerCommentTracker;  // happenings since each kind was last written
    std::vector<CustomerCommentData> _customerCommentData;
};

}  // namespace pundo
