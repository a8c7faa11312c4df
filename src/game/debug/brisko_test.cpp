/*
 * Turns the text typed into the tuning panel into changes of the running game. A handler that
 * takes input parses its field first and returns without touching anything when the text does not
 * parse; accepted values go to the camera, the two tracks or GameController. Colours pass through
 * ParseHtmlColor on the way in and ToHex on the way out, so fields and labels show one spelling.
 * Scene references and singletons are tested before use, so a partly wired panel still works.
 */
#include "game/debug/brisko_test.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/areas/idle_earnings_popup_controller.h"
#include "game/core/game_controller.h"
#include "game/playfield/parking_controller.h"

namespace game {
namespace {

template <class T>
bool ParseWhole(const std::string& text, T& out) {
    // from_chars takes no leading space or plus sign, and the end check refuses trailing text, so
    // "+5" and "12abc" both fail. For "12abc" out already holds 12, so callers must test the
    // result before using it.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseFloat(const std::string& text, float& out) {
    // from_chars also accepts "inf" and "nan", which would otherwise spread into prices and
    // earnings.
    return ParseWhole(text, out) && std::isfinite(out);
}

std::string InputText(const engine::Ref<engine::InputField>& input) {
    return input ? input->text() : std::string();
}

// "#" and the field's text, appended (the release build's string warning trips over "#" + ...).
std::string HtmlOf(const engine::Ref<engine::InputField>& input) {
    std::string html(1, '#');
    html += InputText(input);
    return html;
}

void SetInput(const engine::Ref<engine::InputField>& input, const std::string& text) {
    if (input) input->SetText(text);
}

std::string ShortFloat(float value) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros, so 1.07f shows as 1.07 without its
    // float error.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

std::string BriskoTest::ToHex(engine::Color c) {
    // Clamping holds each channel to two hex digits, so six digits and the terminator fit the
    // buffer. 0.5 becomes 127.5, rounds to 128 and prints as 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

bool BriskoTest::ParseHtmlColor(const std::string& html, engine::Color& out) {
    if (html.size() < 2 || html[0] != '#') return false;
    std::string digits = html.substr(1);
    if (digits.size() == 3 || digits.size() == 4) {
        std::string wide;
        // The short form doubles each digit: "f80" becomes "ff8800".
        for (char d : digits) wide += std::string(2, d);
        digits = wide;
    }
    if (digits.size() != 6 && digits.size() != 8) return false;
    // Alpha stays 255, fully opaque, unless a fourth pair is given.
    unsigned value[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < digits.size() / 2; ++i) {
        auto [end, ec] = std::from_chars(digits.data() + 2 * i, digits.data() + 2 * i + 2, value[i], 16);
        // A pair such as "1g" parses as 1 and stops early; the end check catches it. out is
        // written only after all pairs pass.
        if (ec != std::errc() || end != digits.data() + 2 * i + 2) return false;
    }
    out = {value[0] / 255.0f, value[1] / 255.0f, value[2] / 255.0f, value[3] / 255.0f};
    return true;
}

// Fills the panel from the starting values; the multiplier reaches GameController only through
// ChangeCarMultiplier or ResetToDefault.
void BriskoTest::OnAwake() {
    ShowColors(bgStart, trackStart);
    SetInput(multiplierInput, ShortFloat(carPriceMultiplier));
    SetInput(coinInput, std::to_string(kStartingCoins));
    if (testWarning) testWarning->SetActive(false);
}

void BriskoTest::ShowColors(engine::Color background, engine::Color track) {
    for (auto [input, label, colour] : {std::tuple{&bgColorHexInput, &bgColorHex, background},
                                        std::tuple{&trackColorHexInput, &trackColorHex, track}}) {
        SetInput(*input, ToHex(colour));
        if (*label) (*label)->SetText(ToHex(colour));
    }
}

void BriskoTest::OpenBriskoPanel() {
    if (openPanelBtn) openPanelBtn->SetActive(false);
    if (panel) panel->SetActive(true);
}

void BriskoTest::CloseBriskoPanel() {
    if (openPanelBtn) openPanelBtn->SetActive(true);
    if (panel) panel->SetActive(false);
}

void BriskoTest::ChangeBackgroundColor() {
    engine::Color color;
    if (!ParseHtmlColor(HtmlOf(bgColorHexInput), color)) return;
    if (engine::Camera* camera = engine::Camera::main(world())) camera->backgroundColor = color;
    // The label gets the normalised form: typing "f80" shows FF8800. An alpha digit still reaches
    // the camera but is not shown.
    if (bgColorHex) bgColorHex->SetText(ToHex(color));
}

void BriskoTest::ChangeTrackColor() {
    engine::Color color;
    if (!ParseHtmlColor(HtmlOf(trackColorHexInput), color)) return;
    SetTrackColor(color);
    if (trackColorHex) trackColorHex->SetText(ToHex(color));
}

void BriskoTest::SetTrackColor(engine::Color color) {
    for (auto* track : {&trackOne, &trackTwo})
        if (*track) (*track)->SetColor(color);
}

void BriskoTest::ChangeCarMultiplier() {
    float value = 0;
    if (!ParseFloat(InputText(multiplierInput), value)) return;
    // Kept here even when there is no GameController to receive it.
    carPriceMultiplier = value;
    if (GameController::Instance) GameController::Instance->priceMultiplier = value;
}

void BriskoTest::ResetToDefault() {
    SetTrackColor(trackStart);
    if (engine::Camera* camera = engine::Camera::main(world())) camera->backgroundColor = bgStart;
    ShowColors(bgStart, trackStart);
    carPriceMultiplier = kDefaultCarPriceMultiplier;
    SetInput(multiplierInput, ShortFloat(carPriceMultiplier));
    if (GameController::Instance) GameController::Instance->priceMultiplier = kDefaultCarPriceMultiplier;
}

void BriskoTest::AddCoins() {
    long long coins = 0;
    GameController* gc = GameController::Instance;
    if (!gc || !ParseWhole(InputText(coinInput), coins)) return;
    // Coins are added to the pending CurrencyToAdd, not to CurrCurrency as idle earnings are.
    gc->SetCurrencyToAdd(gc->CurrencyToAdd() + Value(static_cast<double>(coins)));
}

void BriskoTest::LevelUp() {
    if (GameController* gc = GameController::Instance) gc->SetCurrLevel(gc->CurrLevel() + 1);
}

void BriskoTest::GetIdleEarnings() {
    GameController* gc = GameController::Instance;
    float minutes = 0;
    if (!gc || !ParseFloat(InputText(idleMinutesInput), minutes)) return;
    float cap = gc->timeCapInMinutes;
    // Written as a negation so that NaN is refused along with zero and below; cap is the upper
    // clamp bound and a divisor next.
    if (!(cap > 0)) return;
    float m = std::clamp(minutes, 0.0f, cap);
    // f falls from 1 to 0 as whole minutes approach the cap, so the rate factor (f + 1) * 0.5
    // falls from 1 to 0.5. With a cap of 120 and 60.5 minutes, f is 0.5 and the factor 0.75; at an
    // idleMultiplier of 1 that pays 60 * 0.75 * 60.5 = 2722.5 seconds of income.
    float f = std::clamp(1 - std::floor(m) / cap, 0.0f, 1.0f);
    Value perSecond = ParkingController::Instance
                          ? ParkingController::Instance->GetCurrentTotalCurrencyPerSecond()
                          : Value(0);
    Value amount = perSecond * Value(60.0 * ((f + 1) * 0.5 * gc->idleMultiplier) * m);
    gc->SetCurrCurrency(gc->CurrCurrency() + amount);
    gc->SetLifetimeEarnings(gc->LifetimeEarnings() + amount);
    if (IdleEarningsPopupController::Instance)
        IdleEarningsPopupController::Instance->ShowEarningsPopup(amount, EarningType::Idle);
}

void BriskoTest::UnlockAllCars() {
    GameController* gc = GameController::Instance;
    if (!gc) return;
    // Level 0 is skipped, and LevelCount is an exclusive bound.
    for (int level = 1; level < gc->LevelCount(); ++level) gc->UnlockCar(level, false);
}

}  // namespace game
