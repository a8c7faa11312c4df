#include "game/core/game_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/tween/color_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ads/advertising.h"
#include "game/ads/tq_ad_controller.h"
#include "game/areas/level_manager.h"
#include "game/debug/brisko_test.h"
#include "game/infra/analytics.h"
#include "game/infra/device.h"
#include "game/persistence/data_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/track_limit_indicator.h"
#include "game/rewards/daily_challenge_manager.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/notification_manager.h"
#include "game/ui/popups.h"
#include "game/ui/shop_popup_controller.h"
#include "game/ui/tutorial_controller.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace game {

GameController* GameController::Instance = nullptr;

namespace {

constexpr float kSellIdleAlpha = 0.9f;
constexpr float kSellFadeSeconds = 0.125f;
constexpr float kExtensionSeconds = 150;
constexpr float kMaxSpeedUpSeconds = 300;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

std::string FloatText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace

// ---------------------------------------------------------------- wallet and flags

void GameController::SetCurrCurrency(Value value) {
    currCurrency = value;
    if (currency) currency->SetText(currCurrency.ValueString());
}

void GameController::SetCurrencyToAdd(Value value) {
    currencyToAdd = value;
    if (currency) engine::DORestartInChildren(currency->gameObject());
}

void GameController::SetCarsPurchased(int value) {
    carsPurchased = value;
    RunUpgradeOfferCheck();
}

void GameController::RunUpgradeOfferCheck() {
    UpgradeCarPopup* popup = UpgradeCarPopup::Instance;
    if (!popup) return;
    bool changed = carsPurchased != popup->prevPurchased;
    if (changed && RewardedVideoAvailable()) {
        if (CheckCarUnlocked(5) && carsPurchased % 5 == 0) {
            popup->ShowUpgradeCar(GetIsoSprite(lastCarLevelPurchased));
            popup->prevPurchased = carsPurchased;
        }
    } else if (changed && !CheckCarUnlocked(5)) {
        popup->prevPurchased = carsPurchased;
    }
}

Car* GameController::CurrDragCar() const {
    return currDragCar.get();
}
void GameController::SetCurrDragCar(Car* car) {
    currDragCar = car;
}

void GameController::SetUIIsOpen(int value) {
    uiIsOpen = value;
    engine::Log::Info("GameController.Instance.UIIsOpen = " + std::to_string(value));
}

Value GameController::CarPrice() {
    carPrice = GetShopCarPrice(0, false);
    return carPrice;
}

float GameController::DiscountMultiple() const {
    float x = is10Discount ? 0.9f : 1.0f;
    if (is20Discount) x *= 0.8f;
    if (is50Discount) x *= 0.4f;
    if (isTempVIPDiscount || (isVIPDiscount && isVip)) x *= 0.5f;
    return x;
}

void GameController::RefreshPriceText() {
    if (carPriceText) carPriceText->SetText(DiscountPriceString());
}

void GameController::SetIsVip(bool value) {
    isVip = value;
    SetIsVIPDiscount(value);
}
void GameController::SetIs10Discount(bool value) {
    is10Discount = value;
    RefreshPriceText();
}
void GameController::SetIs20Discount(bool value) {
    is20Discount = value;
    RefreshPriceText();
}
void GameController::SetIs50Discount(bool value) {
    is50Discount = value;
    RefreshPriceText();
}
void GameController::SetIsTempVIPDiscount(bool value) {
    isTempVIPDiscount = value;
    RefreshPriceText();
}
void GameController::SetIsVIPDiscount(bool value) {
    isVIPDiscount = value;
    RefreshPriceText();
}
void GameController::SetVIPDiscountTime(platform::DateTime value) {
    m_VIPDiscountTime = value;
    SetIsVIPDiscount(isVip);
}

// ---------------------------------------------------------------- catalogue

namespace {

// Levels outside the catalogue would read past its tables: they fall back to the nearest level
// and say so, rather than crash.
int ClampLevel(int level, int count, const char* what) {
    if (count <= 0) return 0;
    if (level >= 0 && level < count) return level;
    engine::Log::Error(std::string(what) + ": car level " + std::to_string(level) +
                       " is not in the catalogue");
    return std::clamp(level, 0, count - 1);
}

int ClampSpecial(int level, int count, const char* what) {
    int index = -level - 1;
    if (count <= 0) return -1;
    if (index < count) return index;
    engine::Log::Error(std::string(what) + ": special car level " + std::to_string(level) +
                       " is not in the catalogue");
    return count - 1;
}

}  // namespace

Value GameController::GetShopCarPrice(int level, bool ignoreDiscount) const {
    // A special car has no price of its own; it is priced as the highest normal level it stands for.
    int i = ClampLevel(level < 0 ? highestCarLevelUnlock : level, LevelCount(), "GetShopCarPrice");
    if (LevelCount() == 0) return Value(0);
    if (static_cast<int>(shopStartPrices.size()) <= i) {
        // A car with no price would be free: refuse it loudly instead.
        engine::Log::Error("GetShopCarPrice: no start price for car level " + std::to_string(i));
        return Value(1e300);
    }
    float base = i <= 0 ? priceMultiplier : shopMultiplier;
    float growth = std::pow(base, static_cast<float>(std::max(carsBought[static_cast<size_t>(i)], 0)));
    Value price = shopStartPrices[static_cast<size_t>(i)] * Value(growth);
    if (!ignoreDiscount) price = price * Value(DiscountMultiple());
    int counter =
        i < static_cast<int>(carDiscountCounter.size()) ? carDiscountCounter[static_cast<size_t>(i)] : 0;
    float d = 1.0f - 0.1f * static_cast<float>(counter);
    d = std::round(d * 100.0f) / 100.0f;
    d = std::clamp(d, 0.9f, 1.0f);
    return price * Value(d);
}

Value GameController::GetIncomePerLap(int level, bool ignoreVIP) const {
    float multiple = GetIncomeMultiple(level);
    int used = level < 0 ? highestCarLevelUnlock : level;
    Value income = carIncome * Value(std::pow(2.0f, static_cast<float>(used)));
    if (TrackLimitIndicator::TrackIsFull()) income = income * Value(1 + earningsPercentageIncrease / 100);
    if (!ignoreVIP) income = income * Value(multiple);
    return income;
}

float GameController::GetIncomeMultiple(int level) const {
    if (level >= 0) return 1;
    int index = ClampSpecial(level, static_cast<int>(sp_incomeMultiple.size()), "GetIncomeMultiple");
    return index < 0 ? 1 : sp_incomeMultiple[static_cast<size_t>(index)];
}

const std::string& GameController::GetIsoSprite(int level) const {
    static const std::string none;
    if (level < 0) {
        int index = ClampSpecial(level, static_cast<int>(sp_isoSprites.size()), "GetIsoSprite");
        return index < 0 ? none : sp_isoSprites[static_cast<size_t>(index)];
    }
    if (isoSprites.empty()) return none;
    return isoSprites[static_cast<size_t>(
        ClampLevel(level, static_cast<int>(isoSprites.size()), "GetIsoSprite"))];
}

const std::string& GameController::GetTopSprite(int level) const {
    static const std::string none;
    if (level < 0) {
        int index = ClampSpecial(level, static_cast<int>(sp_topSprites.size()), "GetTopSprite");
        return index < 0 ? none : sp_topSprites[static_cast<size_t>(index)];
    }
    if (topSprites.empty()) return none;
    return topSprites[static_cast<size_t>(
        ClampLevel(level, static_cast<int>(topSprites.size()), "GetTopSprite"))];
}

engine::Color GameController::GetCarColorByLevel(int level) const {
    if (carColors.empty()) return engine::Color::White();
    if (level < 0) return carColors.back();
    return carColors[static_cast<size_t>(
        ClampLevel(level, static_cast<int>(carColors.size()), "GetCarColorByLevel"))];
}

float GameController::GetCarSpeedByLevel(int level) const {
    if (carSpeeds.empty()) return 1;
    int used = level < 0 ? highestCarLevelUnlock : level;
    return carSpeeds[static_cast<size_t>(
        ClampLevel(used, static_cast<int>(carSpeeds.size()), "GetCarSpeedByLevel"))];
}

bool GameController::IsHighestLevelCar(int level) const {
    if (level >= 0) return level == LevelCount() - 1;
    return -level == static_cast<int>(sp_topSprites.size());
}

bool GameController::CheckCarUnlocked(int level) const {
    return std::find(unlockedCars.begin(), unlockedCars.end(), level) != unlockedCars.end();
}

int GameController::GetTotalCarsBought() const {
    int total = 0;
    for (int n : carsBought) total += n;
    return total;
}

// ---------------------------------------------------------------- buying

void GameController::UnlockCar(int level, bool showPopUp) {
    if (CheckCarUnlocked(level)) return;
    if (level > 4 && shopButton) shopButton->SetActive(true);
    if (level > 0) unlockedCars.push_back(level);
    if (showPopUp) {
        if (!BriskoTest::Present()) {
            std::string area = LevelManager::AnalyticsNameFor(gameObject().scene().name());
            GameAnalytics::NewDesignEvent((area.empty() ? "CarLevel:" : area + ":CarLevel:") +
                                          std::to_string(level + 1));
        }
        SDKManager::CommonLog("car_highest_level", "level=" + std::to_string(level + 1));
        if (UnlockPopupController::Instance)
            UnlockPopupController::Instance->ShowUnlockObject(GetIsoSprite(level), false, false);
        CalcBestCar();
    }
    if (highestCarLevelUnlock < level) highestCarLevelUnlock = level;
}

void GameController::CalcBestCar() {
    bestCarLevel = ShopPopupController::HighestBuyableLevel(GetHighestCarLevel(), LevelCount());
    if (LevelCount() > 0) bestCarLevel = std::min(bestCarLevel, LevelCount() - 1);
    RefreshPriceText();
    if (buyButtonCarIcon) buyButtonCarIcon->SetSprite(GetIsoSprite(bestCarLevel));
    if (videoButtonCarIcon) videoButtonCarIcon->SetSprite(GetIsoSprite(bestCarLevel));
}

void GameController::BuyButtonPressed() {
    if (TutorialController::RunningOtherThan(TutorialStage::Buy)) {
        InformationPopupController::Show("Please complete the tutorial");
        return;
    }
    if (buyButton && buyButton->activeSelf()) {
        SpawnNewCar(bestCarLevel, false, false, true);
    } else if (VideoFreePopupController::Instance) {
        VideoFreePopupController::Instance->ShowVideoFree(bestCarLevel);
    }
}

Car* GameController::SpawnNewCar(int level, bool viaShop, bool freeCar, bool enableGift) {
    if (!freeCar && SpendableCurrency() < GetShopCarPrice(level, false)) return nullptr;
    ParkingController* parking = ParkingController::Instance;
    ParkingSpot* spot = parking ? parking->GetFirstAvailableSpot() : nullptr;
    if (!spot) {
        InformationPopupController::Show("No more space");
        return nullptr;
    }
    if (!carTemplate) {
        engine::Log::Error("SpawnNewCar: the scene gives no car template");
        return nullptr;
    }
    if (!freeCar) {
        SetCurrencyToAdd(currencyToAdd - GetShopCarPrice(level, false));
        DailyChallengeManager::UpdateStat(StatOptions::CarBought, 1, 0);
        world().Service<engine::Sound>().Play("sfx_purchase");
    }
    engine::GameObject* carObject = world().Instantiate(*carTemplate);
    Car* car = carObject->GetComponent<Car>();
    if (!car) {
        engine::Log::Error("SpawnNewCar: the car template has no Car");
        world().Destroy(carObject);
        return nullptr;
    }
    car->shopBought = true;
    car->SetCarLevel(level);
    if (freeCar) {
        engine::DORestartById(car->gameObject(), "HighlightAfterFreeCarAd");
        car->EnableGiftWrapping();
        car->SetCanDrag(false);
    }
    engine::GameObject* from = viaShop ? shopButton.get() : buyButton.get();
    if (from) carObject->transform().SetPosition(from->transform().position());
    car->targetPos = spot->transform().position();
    spot->Claim(car);
    // A wrapped car shows its wrapping on the spot too, until it is opened.
    if (car->IsWrapped() && spot->occupiedSprite && car->giftWrapping)
        spot->occupiedSprite->SetSprite(car->giftWrapping->sprite());
    car->SetCurrParkingSpot(spot);
    if (freeCar) {
        lastParkingSpotId = spot->ParkingIndex();
        lastCarLevelPurchased = level;
    } else {
        if (buyButton)
            if (auto* particles = buyButton->GetComponentInChildren<engine::ParticleSystem>())
                particles->Play();
        lastCarLevelPurchased = level;
        lastParkingSpotId = spot->ParkingIndex();
        if (level >= 0 && level < LevelCount()) {
            carsBought[static_cast<size_t>(level)] += 1;
            if (level < static_cast<int>(carDiscountCounter.size()))
                carDiscountCounter[static_cast<size_t>(level)] = 0;
        }
        carsOwned += 1;
        int a = std::clamp(GetHighestCarLevel() - 4, 1, 100);
        if (level / a >= 1) SetCarsPurchased(carsPurchased + 1);
        CalcBestCar();
    }
    if (freeCar && !enableGift) carsOwned += 1;
    return car;
}

Car* GameController::SpawnNewCarFromLoad(ParkingSpot* spot, int level) {
    if (!spot || !carTemplate) return nullptr;
    engine::GameObject* carObject = world().Instantiate(*carTemplate);
    Car* car = carObject->GetComponent<Car>();
    if (!car) {
        world().Destroy(carObject);
        return nullptr;
    }
    car->SetCarLevel(level);
    carObject->transform().SetPosition(spot->transform().position());
    spot->Claim(car);
    car->SetCurrParkingSpot(spot);
    car->shopBought = true;
    return car;
}

// ---------------------------------------------------------------- pending currency

engine::Routine GameController::CurrencyUpdate() {
    // Earnings arrive a tenth of the remainder per frame, spending is taken a fifth per frame.
    // A loop that has begun goes on while its tracker keeps its sign, so it usually takes later
    // amounts of the other sign too; the draining tracker never turns positive.
    const Value drainFactor(static_cast<double>(-0.2f));
    for (;;) {
        if (currencyToAdd > Value(0)) {
            Value i = currencyToAdd;
            while (i >= Value(0)) {
                co_await engine::Seconds(world().time().deltaTime);
                Value s = currencyToAdd / Value(10);
                currCurrency = currCurrency + s;
                currencyToAdd = currencyToAdd - s;
                if (currency) currency->SetText(currCurrency.ValueString());
                i = i - currencyToAdd / Value(10);
            }
            co_await engine::NextFrame();
        } else if (currencyToAdd < Value(0)) {
            Value j = currencyToAdd;
            while (j <= Value(0)) {
                co_await engine::Seconds(world().time().deltaTime);
                Value s = currencyToAdd * drainFactor;
                currCurrency = currCurrency - s;
                currencyToAdd = currencyToAdd + s;
                if (currency) currency->SetText(currCurrency.ValueString());
                j = j + currencyToAdd * drainFactor;
            }
            co_await engine::NextFrame();
        } else {
            co_await engine::NextFrame();
        }
    }
}

// ---------------------------------------------------------------- start-up

void GameController::Awake() {
    if (!Instance) Instance = this;
    m_VIPDiscountTime = Device::Clock().Now();
    world().application().targetFrameRate = 60;
    world().application().screenNeverSleeps = true;
    if (shopButton) shopButton->SetActive(false);
    SetCurrCurrency(Value(1000));
    currencyPerLap = Value(0);
    mergeCount = 0;
    unlockedCars.push_back(0);
    platform::Preferences& prefs = Device::Preferences();
    if (prefs.GetInt("SetInitialUnlock", 0) != 1) {
        GameAnalytics::NewDesignEvent("CarLevel:1");
        prefs.SetInt("SetInitialUnlock", 1);
        prefs.Save();
    }
    notificationReason = LevelManager::NotificationReasonFor(gameObject().scene().name());
    hypermodeIndicatorTimer = hypermodeIndicatorTime;
    engine::Log::Info(std::string("Scene openend, notificationReason:") +
                      NotificationReasonName(notificationReason) +
                      " hypermodeIndicatorTime:" + FloatText(hypermodeIndicatorTime));
    sceneLoadedConnection_ =
        world().sceneLoaded().Subscribe([this](const engine::Scene& scene) { OnSceneLoaded(scene); });
}

void GameController::Start() {
    IsVIPChecked = true;
    auto waiting = std::move(OnVIPChecked);
    OnVIPChecked.clear();
    for (auto& callback : waiting)
        if (callback) callback();
    CalcBestCar();
    RefreshPriceText();
    StartCoroutine(CurrencyUpdate());
    ResetNotifications();
    CreditTimeAway();
}

void GameController::OnDestroy() {
    sceneLoadedConnection_.Disconnect();
    if (Instance == this) Instance = nullptr;
}

void GameController::RegisterOnVIPChecked(std::function<void()> callback) {
    if (IsVIPChecked) {
        if (callback) callback();
        return;
    }
    OnVIPChecked.push_back(std::move(callback));
}

void GameController::OnSceneLoaded(const engine::Scene& scene) {
    if (LevelManager::ExtraLevelsActive()) {
        engine::Log::Info("Earnings: OnSceneLoad scene:" + scene.name() + " starting earnings check.");
        LevelManager::Instance->OnFocusChanged(true);
        if (DataController::Instance) DataController::Instance->PrestigeEarningsCheck();
    }
    SpawnParadiseCars();
}

void GameController::SpawnParadiseCars() {
    if (gameObject().scene().name() != "A2_Main" || !Instance || Instance->carsOwned > 0) return;
    for (int i = 0; i < 4; ++i) SpawnNewCar(0, false, true, false);
}

// ---------------------------------------------------------------- experience and level

float GameController::ExperienceThreshold() const {
    return 5.0f * std::pow(1.25f, static_cast<float>(currLevel - 1));
}

void GameController::SetCurrExp(int value) {
    currExp = value;
    if (static_cast<float>(value) >= ExperienceThreshold()) {
        SetCurrLevel(currLevel + 1);
        currExp = 0;
    }
}

void GameController::SetCurrLevel(int value) {
    currLevel = value;
    if (levelIndicator) levelIndicator->SetText(std::to_string(value));
    if (!DataController::LoadingDone() && !BriskoTest::Present()) return;
    if (ParkingController::Instance) ParkingController::Instance->UnlockParkingSpot();
    if (RaceController::Instance)
        RaceController::Instance->SetMaxCarsOnTrack(RaceController::Instance->MaxCarsOnTrack() + 1);
    if (LevelPopupController::Instance) LevelPopupController::Instance->ShowLevelUp(value);
    SDKManager::CommonLog("user_level", "level=" + std::to_string(value));
    if (value == 5) Plinthkit::TrackAttributionEvent("Level5");
    if (value == 10) Plinthkit::TrackAttributionEvent("Level10");
}

// ---------------------------------------------------------------- every frame

void GameController::Update() {
    UpdateLevelBar();
    UpdateBuyButtons();
    UpdateSellButton();
    UpdateIncomePerSecond();
    UpdateHypermodeButtonState();
    UpdateHypermodeIndicator();
}

void GameController::UpdateLevelBar() {
    if (!levelProgressBar) return;
    float target = static_cast<float>(currExp) / ExperienceThreshold();
    float t = std::clamp(world().time().deltaTime * 2.5f, 0.0f, 1.0f);
    float value = engine::Lerp(levelProgressBar->value(), target, t);
    levelProgressBar->SetValue(std::clamp(value, 0.0f, 1.0f));
}

void GameController::UpdateBuyButtons() {
    if (!buyButton || !videoBuyButton) return;
    Value spendable = SpendableCurrency();
    Value price = GetShopCarPrice(bestCarLevel, false);
    if (spendable < price && buyButton->activeSelf()) {
        buyButton->SetActive(false);
        videoBuyButton->SetActive(true);
    } else if (spendable > price && !buyButton->activeSelf()) {
        buyButton->SetActive(true);
        videoBuyButton->SetActive(false);
    }
}

void GameController::UpdateSellButton() {
    if (!sellButton) return;
    auto* group = sellButton->GetComponent<engine::CanvasGroup>();
    auto* image = sellButton->GetComponent<engine::Image>();
    if (!group) return;
    // One fade at a time: a fade already heading for the wanted opacity is left to finish.
    auto fadeTo = [&](float alpha, engine::Color tint) {
        if (sellFade_ && sellFadeTarget_ == alpha) return;
        sellFade_.Kill();
        sellFadeTarget_ = alpha;
        sellFade_ = engine::DOFade(*group, alpha, kSellFadeSeconds);
        if (image) image->SetColor(tint);
    };
    if (!playerIsDragging) {
        if (group->alpha() != kSellIdleAlpha) fadeTo(kSellIdleAlpha, engine::Color::White());
    } else if (group->alpha() == kSellIdleAlpha) {
        fadeTo(1.0f, engine::Color{1, 0, 0, 1});
    }
}

void GameController::UpdateIncomePerSecond() {
    if (!ParkingController::Instance) return;
    Value total = ParkingController::Instance->GetCurrentTotalCurrencyPerSecond();
    if (total != prevTotalCurrencyPerSec) {
        prevTotalCurrencyPerSec = total;
        if (currencyPerSec) currencyPerSec->SetText(total.ValueStringDecimal());
    }
}

void GameController::BindHypermodeButton(void (GameController::*handler)(), bool interactable,
                                         const std::string& sprite) {
    if (!hypermodeButtonImg) return;
    if (auto* button = hypermodeButtonImg->gameObject().GetComponent<engine::Button>()) {
        button->SetInteractable(interactable);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, handler] { (this->*handler)(); });
    }
    hypermodeButtonImg->SetSprite(sprite);
}

