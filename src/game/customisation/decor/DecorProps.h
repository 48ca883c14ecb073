#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/items/inventory/IItemProperties.h"

namespace pundo {

class AudioSource;
class Lettering;
class Model;

// A television that the player switches on and off; while on, its screen changes picture now and then. It is off
// after every load.
class InteractableTvScript : public TriggerEventBaseClass {
public:
    static void Describe(Type<InteractableTvScript>& type);

    void TurnTV(bool turnOn);
    void Execute() override;
    bool IsOn() const { return isOn; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void ShowPicture(const Material& material);

    Ref<Model> mesh;
    int screenMatIdx = 0;    // index of the screen's material slot
    float imgChangeDur = 4;  // seconds between pictures
    Material offMat;
    std::vector<Material> tvMatList;
    bool isOn = false;
    float timer = 0;  // seconds since the picture last changed
};

// A placeable jukebox whose music is on or off, kept as "ON" or "OFF" with the item.
class JukeboxScript : public Component, public IItemProperties {
public:
    static void Describe(Type<JukeboxScript>& type);

    std::string GetItemProperties() const override { return isOn ? "ON" : "OFF"; }
    void SetItemProperties(const std::string& properties) override;
    void SetAudioSource();
    void ToggleOnOff();
    void TurnOff();
    bool IsOn() const { return isOn; }

private:
    bool isOn = false;
    Ref<AudioSource> audio;
};

// A placeable board whose words the player writes, kept as they are with the item.
class PlankScript : public Component, public IItemProperties {
public:
    static void Describe(Type<PlankScript>& type);

    std::string GetItemProperties() const override { return currText; }
    void SetItemProperties(const std::string& properties) override;
    void SetDisplayText();
    void Interact();

private:
    Ref<Lettering> displayText;
    std::string currText;
};

}  // namespace pundo
