/*
 * Shows the weather on a card in the phone and clears the unread mark when the app is opened. Once
 * the game is initialized, the card is filled with the present weather and then redrawn by each
 * change event, so opening the menu has no need to redraw it.
 */
#include "game/business_day/weather/SmartphoneWeatherUI.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/devices/phone/SmartphoneUIScript.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void SmartphoneWeatherUI::Describe(Type<SmartphoneWeatherUI>& type) {
    using Self = SmartphoneWeatherUI;
    type.Base<AnimatedScreen>();
    type.Field("weatherIcon", &Self::weatherIcon).Required();
    type.Field("temperatureText", &Self::temperatureText).Required();
    type.Field("captionTemperatureText", &Self::captionTemperatureText).Required();
    type.Field("infoTempratureText", &Self::infoTempratureText).Required();
    type.Field("sunnyIcon", &Self::sunnyIcon);
    type.Field("rainyIcon", &Self::rainyIcon);
    type.Field("snowyIcon", &Self::snowyIcon);
    type.Field("clearIcon", &Self::clearIcon);
}

void SmartphoneWeatherUI::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &SmartphoneWeatherUI::Initialize});
}

void SmartphoneWeatherUI::Initialize() {
    // The subscription below reports only later changes, so the card is filled once by hand. Now
    // gives Normal when there is no weather system, which leaves the card with content in that
    // case too.
    ShowCard(WeatherSystem::Now());
    if (const auto system = WeatherSystem::Existing())
        system->onWeatherChange.Add(this, &SmartphoneWeatherUI::ShowCard);
}

void SmartphoneWeatherUI::OpenMenu() {
    AnimatedScreen::OpenMenu();
    if (const auto phone = SmartphoneUIScript::OfPlayer()) phone->weatherAppRedNotif->SetActive(false);
    const auto save = OfflineDataManager::Instance();
    // Saves only if the marker was there to remove, so that opening the app with nothing unread
    // does not write the save again.
    if (RemoveFirst(save->genericSavedStringList, kUnreadMarker)) save->SaveAllData({.gather = false});
}

void SmartphoneWeatherUI::ShowCard(WeatherType weather) {
    // One title yields three string IDs: "weather-rain" also gives "weather-rain-caption" and
    // "weather-rain-info". A further weather needs all three strings as well as an icon.
    const auto show = [this](const std::string& titleID, const Sprite& icon) {
        weatherIcon->SetSprite(icon);
        temperatureText->SetStringID(titleID);
        captionTemperatureText->SetStringID(titleID + "-caption");
        infoTempratureText->SetStringID(titleID + "-info");
    };
    switch (weather) {
        case WeatherType::Normal: return show("weather-clear", clearIcon);
        case WeatherType::Raining: return show("weather-rain", rainyIcon);
        case WeatherType::Sunny: return show("weather-sunny", sunnyIcon);
        case WeatherType::Snowing: return show("weather-snow", snowyIcon);
    }
}

}  // namespace pundo
