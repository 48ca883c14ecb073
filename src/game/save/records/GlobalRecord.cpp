/*
 * Binds the device-wide settings to the keys they are stored under. The quoted string is what
 * stored data holds and the member pointer is where the value lives, so a member can be renamed
 * freely, while a changed string no longer matches values stored under the old one. A member
 * without a line here would not be stored.
 */
#include "game/save/records/GlobalRecord.h"

namespace pundo {

// Gives the keys of one element of controlBtnSaveDataList below. They begin with capitals, unlike
// those of the global record, and stored data holds them that way.
void ControlButtonSaveData::Describe(Type<ControlButtonSaveData>& type) {
    type.Field("ControlID", &ControlButtonSaveData::ControlID);
    type.Field("AnchoredPos", &ControlButtonSaveData::AnchoredPos);
    type.Field("LocalScale", &ControlButtonSaveData::LocalScale);
}

void PlayerData_Storage_Global::Describe(Type<PlayerData_Storage_Global>& type) {
    // The one key of this record that differs from its member's name. Making the two agree by
    // changing the string would lose the stored slot index.
    type.Field("slotBeingUsed", &PlayerData_Storage_Global::currUsedSlot);
    type.Field("lastSavedVersion", &PlayerData_Storage_Global::lastSavedVersion);
    type.Field("isLoggedIn", &PlayerData_Storage_Global::isLoggedIn);
    type.Field("loggedInUserId", &PlayerData_Storage_Global::loggedInUserId);
    type.Field("bgmVol", &PlayerData_Storage_Global::bgmVol);
    type.Field("sfxVol", &PlayerData_Storage_Global::sfxVol);
    type.Field("graphicQuality", &PlayerData_Storage_Global::graphicQuality);
    // Stored beside graphicQuality because that one can be 3, custom, which names no preset: after
    // a change from 2 to 3 this can still say 2.
    type.Field("appliedGraphicQuality", &PlayerData_Storage_Global::appliedGraphicQuality);
    type.Field("textureQuality", &PlayerData_Storage_Global::textureQuality);
    type.Field("antiAliasing", &PlayerData_Storage_Global::antiAliasing);
    type.Field("lighting", &PlayerData_Storage_Global::lighting);
    type.Field("postProcess", &PlayerData_Storage_Global::postProcess);
    type.Field("shadow", &PlayerData_Storage_Global::shadow);
    type.Field("viewDistance", &PlayerData_Storage_Global::viewDistance);
    type.Field("lod", &PlayerData_Storage_Global::lod);
    type.Field("renderscale", &PlayerData_Storage_Global::renderscale);
    type.Field("npcComplexity", &PlayerData_Storage_Global::npcComplexity);
    type.Field("resolution", &PlayerData_Storage_Global::resolution);
    type.Field("fullScreen", &PlayerData_Storage_Global::fullScreen);
    type.Field("fpsLimit", &PlayerData_Storage_Global::fpsLimit);
    type.Field("vsync", &PlayerData_Storage_Global::vsync);
    type.Field("fov", &PlayerData_Storage_Global::fov);
    type.Field("camSensitivity", &PlayerData_Storage_Global::camSensitivity);
    type.Field("invertYLook", &PlayerData_Storage_Global::invertYLook);
    type.Field("headBob", &PlayerData_Storage_Global::headBob);
    type.Field("peacefulMode", &PlayerData_Storage_Global::peacefulMode);
    type.Field("languageUsed", &PlayerData_Storage_Global::languageUsed);
    type.Field("controlBtnSaveDataList", &PlayerData_Storage_Global::controlBtnSaveDataList);
    type.Field("isSendAnalytics", &PlayerData_Storage_Global::isSendAnalytics);
}

}  // namespace pundo
