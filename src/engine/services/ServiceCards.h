#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Image;
class Text;

// Shows, over all other UI, the cards of the local services: an advert, an update notice, a request for a review.
class ServiceCards : public Component {
public:
    static void Describe(Type<ServiceCards>& type);

    // Makes the cards from their template when a service first has one to show.
    static void AppearIfNeeded();

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<SceneObject> advert;
    Ref<Image> advertProgress;
    Ref<SceneObject> update;
    Ref<Text> updateTitle;
    Ref<Text> updateMessage;
    Ref<SceneObject> review;
};

}  // namespace pundo