void GameController::UpdateHypermodeButtonState() {
    if (!hypermodeButtonImg) return;
    if (TQ_AdController::SpeedUpCanStart()) {
        if (hypermodeButtonImg->sprite() == hypermodeExtensionImg)
            BindHypermodeButton(&GameController::HypermodePressed, true, defaultHypermodeImg);
    } else if (RewardedVideoAvailable() && TQ_AdController::SpeedUpSecondsLeft() < kExtensionSeconds) {
        BindHypermodeButton(&GameController::HypermodeExtensionPressed, true, hypermodeExtensionImg);
    } else {
        BindHypermodeButton(&GameController::HypermodePressed, false, defaultHypermodeImg);
    }
}

void GameController::UpdateHypermodeIndicator() {
    if (notificationReason == NotificationReason::HypermodeFinished) {
        if (hypermodeIndicatorTimer > 0) {
            hypermodeIndicatorTimer -= world().time().deltaTime;
            if (hypermodeIndicator && !hypermodeIndicator->activeSelf()) hypermodeIndicator->SetActive(true);
        } else {
            notificationReason = NotificationReason::None;
            if (hypermodeIndicator) hypermodeIndicator->SetActive(false);
        }
    } else if (hypermodeIndicator && hypermodeIndicator->activeSelf()) {
        hypermodeIndicator->SetActive(false);
    }
}

