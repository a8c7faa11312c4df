// The fold-out settings menu on the built HUD: folding out and in counts as an open screen, the
// switches flip and keep their settings, the rows a desktop cannot use are hidden, and the
// language list switches every label.
#include "game/ui/foldout_menu.h"

#include <gtest/gtest.h>

#include "engine/audio/sound.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/cohorts.h"
#include "game/core/game_controller.h"
#include "game/ui/notification_manager.h"
#include "game/ui/popups.h"
#include "game/ui/vibration_controller.h"
#include "platform/preferences.h"
#include "platform/table_translator.h"
#include "support/cohort_on.h"
#include "support/playfield_fixture.h"
#include "support/recording_device.h"

using game::FoldoutMenu;
using testing_support::Playfield;
using testing_support::PlayfieldOptions;

namespace {

// Builds a whole play field and works its settings menu mostly by taps on objects found by path,
// then checks sprites, labels, the open-screen count and the stored preferences. What the menu
// shows depends on the device, the cohort, the preferences and the translator at the time it is
// built. Tests therefore set these up before creating the menu, or reload the field afterwards. A
// reload also stands in for the next scene, where only what was stored should still hold.
platform::TranslationTables Tables() {
    platform::TranslationTables tables;
    tables.Add("en", {{"Sound", "Sound"}, {"No more space", "No more space"}});
    tables.Add("fr", {{"Sound", "Son"}, {"No more space", "Plus de place"}});
    tables.Add("ja", {{"Sound", "サウンド"}, {"No more space", "空きスペースがありません"}});
    return tables;
}

// A translation service that says it is in whatever language the test gives.
class FixedLanguage : public platform::Translator {
  public:
    explicit FixedLanguage(std::string code) : code_(std::move(code)) {}
    std::string Translate(const std::string& text) const override { return text; }
    std::string LanguageCode() const override { return code_; }
    // Keeps the code it is given, so a test can read back which language the menu fell back to.
    void SetLanguage(const std::string&, const std::string& code) override { code_ = code; }

  private:
    std::string code_;
};

// The menu on its play field; the short wait in the constructor lets it settle before the first
// tap.
struct Menu {
    explicit Menu(PlayfieldOptions options = {}) : field(std::move(options)) { field.loop.Seconds(0.2); }

    // Looked up on each call, so the helpers still reach the current menu after a reload.
    FoldoutMenu& menu() const { return *FoldoutMenu::Instance; }
    engine::GameObject& Find(const std::string& path) const {
        engine::Transform* found = menu().transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }
    // Returns whether the tap reached the object, then waits 0.3 s so that folding has finished
    // before the next check.
    bool Tap(const std::string& path) {
        bool tapped = field.Tap(Find(path));
        field.loop.Seconds(0.3);
        return tapped;
    }
    // Looks at the whole chain of parents, so a row counts as hidden while the panel around it is
    // put away.
    bool Shown(const std::string& path) const { return Find(path).activeInHierarchy(); }
    std::string SoundLook() const { return menu().sfxButtons.front()->sprite(); }

