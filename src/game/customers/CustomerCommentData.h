#pragma once

#include "engine/data/Type.h"

namespace pundo {

// The happening that a comment is about. Saves hold the numbers.
enum class CommentType {
    Undefined,
    ServedCorrectlyComment,
    ServedIncorrectlyComplaint,
    FoodExpensiveComplaint,
    PromterMarketingComment,
    FlyerMarketingComment,
    BillboardMarketingComment,
    ArsonistKidComplaint,
    PyromanicaLadyComplaint,
    BombiComplaint,
    FlyComplaint,
    ThiefComplaint,
    TuyulComplaint,
    KuntilanakComplaint,
    UpgradeStaffComment,
    UpgradeRoomComment,
    InteruptWhileSittingComment,
};

enum class RatingType { GoodRating, BadRating };

// One posted comment.
struct CustomerCommentData {
    static void Describe(Type<CustomerCommentData>& type);

    CommentType commentType = CommentType::Undefined;
    int commentStringIndex = 0;  // into the kind's texts
    int commentNameIndex = 0;    // into the customer names
    RatingType commentRatingType = RatingType::GoodRating;
};

// The customers' part of the slot record.
struct CustomersSaved {
    static void Describe(Type<CustomersSaved>& type);

    std::vector<CustomerCommentData> customerCommentDataList;
};

}  // namespace pundo