// ---------------------------------------------------------------- speed-up controls

void GameController::HypermodePressed() {
    SDKManager::CommonLog("click_hypermode", "");
    if (RewardedVideoAvailable() && TQ_AdController::Instance) {
        TQ_AdController::Instance->ShowHypermodeVideo([this] { CompletedHypermodeAdWatch(); });
        return;
    }
    InformationPopupController::Show("Sorry, Ad is not available");
    if (hypermodeButtonImg) hypermodeButtonImg->gameObject().SetActive(false);
}

void GameController::HypermodeExtensionPressed() {
    SDKManager::CommonLog("click_hypermode_overtime", "");
    if (RewardedVideoAvailable() && TQ_AdController::Instance) {
        if (!BriskoTest::Present()) GameAnalytics::NewDesignEvent("VideoReward:HypermodeExtension:Complete");
        TQ_AdController::Instance->ShowHypermodeExtensionVideo(
            [this](bool success) { CompletedHypermodeExtension(success); });
        return;
    }
    InformationPopupController::Show("Sorry, Ad is not available");
    if (hypermodeButtonImg) hypermodeButtonImg->gameObject().SetActive(false);
}

void GameController::CompletedHypermodeExtension(bool success) {
    if (!success || !TQ_AdController::Instance) return;
    TQ_AdController& boosts = *TQ_AdController::Instance;
    if (boosts.CanUseHyperMode()) {
        boosts.CompletedHypermodeVideo(true);
    } else {
        boosts.currHypermodeDuration =
            std::clamp(boosts.currHypermodeDuration + kExtensionSeconds, 0.0f, kMaxSpeedUpSeconds);
    }
}