    // Declared before the field so that the recording device is in place while the menu is built,
    // and outlives it.
    testing_support::RecordingDevice device;
    Playfield field;
};

const std::string kPanel = "AndroidUI/FoldoutPanel/";

TEST(FoldoutMenu, FoldingOutAndInIsOneOpenScreen) {
    Menu m;
    EXPECT_FALSE(m.Shown(kPanel + "SoundRow"));
    ASSERT_TRUE(m.Tap("AndroidUI/SettingsButton"));
    EXPECT_TRUE(m.menu().isVisible);
    EXPECT_TRUE(m.Shown(kPanel + "SoundRow/SoundToggle"));
    EXPECT_EQ(m.field.gc->UIIsOpen(), 1);
    EXPECT_EQ(game::OpenPopupNames(), std::vector<std::string>{"FoldoutMenu"});
    ASSERT_TRUE(m.Tap(kPanel + "Title/CloseButton"));
    EXPECT_EQ(m.field.gc->UIIsOpen(), 0);
    EXPECT_FALSE(m.Shown(kPanel + "SoundRow")) << "put away once folded in";
    // The count is already 0 here; a close that did not check whether the menu is open would take
    // it to -1.
    m.menu().PressedCloseFoldout();
    EXPECT_EQ(m.field.gc->UIIsOpen(), 0) << "closing a folded menu counts nothing";
    ASSERT_TRUE(m.Tap("AndroidUI/SettingsButton"));
    ASSERT_TRUE(m.Tap("AndroidUI/SettingsButton"));
    EXPECT_EQ(m.field.gc->UIIsOpen(), 0) << "the gear folds it in again";
    EXPECT_TRUE(game::OpenPopupNames().empty());
}

TEST(FoldoutMenu, MutingIsKeptAndHoldsInTheNextScene) {
    Menu m;
    m.Tap("AndroidUI/SettingsButton");
    // Counted after the menu is open, so a click from the gear itself does not blur the
    // comparison.
    int clicks = m.field.SoundCount("sfx_button");
    m.Tap(kPanel + "SoundRow/SoundToggle");
    EXPECT_EQ(m.SoundLook(), "toggle_off");
    EXPECT_TRUE(m.field.world.Service<engine::Sound>().muted());
    EXPECT_EQ(m.field.preferences().GetInt(FoldoutMenu::kSfxKey), 0);
    EXPECT_EQ(m.field.SoundCount("sfx_button"), clicks) << "no click once muted";

    // The sound service is unmuted by hand, so the muting seen after the reload can only come from
    // the stored 0.
    m.field.world.Service<engine::Sound>().SetMuted(false);  // as a fresh start would be
    m.field.Reload();
    EXPECT_EQ(m.SoundLook(), "toggle_off");
    EXPECT_TRUE(m.field.world.Service<engine::Sound>().muted());

    m.Tap("AndroidUI/SettingsButton");
    m.Tap(kPanel + "SoundRow/SoundToggle");
    EXPECT_EQ(m.SoundLook(), "toggle_on");
    EXPECT_FALSE(m.field.world.Service<engine::Sound>().muted());
    EXPECT_EQ(m.field.preferences().GetInt(FoldoutMenu::kSfxKey), 1);
}

TEST(FoldoutMenu, ADesktopWithoutAMotorHidesTheVibrationRow) {
    Menu m;
    m.device.haptics.hasHaptic = false;
    // The menu was built while the device still had a motor; the reload makes it look again.
    m.field.Reload();
    m.field.loop.Seconds(0.2);
    m.Tap("AndroidUI/SettingsButton");
    EXPECT_FALSE(m.Shown(kPanel + "VibrationRow"));
    EXPECT_TRUE(m.Shown(kPanel + "LanguageRow"));
}

TEST(FoldoutMenu, SwitchingVibrationOnVibratesOnceAndIsKept) {
    // The 0 has to be there before the field is built, because the vibration setting is read once
    // per run.
    Menu m({.preferences = {{game::VibrationController::kEnabledKey, 0}}});
    m.Tap("AndroidUI/SettingsButton");
    ASSERT_TRUE(m.Shown(kPanel + "VibrationRow/VibrationToggle"));
    EXPECT_EQ(m.menu().hapticFeedbackButtons.front()->sprite(), "toggle_off");
    m.Tap(kPanel + "VibrationRow/VibrationToggle");
    EXPECT_EQ(m.menu().hapticFeedbackButtons.front()->sprite(), "toggle_on");
    // Started switched off, so this single feedback belongs to the switching on; the count must
    // still be 1 after switching off.
    EXPECT_EQ(m.device.haptics.feedbacks.size(), 1u);
    EXPECT_EQ(m.field.preferences().GetInt(game::VibrationController::kEnabledKey), 1);
    m.Tap(kPanel + "VibrationRow/VibrationToggle");
    EXPECT_EQ(m.device.haptics.feedbacks.size(), 1u) << "switching off does not vibrate";
}

TEST(FoldoutMenu, TheNotificationRowShowsOnlyInTheCohort) {
    {
        // In a block of its own, so this menu is gone before the next one takes over the shared
        // instance.
        Menu m;
        m.Tap("AndroidUI/SettingsButton");
        EXPECT_FALSE(m.Shown(kPanel + "NotificationsRow"));
    }
    // Comes before the menu, which has to be built inside the cohort to show the row.
    testing_support::CohortOn cohort{game::NotificationManager::kCohort};
    Menu m;
    m.Tap("AndroidUI/SettingsButton");
    ASSERT_TRUE(m.Shown(kPanel + "NotificationsRow"));
    m.Tap(kPanel + "NotificationsRow/NotificationsToggle");
    EXPECT_EQ(m.menu().notificationsButtons.front()->sprite(), "toggle_off");
    EXPECT_EQ(m.field.preferences().GetInt(game::NotificationManager::kEnabledKey, 1), 0);
}

TEST(FoldoutMenu, APickedLanguageChangesLabelsAndNoticesAndIsKept) {
    Menu m;
    platform::TableTranslator translator(Tables(), &m.field.preferences());
    game::Device::Scope scope({.translator = &translator});
    // The translator needs the field's preferences, so it is made after the first menu; the reload
    // builds one that uses it. The label is looked up only afterwards, for it belongs to the new
    // scene.
    m.field.Reload();
    engine::Text& soundLabel = *m.Find(kPanel + "SoundRow/Label").GetComponent<engine::Text>();
    EXPECT_EQ(soundLabel.text(), "Sound");

    m.Tap("AndroidUI/SettingsButton");
    // Index 3 is French, as the button sprites below confirm; index 0 is English.
    m.menu().PressedLanguage(3);
    EXPECT_EQ(translator.LanguageCode(), "en") << "an entry of a closed list does nothing";
    m.Tap(kPanel + "LanguageRow/LanguageButton");
    ASSERT_TRUE(m.menu().languageFoldoutVisible);
    m.Tap(kPanel + "LanguageList/Language:fr");
    EXPECT_EQ(translator.LanguageCode(), "fr");
    EXPECT_EQ(soundLabel.text(), "Son");
    EXPECT_EQ(m.menu().languageButton.front()->text(), "Français");
    EXPECT_FALSE(m.menu().languageFoldoutVisible) << "picking closes the list";
    EXPECT_EQ(m.menu().languageButtons[3]->sprite(), m.menu().activeLanguageButton);
    EXPECT_EQ(m.menu().languageButtons[0]->sprite(), m.menu().inactiveLanguageButton);
    m.field.gc->SpawnNewCar(0, false, false, false);
    // With the one above this makes six attempts, enough for at least one to find no room and
    // raise the notice.
    for (int i = 0; i < 5; ++i) m.field.gc->SpawnNewCar(0, false, false, false);
    EXPECT_EQ(m.field.Notice(), "Plus de place");

    EXPECT_EQ(m.field.preferences().GetString(platform::TableTranslator::kLanguageKey), "fr");
    // A second translator on the same preferences is told no language, so "fr" can only come from
    // the stored key.
    platform::TableTranslator restarted(Tables(), &m.field.preferences());
    EXPECT_EQ(restarted.LanguageCode(), "fr") << "the choice survives a restart";
}

TEST(FoldoutMenu, AnUnknownLanguageCodeSelectsEnglish) {
    // Codes are matched whole: "fr-FR" is not taken for "fr", nor "zh-CN" for the "zh-CH" that the
    // list below knows.
    for (const char* code : {"en-US", "fr-FR", "", "zh-CN"}) {
        FixedLanguage translator(code);
        game::Device::Scope scope({.translator = &translator});
        Menu m;
        EXPECT_EQ(m.menu().prevIndex, 0) << code;
        // The menu does more than select English for itself: it also sets the translator to "en".
        EXPECT_EQ(translator.LanguageCode(), "en") << code;
    }
    for (auto [code, id] : {std::pair{"zh-CH", 1}, std::pair{"pt-PT", 7}, std::pair{"es", 9}})
        EXPECT_EQ(FoldoutMenu::GetLanguageId(code), id);
}

}  // namespace
