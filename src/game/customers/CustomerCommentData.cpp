#include "game/customers/CustomerCommentData.h"

namespace pundo {

void CustomerCommentData::Describe(Type<CustomerCommentData>& type) {
    type.Field("commentType", &CustomerCommentData::commentType);
    type.Field("commentStringIndex", &CustomerCommentData::commentStringIndex);
    type.Field("commentNameIndex", &CustomerCommentData::commentNameIndex);
    type.Field("commentRatingType", &CustomerCommentData::commentRatingType);
}

}  // namespace pundo