void GameController::CompletedHypermodeAdWatch() {
    if (hypermodeCanvasObject) hypermodeCanvasObject->SetActive(true);
    hypermodeIndicatorTimer = 0;
    notificationReason = NotificationReason::None;
    if (TQ_AdController::Instance && TQ_AdController::Instance->withHypermodeAnimation) {
        StartCoroutine(HyperSounds());
        engine::DORestartAllById(world(), "HyperModeCanvas");
    }
}

engine::Routine GameController::HyperSounds() {
    world().Service<engine::Sound>().Play("sfx_hyper");
    co_await engine::Seconds(2.5);
    world().Service<engine::Sound>().Play("sfx_hyper");
}

// ---------------------------------------------------------------- focus and notifications

void GameController::SaveArea() {
    if (DataController::Instance) DataController::Instance->Save();
}

void GameController::CreditTimeAway() {
    if (DataController::Instance) DataController::Instance->LoadOnlyTime();
}

void GameController::OnApplicationQuit() {
    SaveArea();
}

void GameController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus == currentFocus) return;
    currentFocus = hasFocus;
    engine::Log::Info(std::string("Earnings: Apllication focus gameController!: ") + TrueFalse(hasFocus));
    if (hasFocus) {
        CreditTimeAway();
        ResetNotifications();
    } else {
        SaveArea();
        ScheduleNotifications();
        SDKManager::CommonLog("single_merge_count", "mergeCount=" + std::to_string(mergeCount));
        mergeCount = 0;
    }
}

