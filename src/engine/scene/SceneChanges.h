#pragma once

#include <deque>
#include <string>

#include "engine/scene/Scenes.h"

namespace pundo {

// The loads and unloads that wait for a frame's end.
class SceneChanges {
public:
    struct Change {
        std::string scene;
        bool unload = false;
        LoadMode mode = LoadMode::Replace;
        int firstFrame = 0;  // the earliest frame at whose end it may happen
        Callback<> done;
    };

    void Request(Change change);
    void ApplyDue();

    std::deque<Change> waiting;
    bool mustWait = false;  // a frame or another change is under way
    Event<const std::string&, LoadMode> onLoaded;
    Event<const std::string&> onUnloaded;

private:
    void Load(const Change& change);
    void Unload(const std::string& name);
};

}  // namespace pundo
