/*
 * Holds the state that the controller's source files share. Car levels are zero-based indexes into
 * the catalogue, and the size of carsBought decides how many levels there are. A purchase runs
 * from BuyButtonPressed to SpawnNewCar, which checks SpendableCurrency, charges the pending
 * amount, raises the counters and calls CalcBestCar to choose the next offer. OnAwake must run
 * before Start, since Start works on the wallet and unlocked cars that OnAwake sets.
 */
#pragma once
// The centre of an area's economy: the wallet (balance, pending amount, lifetime earnings), the car
// catalogue with prices and lap incomes, buying and unlocking cars, the player's experience and
// level, the HUD refreshed every frame, the speed-up buttons and what happens when the app loses
// or regains focus. One source file per concern: game_controller.cpp (start-up), _wallet,
// _catalogue, _buying, _level, _hud, _speed_up and _focus.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_singleton.h"
#include "engine/tween/tween_handle.h"
#include "game/areas/notification_reason.h"
#include "game/core/value.h"
#include "platform/date_time.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
class Scene;
}  // namespace engine

namespace game {

// Names are enough here; a source file that looks inside a car or a spot includes its header.
class Car;
class ParkingSpot;

// The fields are public, but currCurrency, currencyToAdd and carsPurchased are written through
// setters defined in the source files, so change them the same way. Counters such as carsOwned are
// also changed directly.
class GameController : public engine::SceneSingleton<GameController> {
  public:
    // ---- tuning (scene data; these defaults hold when the scene sets nothing) ----
    float priceMultiplier = 1.07f;
    float shopMultiplier = 1.15f;
    float idleMultiplier = 0.01f;
    // 480 minutes are eight hours.
    float timeCapInMinutes = 480;
    float earningsPercentageIncrease = 10;
    int unlockCarLevel = 14;
    std::string unlockArea;
    bool areaUnlocked = false;

    // ---- catalogue: one entry per level ----
    std::vector<int> carsBought;
    std::vector<Value> shopStartPrices;
    // Every car is instantiated from this. Without it SpawnNewCar logs an error and
    // SpawnNewCarFromLoad returns null; neither makes a car.
    engine::TemplateRef carTemplate;
    Value carIncome = 50;
    std::vector<std::string> isoSprites;
    std::vector<std::string> topSprites;
    std::vector<engine::Color> carColors;
    std::vector<float> carSpeeds;
    std::vector<std::string> sp_isoSprites;
    std::vector<std::string> sp_topSprites;
    std::vector<float> sp_incomeMultiple;

    // ---- HUD ----
    engine::Ref<engine::Text> currency;
    engine::Ref<engine::Text> currencyPerSec;
    engine::Ref<engine::Text> carPriceText;
    engine::Ref<engine::Text> levelIndicator;
    engine::Ref<engine::GameObject> expParticleTarget;
    engine::Ref<engine::Slider> levelProgressBar;
    engine::Ref<engine::GameObject> raceStartObject;
    // Hidden in OnAwake and shown once UnlockCar unlocks a level above 4. Cars bought through the
    // shop also start from its position.
    engine::Ref<engine::GameObject> shopButton;
    // While it is active a press buys the best car; while it is not, the press offers the free car
    // for a video. Cars that don't come through the shop start from its position.
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> videoBuyButton;
    engine::Ref<engine::GameObject> sellButton;
    engine::Ref<engine::Image> buyButtonCarIcon;
    // CalcBestCar gives this the same sprite as buyButtonCarIcon, so both buttons offer the same
    // level.
    engine::Ref<engine::Image> videoButtonCarIcon;
    engine::Ref<engine::GameObject> hypermodeCanvasObject;
    engine::Ref<engine::Image> hypermodeButtonImg;
    engine::Ref<engine::GameObject> hypermodeTimeRemainingParent;
    engine::Ref<engine::Text> hypermodeTimeRemaining;
    std::string hypermodeExtensionImg;
    std::string defaultHypermodeImg;
    engine::Ref<engine::GameObject> hypermodeIndicator;
    float hypermodeIndicatorTime = 3;
    // Set to hypermodeIndicatorTime in OnAwake, whatever the notification reason is.
    float hypermodeIndicatorTimer = 0;
    // Copied from the area's LevelSetting in OnAwake. It stays None when there is no area manager
    // or the scene is not one of its areas.
    NotificationReason notificationReason = NotificationReason::None;
    std::vector<std::string> idleEarningsText{"Your earnings are full,|time to expand!",
                                              "Your cars earned a lot,|spend it!",
                                              "Buy new cars|with your acquired earnings!"};
    std::vector<std::string> idleEarningsReminderText{"Forgot to collect?|Collect now!",
                                                      "Your earnings are full,|And waiting to be spent.",
                                                      "Your earnings are full,|what are you waiting for?"};

