#pragma once

#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "game/framework/localisation/Language.h"

namespace pundo {

// Where the player has put one on-screen control, and how large it is.
struct ControlButtonSaveData {
    static void Describe(Type<ControlButtonSaveData>& type);

    std::string ControlID;
    Vec2 AnchoredPos{0};
    float LocalScale = 1;  // times the control's plain size
};

// What belongs to the device rather than to one game. The initial values are the defaults.
struct PlayerData_Storage_Global {
    static void Describe(Type<PlayerData_Storage_Global>& type);

    int currUsedSlot = 0;  // index of the save slot
    std::string lastSavedVersion = "0";
    bool isLoggedIn = false;
    std::string loggedInUserId;
    float bgmVol = 0.5f;            // 0..1
    float sfxVol = 0.5f;            // 0..1
    int graphicQuality = 0;         // 0 low, 1 medium, 2 high, 3 custom
    int appliedGraphicQuality = 0;  // the last preset, 0..2
    int textureQuality = 1;         // 0 low, 1 high
    int antiAliasing = 0;           // 0 off
    int lighting = 0;               // 0 off
    int postProcess = 0;            // 0 off
    int shadow = 0;                 // 0 off to 3 high
    int viewDistance = 0;           // 0 low to 2 high
    int lod = 0;                    // 0 low to 2 high
    float renderscale = 0.5f;       // of the 3D picture's resolution, as a share of the screen's
    int npcComplexity = 0;          // 1 puts pedestrians in the town
    int resolution = -1;            // never applied
    int fullScreen = 1;             // 0 exclusive, 1 borderless, 2 windowed
    int fpsLimit = 0;               // 0: 30, 1: 60, 2: 120, 3: none
    int vsync = 1;                  // 0 off
    float fov = 0;                  // degrees, set when a slot's settings are first applied
    float camSensitivity = 0.25f;   // 0 to 1 on its slider
    bool invertYLook = false;
    bool headBob = true;
    bool peacefulMode = false;
    Language languageUsed = Language::English;
    std::vector<ControlButtonSaveData> controlBtnSaveDataList;
    int isSendAnalytics = 0;  // 1 is consent
};

}  // namespace pundo
