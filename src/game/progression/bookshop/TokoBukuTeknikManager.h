#pragma once

#include "engine/core/Event.h"
#include "game/framework/ItemPrice.h"
#include "game/framework/Singleton.h"
#include "game/progression/ProgressionSaveData.h"

namespace pundo {

// The techniques: cooking, broth and working hours. Saves hold the numbers.
enum class TokoBukuTeknikTypeEnum { MasakPundo, BikinKaldu, JamKerja };

// One book of a technique.
struct TokoBukuTeknikLevelContainer {
    static void Describe(Type<TokoBukuTeknikLevelContainer>& type);

    float value = 0;  // its meaning is up to whoever reads the technique
    ItemPrice price;
    std::string interactionNameStringId;
};

// A technique, and how far the player has read.
struct TokoBukuTeknikContainer {
    static void Describe(Type<TokoBukuTeknikContainer>& description);

    TokoBukuTeknikTypeEnum type{};
    int defaultLevel = 0;                              // index into levels
    int currLevel = 0;                                 // index into levels
    std::vector<TokoBukuTeknikLevelContainer> levels;  // the first is where the player starts
};

// The technical bookshop: it sells the levels of the techniques, one after the other.
class TokoBukuTeknikManager : public SceneInstance<TokoBukuTeknikManager> {
public:
    static void Describe(Type<TokoBukuTeknikManager>& type);

    bool UpgradeTeknik(TokoBukuTeknikTypeEnum type);

    // What is not configured is 0 or null.
    float GetCurrValue(TokoBukuTeknikTypeEnum type) const;
    int GetTeknikCurrLevel(TokoBukuTeknikTypeEnum type) const;
    const TokoBukuTeknikContainer* GetTeknikContainer(TokoBukuTeknikTypeEnum type) const;
    const TokoBukuTeknikLevelContainer* GetTeknikLevel(TokoBukuTeknikTypeEnum type, int level) const;

    std::vector<TokoBukuTeknikSaveData> Save() const;
    void Load(const std::vector<TokoBukuTeknikSaveData>& rows);

    Event<TokoBukuTeknikTypeEnum, float, float> OnTeknikUpgraded;  // with the new level and its value

private:
    std::vector<TokoBukuTeknikContainer> teknikList;
};

}  // namespace pundo
