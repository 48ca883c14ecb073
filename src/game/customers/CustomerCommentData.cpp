/*
 * Lists the fields of a posted comment and of the saved list of them for the type system, and adds
 * that list to the slot record as a part, so that the comment system can fetch it when a game is
 * loaded or gathered.
 */
#include "game/customers/CustomerCommentData.h"

#include "game/save/records/SlotParts.h"

namespace pundo {

void CustomerCommentData::Describe(Type<CustomerCommentData>& type) {
    type.Field("commentType", &CustomerCommentData::commentType);
    type.Field("commentStringIndex", &CustomerCommentData::commentStringIndex);
    type.Field("commentNameIndex", &CustomerCommentData::commentNameIndex);
    type.Field("commentRatingType", &CustomerCommentData::commentRatingType);
}

void CustomersSaved::Describe(Type<CustomersSaved>& type) {
    type.Field("customerCommentDataList", &CustomersSaved::customerCommentDataList);
}

namespace {

[[maybe_unused]] const bool addedCustomersSaved = SlotParts::Add<CustomersSaved>();

}  // namespace

}  // namespace pundo