    // ---- state ----
    std::vector<int> unlockedCars;
    int uiIsOpen = 0;
    platform::DateTime prevTime;
    // Start sets it to 1 in a scene without a tutorial.
    int watchedTutorial = 0;
    Value lifetimeEarnings;
    Value currCurrency;
    // SpawnNewCar charges a price here and not to currCurrency. With a balance of 1000, nothing
    // pending and a price of 100, it passes -100 to the setter, which leaves 900 to spend.
    Value currencyToAdd;
    // The level that the buy button and the video button offer. CalcBestCar keeps it below
    // LevelCount when the catalogue has entries.
    int bestCarLevel = 0;
    Value carPrice = 100;
    // SpawnNewCar raises it for bought cars and for free cars that are not gifts. A free gift
    // leaves it alone.
    int carsOwned = 0;
    // Counts bought cars only, and of these only the ones near the top of what is unlocked;
    // SpawnNewCar has the rule.
    int carsPurchased = 0;
    // This and lastParkingSpotId are set together by SpawnNewCar, for free and bought cars alike,
    // so they describe the same car. Loading a car changes neither.
    int lastCarLevelPurchased = 0;
    int lastParkingSpotId = 0;
    int currExp = 0;
    Value currencyPerLap;
    Value prevTotalCurrencyPerSec;
    int currLevel = 1;
    bool playerIsDragging = false;
    engine::Ref<Car> currDragCar;
    float hypermodeTimescale = 1;
    float hypermodeTrailTime = 0.05f;
    // UnlockCar only ever raises it. Unlike GetHighestCarLevel it does not depend on the order of
    // unlockedCars.
    int highestCarLevelUnlock = 0;
    float freeSpinCooldown = 0;
    bool isVip = false, is10Discount = false, is20Discount = false, is50Discount = false,
         isVIPDiscount = false, isTempVIPDiscount = false;
    // OnAwake starts it at the device clock's current time.
    platform::DateTime m_VIPDiscountTime;
    // Indexed by car level, and buying a car sets its level's entry back to 0. It may be shorter
    // than the catalogue, so check its size before indexing.
    std::vector<int> carDiscountCounter;
    bool currentFocus = true;
    int mergeCount = 0;
    // A latch: false until Start, and from then on RegisterOnVIPChecked runs callbacks at once and
    // no longer queues them.
    bool IsVIPChecked = false;
    std::vector<std::function<void()>> OnVIPChecked;

    // ---- wallet ----
    Value CurrCurrency() const { return currCurrency; }
    void SetCurrCurrency(Value value);
    Value CurrencyToAdd() const { return currencyToAdd; }
    void SetCurrencyToAdd(Value value);
    Value LifetimeEarnings() const { return lifetimeEarnings; }
    void SetLifetimeEarnings(Value value) { lifetimeEarnings = value; }
    // What the player can spend now: the balance and the amount still flowing into it.
    Value SpendableCurrency() const { return currCurrency + currencyToAdd; }

    // ---- counters and flags ----
    int CarsOwned() const { return carsOwned; }
    void SetCarsOwned(int value) { carsOwned = value; }
    int CarsPurchased() const { return carsPurchased; }
    void SetCarsPurchased(int value);
    int UIIsOpen() const { return uiIsOpen; }
    void SetUIIsOpen(int value);
    bool PlayerIsDragging() const { return playerIsDragging; }
    void SetPlayerIsDragging(bool value) { playerIsDragging = value; }
    Car* CurrDragCar() const;
    void SetCurrDragCar(Car* car);
    Value CurrencyPerLap() const { return currencyPerLap; }
    void SetCurrencyPerLap(Value value) { currencyPerLap = value; }
    float HypermodeTimescale() const { return hypermodeTimescale; }
    void SetHypermodeTimescale(float value) { hypermodeTimescale = value; }
    float HypermodeTrailTime() const { return hypermodeTrailTime; }
    void SetHypermodeTrailTime(float value) { hypermodeTrailTime = value; }
    int BestCarLevel() const { return bestCarLevel; }
    // Includes discounts, so it is the price SpawnNewCar charges for that level.
    Value BestCarPrice() const { return GetShopCarPrice(bestCarLevel, false); }
    Value CarPrice();
    int HighestCarLevelUnlock() const { return highestCarLevelUnlock; }
    engine::GameObject* StartObject() const { return raceStartObject.get(); }
    int WatchedTutorial() const { return watchedTutorial; }
    platform::DateTime PrevTime() const { return prevTime; }
    void SetPrevTime(platform::DateTime value) { prevTime = value; }
    int LastCarLevelPurchased() const { return lastCarLevelPurchased; }
    void SetLastCarLevelPurchased(int value) { lastCarLevelPurchased = value; }
    int LastParkingSpotId() const { return lastParkingSpotId; }
    void SetLastParkingSpotId(int value) { lastParkingSpotId = value; }
    float FreeSpinCooldown() const { return freeSpinCooldown; }
    void SetFreeSpinCooldown(float value) { freeSpinCooldown = value; }
    void SetWatchedTutorial(int value) { watchedTutorial = value; }