void GameController::OnApplicationPause(bool paused) {
    if (paused != currentFocus) return;
    currentFocus = !paused;
    engine::Log::Info(std::string("Earnings: Apllication paused gameController!: ") + TrueFalse(paused));
    if (paused) {
        SaveArea();
        ScheduleNotifications();
    } else {
        CreditTimeAway();
        ResetNotifications();
    }
}

void GameController::ResetNotifications() {
    NotificationManager::ClearActiveNotifications();
}

void GameController::ScheduleNotifications() {
    ResetNotifications();
    if (ParkingController::Instance &&
        ParkingController::Instance->GetCurrentTotalCurrencyPerSecond() > Value(0))
        ScheduleIdleNotifications();
    double t = DailyChallengeManager::GetEarliestChallengeTime();
    if (t > 0)
        NotificationManager::ScheduleNotification("", "You unlocked a new challenge to complete!",
                                                  static_cast<std::int64_t>(t));
}

void GameController::ScheduleIdleNotifications() {
    auto pick = [](const std::vector<std::string>& texts) -> std::string {
        if (texts.empty()) return "|";
        return texts[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(texts.size())))];
    };
    auto split = [](const std::string& text) {
        size_t bar = text.find('|');
        if (bar == std::string::npos) return std::make_pair(text, std::string());
        return std::make_pair(text.substr(0, bar), text.substr(bar + 1));
    };
    auto [title, body] = split(pick(idleEarningsText));
    auto [reminderTitle, reminderBody] = split(pick(idleEarningsReminderText));
    float first = timeCapInMinutes * 60.0f;
    float second = timeCapInMinutes * 60.0f + 86400.0f;
    NotificationManager::ScheduleNotification(title, body, static_cast<std::int64_t>(first));
    NotificationManager::ScheduleNotification(reminderTitle, reminderBody, static_cast<std::int64_t>(second));
}

}  // namespace game