    float DiscountMultiple() const;
    std::string DiscountPriceString() const { return GetShopCarPrice(bestCarLevel, false).ValueString(); }
    bool IsVip() const { return isVip; }
    void SetIsVip(bool value);
    bool Is10Discount() const { return is10Discount; }
    bool Is20Discount() const { return is20Discount; }
    bool Is50Discount() const { return is50Discount; }
    bool IsTempVIPDiscount() const { return isTempVIPDiscount; }
    void SetIs10Discount(bool value);
    void SetIs20Discount(bool value);
    void SetIs50Discount(bool value);
    void SetIsTempVIPDiscount(bool value);
    // The stored flag alone is not enough: a player who is not VIP gets false even while
    // isVIPDiscount is set. Read it through this method.
    bool IsVIPDiscount() const { return isVIPDiscount && isVip; }
    void SetIsVIPDiscount(bool value);
    platform::DateTime VIPDiscountTime() const { return m_VIPDiscountTime; }
    void SetVIPDiscountTime(platform::DateTime value);

    // ---- catalogue ----
    int LevelCount() const { return static_cast<int>(carsBought.size()); }
    // SpawnNewCar calls this twice, once to check the balance and once to charge, so it must give
    // the same result until the purchase is counted.
    Value GetShopCarPrice(int level, bool ignoreDiscount) const;
    Value GetIncomePerLap(int level, bool ignoreVIP) const;
    float GetIncomeMultiple(int level) const;
    const std::string& GetIsoSprite(int level) const;
    const std::string& GetTopSprite(int level) const;
    engine::Color GetCarColorByLevel(int level) const;
    float GetCarSpeedByLevel(int level) const;
    float GetCarScaleByLevel(int /*level*/) const { return 1; }
    bool IsHighestLevelCar(int level) const;
    // Takes the last entry, not the largest, so it relies on levels being unlocked in rising
    // order: {0, 1, 2} gives 2. An empty list gives 0.
    int GetHighestCarLevel() const { return unlockedCars.empty() ? 0 : unlockedCars.back(); }
    // UnlockCar returns early when this is true, which keeps duplicates out of unlockedCars.
    bool CheckCarUnlocked(int level) const;
    int GetTotalCarsBought() const;

    // ---- buying ----
    void UnlockCar(int level, bool showPopUp);
    // Call it whenever unlockedCars or the catalogue's counts change, or the buttons go on showing
    // the old offer.
    void CalcBestCar();
    void BuyButtonPressed();
    // Returns null when the player can't pay, no spot is available or the template is missing.
    // viaShop only chooses the button the car starts from. freeCar skips the price and wraps the
    // car. enableGift matters only for a free car, where false adds it to carsOwned.
    Car* SpawnNewCar(int level, bool viaShop, bool freeCar, bool enableGift);
    // For restoring cars: charges nothing and leaves the purchase counters alone.
    Car* SpawnNewCarFromLoad(ParkingSpot* spot, int level);

    // ---- start latch, experience, level ----
    void RegisterOnVIPChecked(std::function<void()> callback);
    int CurrExp() const { return currExp; }
    void SetCurrExp(int value);
    int CurrLevel() const { return currLevel; }
    void SetCurrLevel(int value);
    // Experience needed to leave the current level.
    float ExperienceThreshold() const;

    // ---- speed-up controls ----
    void HypermodePressed();
    void HypermodeExtensionPressed();
    void CompletedHypermodeAdWatch();
    void CompletedHypermodeExtension(bool success);
    void UpdateHypermodeButtonState();
    void UpdateHypermodeIndicator();

    // ---- notifications ----
    void ResetNotifications();
    void ScheduleNotifications();
    void ScheduleIdleNotifications();

    // Does nothing outside the scene "A2_Main" or when cars are owned already.
    void SpawnParadiseCars();

    // ---- engine callbacks ----
    void OnAwake() override;
    // Tells waiting VIP callbacks before anything else is calculated, and credits the time away
    // last.
    void Start() override;
    void Update() override;
    void OnDestroying() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

  private:
    // Started once, by Start.
    engine::Routine CurrencyUpdate();
    engine::Routine HyperSounds();
    // Called for every scene that loads while the subscription lasts, not just for this
    // controller's own.
    void OnSceneLoaded(const engine::Scene& scene);
    void RefreshPriceText();
    void UpdateLevelBar();
    void UpdateBuyButtons();
    void UpdateSellButton();
    void UpdateIncomePerSecond();
    void RunUpgradeOfferCheck();
    void SaveArea();
    void CreditTimeAway();
    void BindHypermodeButton(void (GameController::*handler)(), bool interactable, const std::string& sprite);
    void NoVideoForSpeedUp();

    // Made in OnAwake and cut in OnDestroying, as its callback holds a plain pointer to this
    // controller.
    engine::Connection sceneLoadedConnection_;
    engine::TweenHandle sellFade_;
    float sellFadeTarget_ = -1;
};

}  // namespace game
